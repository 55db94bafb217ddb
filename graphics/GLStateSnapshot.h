// Captures the GL state a shader pass touches and puts it back afterwards,
// without going through the GL state cache (which stays as it was).
#pragma once

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

class GLStateSnapshot {
 public:
  // Captures; then unbinds the pixel-unpack buffer and sets the unpack
  // alignment to 4 and the other unpack parameters to 0.
  GLStateSnapshot();
  // Restores what Capture saw (once; the destructor restores when not done).
  void Restore();
  ~GLStateSnapshot();
  GLStateSnapshot(const GLStateSnapshot&) = delete;
  GLStateSnapshot& operator=(const GLStateSnapshot&) = delete;

 private:
  bool restored_ = false;
  GLint program_ = 0;
  GLint vertexArray_ = 0;
  GLint activeTexture_ = GL_TEXTURE0;
  GLint textures_[3] = {};
  GLint blendSrcRgb_ = GL_ONE, blendDstRgb_ = GL_ZERO, blendSrcAlpha_ = GL_ONE, blendDstAlpha_ = GL_ZERO;
  GLint blendEquationRgb_ = GL_FUNC_ADD, blendEquationAlpha_ = GL_FUNC_ADD;
  GLint depthFunc_ = GL_LESS;
  GLboolean blend_ = GL_FALSE, cullFace_ = GL_FALSE, depthTest_ = GL_FALSE, alphaTest_ = GL_FALSE;
  GLboolean depthMask_ = GL_TRUE;
  GLint unpackBuffer_ = 0;
  GLint unpackAlignment_ = 4, unpackRowLength_ = 0, unpackSkipRows_ = 0, unpackSkipPixels_ = 0;
  GLint unpackSwapBytes_ = 0, unpackLsbFirst_ = 0;
};

}  // namespace qx::client::graphics
