/*
 * Saves a set of GL state in the constructor and writes it back in the destructor, so an object of
 * this class brackets one drawing pass and needs the same GL context current at both ends. The
 * constructor changes two things itself: it turns the alpha test off and makes unit 0 active.
 */
#include "html/RmlBatcherStateScope.h"

#include "graphics/GL.h"
#include "html/RmlGlStateGuard.h"

namespace qxrml {
namespace {

void SetCapability(GLenum capability, bool on) {
  if (on) glEnable(capability);
  else glDisable(capability);
}

}  // namespace

RmlBatcherStateScope::RmlBatcherStateScope() {
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
  blend_ = glIsEnabled(GL_BLEND) == GL_TRUE;
  glGetIntegerv(GL_BLEND_SRC_RGB, &blendSourceRgb_);
  glGetIntegerv(GL_BLEND_DST_RGB, &blendDestinationRgb_);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSourceAlpha_);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDestinationAlpha_);
  depthTest_ = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  cullFace_ = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  scissorTest_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  // The compatibility profile tests alpha after the fragment shader too.
  alphaTest_ = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  if (alphaTest_) glDisable(GL_ALPHA_TEST);
  activeUnit_ = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit_);
  glActiveTexture(GL_TEXTURE0);
  // This query answers for the active unit, so the unit found on entry is saved first and unit 0
  // selected before asking.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitZeroTexture_);
}

RmlBatcherStateScope::~RmlBatcherStateScope() {
  qx::gl::UseProgram(static_cast<GLuint>(program_));
  qx::gl::BindVertexArray(static_cast<GLuint>(vertexArray_));
  // The array buffer binding is not part of a vertex array's state, so it is put back separately.
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  SetCapability(GL_BLEND, blend_);
  glBlendFuncSeparate(static_cast<GLenum>(blendSourceRgb_), static_cast<GLenum>(blendDestinationRgb_),
                      static_cast<GLenum>(blendSourceAlpha_), static_cast<GLenum>(blendDestinationAlpha_));
  SetCapability(GL_DEPTH_TEST, depthTest_);
  SetCapability(GL_CULL_FACE, cullFace_);
  SetCapability(GL_SCISSOR_TEST, scissorTest_);
  // The constructor turned this test off, so it is turned on again only where it was found on.
  if (alphaTest_) glEnable(GL_ALPHA_TEST);
  // The pass may have left another unit active. Unit 0 is selected to give it its texture back,
  // and the unit found on entry comes last.
  glActiveTexture(GL_TEXTURE0);
  qx::gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(unitZeroTexture_));
  glActiveTexture(static_cast<GLenum>(activeUnit_));
  InvalidateGameTextureBind();
}

}  // namespace qxrml
