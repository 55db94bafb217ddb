// The Sciter host's surface: its place on the window, the engine's painting
// into the texture under the dedicated context, and the texture drawn over
// the game as one quad.
#include <algorithm>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/VirtualScreen.h"
#include "html/RmlGlStateGuard.h"
#include "html/SciterContextScope.h"
#include "html/SciterHost.h"
#include "html/SciterLibrary.h"

namespace qx::html {

namespace {

int SciterScaledSurfaceLength(float scaled) { return scaled < 2.0f ? 1 : static_cast<int>(scaled); }

}  // namespace

void CSciterHost::SetViewRect(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  namespace graphics = qx::client::graphics;
  const float scaledX = graphics::ScaleToWindowX(static_cast<float>(x));
  const float scaledY = graphics::ScaleToWindowY(static_cast<float>(y));
  const float scaledWidth = graphics::ScaleToWindowX(static_cast<float>(width));
  const float scaledHeight = graphics::ScaleToWindowY(static_cast<float>(height));
  Resize(SciterScaledSurfaceLength(scaledWidth), SciterScaledSurfaceLength(scaledHeight));
  surfaceX_ = static_cast<int>(scaledX);
  surfaceY_ = static_cast<int>(scaledY);
}

void CSciterHost::Render() {
  if (!initialized_ || !documentOpen_) return;
  if (Paint()) Draw();
}

bool CSciterHost::EnsureRenderTarget() {
  if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
  if (texture_ == 0) glGenTextures(1, &texture_);
  if (framebuffer_ == 0 || texture_ == 0) return Fail(u"No se pudo crear render target OpenGL para Sciter.");
  GLint previousTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  qx::gl::BindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (surfaceWidth_ != textureWidth_ || surfaceHeight_ != textureHeight_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surfaceWidth_, surfaceHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    textureWidth_ = surfaceWidth_;
    textureHeight_ = surfaceHeight_;
  }
  GLint previousFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
  qx::gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  if (status != GL_FRAMEBUFFER_COMPLETE) return Fail(u"Render target OpenGL de Sciter incompleto.");
  return true;
}

void CSciterHost::DeleteRenderTarget() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_ != 0) glDeleteTextures(1, &texture_);
  framebuffer_ = 0;
  texture_ = 0;
  textureWidth_ = textureHeight_ = 0;
}

bool CSciterHost::Paint() {
  if (surfaceWidth_ <= 0 || surfaceHeight_ <= 0 || glContext_ == nullptr) return false;
  const SciterContextScope scope(glDrawable_, glContext_);
  if (!scope.Active()) return false;
  if (!EnsureRenderTarget()) return false;
  GLint previousFramebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, surfaceWidth_, surfaceHeight_);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  SciterWindowlessMessage paint;
  paint.kind = SciterMessageKind::kPaint;
  paint.words = {0, 1, 0, 0, surfaceWidth_, surfaceHeight_};
  paint.wordCount = 6;
  SendWindowless(paint);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
  // The game's context samples the texture next: the engine's drawing must
  // have reached it, which only a finished command stream guarantees.
  glFinish();
  return true;
}

void CSciterHost::Draw() {
  const float width = static_cast<float>(qx::client::WindowPixelWidth);
  const float height = static_cast<float>(qx::client::WindowPixelHeight);
  {
    const qxrml::GlStateGuard guard;
    qx::gl::UseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_TEXTURE_2D);
    qx::gl::BindTexture(GL_TEXTURE_2D, texture_);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const float left = static_cast<float>(surfaceX_);
    const float top = static_cast<float>(surfaceY_);
    const float right = left + static_cast<float>(surfaceWidth_);
    const float bottom = top + static_cast<float>(surfaceHeight_);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    qx::gl::CountDraw(GL_QUADS, 4, 1, false);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(left, top);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(right, top);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(right, bottom);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(left, bottom);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    qx::gl::BindTexture(GL_TEXTURE_2D, 0);
  }
  glAlphaFunc(GL_GREATER, 0.25f);
}

}  // namespace qx::html
