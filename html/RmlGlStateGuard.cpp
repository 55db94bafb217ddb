/*
 * Saves the GL state in the constructor and restores it in the destructor, so HTML drawing belongs
 * inside the lifetime of one scoped guard. Guards may nest as far as GL's attribute stacks allow,
 * because each pushes and pops exactly once.
 */
#include "html/RmlGlStateGuard.h"

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"

namespace qxrml {

GlStateGuard::GlStateGuard() {
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer_);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer_);
  activeUnit_ = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit_);
  // The 2D binding query answers for the active unit, so the caller's unit is read before
  // switching to unit 0.
  glActiveTexture(GL_TEXTURE0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitZeroTexture_);
  // Every server group from the current values to the scissor, and every client group.
  glPushAttrib(0xFFFFF);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

GlStateGuard::~GlStateGuard() {
  glPopClientAttrib();
  glPopAttrib();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer_));
  qx::gl::UseProgram(static_cast<GLuint>(program_));
  qx::gl::BindVertexArray(static_cast<GLuint>(vertexArray_));
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
  glActiveTexture(GL_TEXTURE0);
  qx::gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(unitZeroTexture_));
  // The caller's unit comes back last, since the texture bind above has to land on unit 0.
  glActiveTexture(static_cast<GLenum>(activeUnit_));
  InvalidateGameTextureBind();
}

void InvalidateGameTextureBind() {
  qx::client::graphics::GetGLStateCache().lastBoundTexture = qx::client::graphics::kTextureRebindMarker;
}

}  // namespace qxrml
