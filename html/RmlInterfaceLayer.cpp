#include "html/RmlInterfaceLayer.h"

#include <algorithm>
#include <cmath>

#include "graphics/GL.h"
#include "html/rml/RmlBatcher.h"
#include "ui/UIWindowPlacement.h"
#include "ui/WorldOverlayClearance.h"

namespace qxrml {

RmlInterfaceLayer::~RmlInterfaceLayer() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_ != 0) glDeleteTextures(1, &texture_);
}

bool RmlInterfaceLayer::BeginDrawing(int width, int height) {
  if (framebuffer_ == 0 || width != width_ || height != height_) {
    holds_ = false;
    if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
    if (texture_ == 0) glGenTextures(1, &texture_);
    GLint boundTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    width_ = width;
    height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteFramebuffers(1, &framebuffer_);
      glDeleteTextures(1, &texture_);
      framebuffer_ = texture_ = 0;
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  if (scissor == GL_TRUE) glEnable(GL_SCISSOR_TEST);
  return true;
}

void RmlInterfaceLayer::FinishDrawing(std::vector<std::pair<std::string, qx::text::LayoutRect>> areas, bool drewAny,
                                      float left, float top, float right, float bottom) {
  holds_ = true;
  areas_ = std::move(areas);
  drewAny_ = drewAny;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

void RmlInterfaceLayer::LayOver(qx::rml::RmlBatcher& batcher) const {
  if (texture_ == 0 || !drewAny_) return;
  static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
  // Only the box the documents drew in holds anything; whole pixels of it,
  // so each samples its own texel.
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const float x0 = std::clamp(std::floor(left_), 0.0f, w), x1 = std::clamp(std::ceil(right_), 0.0f, w);
  const float y0 = std::clamp(std::floor(top_), 0.0f, h), y1 = std::clamp(std::ceil(bottom_), 0.0f, h);
  if (x1 <= x0 || y1 <= y0) return;
  // The layer's rows run bottom up; the batcher's y grows down.
  batcher.AddQuad(x0, y0, x1, y1, x0 / w, 1.0f - y0 / h, x1 / w, 1.0f - y1 / h, kWhite, texture_);
}

void RmlInterfaceLayer::NoteAgain() const {
  for (const auto& [name, rect] : areas_) qx::ui::NoteInterfaceArea(name, rect);
  if (drewAny_) qx::ui::AddUIDrawnDocumentRect(left_, top_, right_ - left_, bottom_ - top_);
}

}  // namespace qxrml
