// What every fullscreen pass shares: the one triangle over the screen and its
// vertex shader, the GL state saved and restored around a pass, programs built
// once with a switch-off on failure, texture units and the GL error queue.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/postprocess/PostMatrix.h"
#include "graphics/postprocess/PostProcessFrame.h"

namespace qx::client::graphics {

// GLSL 3.30: attribute 0 is the position, vUv = position * 0.5 + 0.5.
extern const char* const kFullscreenVertexShader;

// Makes the triangle (-1,-1), (3,-1), (-1,3) once; false when GL gave no names.
bool EnsureFullscreenTriangle();
// Its vertex array, 0 before it exists.
uint32_t FullscreenTriangleVertexArray();
// Deletes it (the fast exit).
void DeleteFullscreenTriangle();
// Draws it (3 vertices) with whatever program is in use.
void DrawFullscreenTriangle();

// The GL state of the game around a fullscreen pass.
class PostPassStateGuard {
 public:
  // Records the state, then sets the fullscreen state: no depth test, depth
  // writes, culling or scissor, all colour writes, the triangle bound.
  void Save();
  // Puts back everything Save recorded.
  void Restore();

 private:
  int program_ = 0;
  int vertexArray_ = 0;
  int framebuffer_ = 0;
  int activeTexture_ = 0;
  std::array<int, 4> viewport_{};
  std::array<int, 3> textures_{};
  bool depthTest_ = false;
  bool blend_ = false;
  bool cullFace_ = false;
  bool depthWrite_ = true;
  bool scissorTest_ = false;
  std::array<bool, 4> colorWrite_{true, true, true, true};
  int blendSrcRgb_ = 1;  // GL_ONE
  int blendDstRgb_ = 0;  // GL_ZERO
  int blendSrcAlpha_ = 1;
  int blendDstAlpha_ = 0;
};

// Saves on construction and restores on every way out of the scope.
class ScopedPostPassState {
 public:
  ScopedPostPassState() { guard_.Save(); }
  ~ScopedPostPassState() { guard_.Restore(); }
  ScopedPostPassState(const ScopedPostPassState&) = delete;
  ScopedPostPassState& operator=(const ScopedPostPassState&) = delete;

 private:
  PostPassStateGuard guard_;
};

// Makes GL_TEXTURE0 + unit active and binds the 2D texture there.
void BindTextureUnit(int unit, uint32_t texture);
// Reads GL errors until none is left; the last one, or 0.
int DrainGlErrors();
// The program in the slot, built now from the fullscreen vertex shader and
// the fragment source unless the failure flag is set; a failed build sets
// the flag and logs "QX Varnel <name> shader failed; pass disabled." once.
uint32_t EnsurePostProgram(uint32_t& slot, bool& failed, const char* fragmentSource, const char* name);

// Copies level 0 of one 2D texture over (0, 0, width, height) into another of
// the same format, byte for byte, where the driver copies images (a software
// rasteriser does it as a copy of memory, where a framebuffer blit is a pass
// of its own); false where it cannot, for the caller's blit.
bool CopyTextureImage(uint32_t source, uint32_t target, int width, int height);

// Copies the scene's colour over the render size into a target of that size
// (as an image where the formats are the same, else through a blit, which
// converts). Leaves the framebuffer binding to the caller.
void CopySceneColour(const ColorTarget& target);

// Copies the scene target's depth and stencil over (0, 0, width, height) into
// a texture the passes can sample while the scene target stays bound (made or
// resized first); false when GL reported an error.
bool CopySceneDepth(int width, int height);
// The texture of that copy, 0 before the first one.
uint32_t SceneDepthCopyTexture();
// Deletes the copy (the fast exit, tests between contexts).
void DeleteSceneDepthCopy();

// For a pass that draws over the scene target with neither depth test nor
// depth writes and reads the scene's depth: while it lives, the depth texture
// is taken off the scene target (left bound), so the pass samples the depth
// itself where a copy of it would cost a pass of its own. The scene's depth
// texture must exist.
class ScopedSceneDepthRead {
 public:
  ScopedSceneDepthRead();
  ~ScopedSceneDepthRead();
  ScopedSceneDepthRead(const ScopedSceneDepthRead&) = delete;
  ScopedSceneDepthRead& operator=(const ScopedSceneDepthRead&) = delete;
  uint32_t Texture() const { return texture_; }

 private:
  uint32_t texture_ = 0;
};

// The camera of the current projection state.
struct CameraMatrices {
  Matrix4 view{};
  Matrix4 viewProjection{};
  Matrix4 inverseViewProjection{};
  std::array<float, 3> eye{};
  std::array<float, 3> right{};
  std::array<float, 3> up{};
};
// Reads it; false for an orthographic projection (2D drawing) or a view or
// product without an inverse.
bool GetCameraMatrices(CameraMatrices& out);

}  // namespace qx::client::graphics
