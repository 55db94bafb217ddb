/*
 * Owns one framebuffer with a colour renderbuffer and turns what was drawn there into a pixel
 * array. Create comes first, then BindAndClear, the drawing and ReadPixels; Unbind goes back to
 * the default framebuffer, which ReadPixels does not do. The GL calls, the destructor's too, need
 * the context current.
 */
#include "html/rml/RmlOffscreenTarget.h"

#include <cstring>

#include "graphics/GL.h"

namespace qx::rml {

RmlOffscreenTarget::~RmlOffscreenTarget() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_ != 0) glDeleteRenderbuffers(1, &colour_);
}

bool RmlOffscreenTarget::Create(int width, int height) {
  width_ = width;
  height_ = height;
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

void RmlOffscreenTarget::BindAndClear(float r, float g, float b, float a) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  // A scissor left on by earlier drawing would limit glClear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<uint8_t> RmlOffscreenTarget::ReadPixels() const {
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  const size_t row = static_cast<size_t>(width_) * 4;
  // GL returns the bottom row first: with a height of 3, output row 0 is copied from row 2.
  for (int y = 0; y < height_; ++y) {
    std::memcpy(&topDown[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row);
  }
  return topDown;
}

void RmlOffscreenTarget::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace qx::rml
