/*
 * Saves a fixed set of GL state on construction and writes it back once, through Restore or the
 * destructor. The constructor also leaves pixel unpacking in a known default state, so uploads
 * made during the object's lifetime don't depend on earlier settings. State outside this set is
 * not put back. Construction and restoring both need the same GL context current.
 */
#include "graphics/GLStateSnapshot.h"

namespace qx::client::graphics {

namespace {

void SetSnapshotCapability(GLenum capability, GLboolean on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

GLStateSnapshot::GLStateSnapshot() {
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  // The active unit is read before the loop changes it, since the 2D texture binding can only be
  // queried for the unit that is active.
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
  for (int unit = 0; unit < 3; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures_[unit]);
  }
  // Puts the caller's unit back, so capturing leaves the texture state as it found it.
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb_);
  glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb_);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha_);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha_);
  glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEquationRgb_);
  glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEquationAlpha_);
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc_);
  blend_ = glIsEnabled(GL_BLEND);
  cullFace_ = glIsEnabled(GL_CULL_FACE);
  depthTest_ = glIsEnabled(GL_DEPTH_TEST);
  alphaTest_ = glIsEnabled(GL_ALPHA_TEST);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
  glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &unpackBuffer_);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment_);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &unpackRowLength_);
  glGetIntegerv(GL_UNPACK_SKIP_ROWS, &unpackSkipRows_);
  glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &unpackSkipPixels_);
  glGetIntegerv(GL_UNPACK_SWAP_BYTES, &unpackSwapBytes_);
  glGetIntegerv(GL_UNPACK_LSB_FIRST, &unpackLsbFirst_);

  // These resets must follow the reads above, or the defaults would be saved in place of the
  // caller's values. With a buffer bound, upload pointers would be taken as offsets into it.
  gl::BindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
  glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
}

void GLStateSnapshot::Restore() {
  // After an explicit Restore the destructor's call ends here, so state set in between is not
  // overwritten.
  if (restored_) return;
  restored_ = true;
  gl::UseProgram(static_cast<GLuint>(program_));
  gl::BindVertexArray(static_cast<GLuint>(vertexArray_));
  // Only units 0 to 2 are covered; a pass that binds a 2D texture on a higher unit has to restore
  // it itself.
  for (int unit = 2; unit >= 0; --unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures_[unit]));
  }
  // Must follow the loop, which leaves unit 0 active.
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  // Colour and alpha factors are saved and restored separately, so a caller's split blend function
  // survives.
  glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb_), static_cast<GLenum>(blendDstRgb_),
                      static_cast<GLenum>(blendSrcAlpha_), static_cast<GLenum>(blendDstAlpha_));
  glBlendEquationSeparate(static_cast<GLenum>(blendEquationRgb_), static_cast<GLenum>(blendEquationAlpha_));
  glDepthFunc(static_cast<GLenum>(depthFunc_));
  SetSnapshotCapability(GL_BLEND, blend_);
  SetSnapshotCapability(GL_CULL_FACE, cullFace_);
  SetSnapshotCapability(GL_DEPTH_TEST, depthTest_);
  SetSnapshotCapability(GL_ALPHA_TEST, alphaTest_);
  glDepthMask(depthMask_);
  gl::BindBuffer(GL_PIXEL_UNPACK_BUFFER, static_cast<GLuint>(unpackBuffer_));
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment_);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, unpackRowLength_);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, unpackSkipRows_);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, unpackSkipPixels_);
  glPixelStorei(GL_UNPACK_SWAP_BYTES, unpackSwapBytes_);
  glPixelStorei(GL_UNPACK_LSB_FIRST, unpackLsbFirst_);
}

GLStateSnapshot::~GLStateSnapshot() { Restore(); }

}  // namespace qx::client::graphics
