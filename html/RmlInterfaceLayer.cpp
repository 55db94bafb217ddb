#include "html/RmlInterfaceLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/BasicShader.h"
#include "graphics/GL.h"
#include "html/RmlBatcherStateScope.h"
#include "html/rml/RmlBatcher.h"
#include "platform/ClientLogWrite.h"
#include "ui/UIWindowPlacement.h"
#include "ui/WorldOverlayClearance.h"

namespace qxrml {
namespace {

// One window-sized quad from the vertex number alone: the underlay's
// coordinates follow its rectangle (in fractions of the window, y down), the
// layer's rows run bottom up.
const char* const kUnderlayVertexShader = R"(#version 330 core
uniform vec4 underlayRect;
out vec2 underlayUv;
out vec2 layerUv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  underlayUv = (corner - underlayRect.xy) / underlayRect.zw;
  layerUv = vec2(corner.x, 1.0 - corner.y);
  gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
}
)";

// The layer's premultiplied colours over the underlay, as the blend of the
// layer's own quad gives them.
const char* const kUnderlayFragmentShader = R"(#version 330 core
in vec2 underlayUv;
in vec2 layerUv;
uniform sampler2D underlay;
uniform sampler2D picture;
uniform float withPicture;
out vec4 fragColour;
void main() {
  vec4 under = texture(underlay, underlayUv);
  vec4 over = withPicture > 0.5 ? texture(picture, layerUv) : vec4(0.0);
  fragColour = over + under * (1.0 - over.a);
}
)";

}  // namespace

RmlInterfaceLayer::~RmlInterfaceLayer() {
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_ != 0) glDeleteTextures(1, &texture_);
  if (heldCopy_ != 0) glDeleteTextures(1, &heldCopy_);
  if (underlayProgram_ != 0) glDeleteProgram(underlayProgram_);
  if (underlayVertexArray_ != 0) glDeleteVertexArrays(1, &underlayVertexArray_);
}

bool RmlInterfaceLayer::MakeUnderlayProgram() {
  if (underlayProgram_ != 0) return true;
  if (underlayProgramFailed_) return false;
  underlayProgramFailed_ = true;
  std::string log;
  const GLuint vs = qx::client::graphics::CompileShaderStage(GL_VERTEX_SHADER, kUnderlayVertexShader, &log, false);
  const GLuint fs = qx::client::graphics::CompileShaderStage(GL_FRAGMENT_SHADER, kUnderlayFragmentShader, &log, false);
  if (vs == 0 || fs == 0) {
    ::ClientLogWrite("[RML] the underlay's shader does not compile: %s\r\n", log.c_str());
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return false;
  }
  const GLuint program = qx::client::graphics::LinkShaderStages(vs, fs);
  if (program == 0) {
    ::ClientLogWrite("[RML] the underlay's shader program does not link\r\n");
    return false;
  }
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  qx::gl::UseProgram(program);
  glUniform1i(glGetUniformLocation(program, "underlay"), 0);
  glUniform1i(glGetUniformLocation(program, "picture"), 1);
  qx::gl::UseProgram(static_cast<GLuint>(previous));
  underlayRectLocation_ = glGetUniformLocation(program, "underlayRect");
  withPictureLocation_ = glGetUniformLocation(program, "withPicture");
  glGenVertexArrays(1, &underlayVertexArray_);
  underlayProgram_ = program;
  underlayProgramFailed_ = false;
  return true;
}

bool RmlInterfaceLayer::LayOverUnderlay(const LayerUnderlay& underlay, bool withPicture) {
  if (underlay.texture == 0 || !(underlay.width > 0.0f) || !(underlay.height > 0.0f)) return false;
  if (withPicture && (heldCopy_ == 0 || !holds_)) return false;
  const RmlBatcherStateScope scope;
  const int* viewport = scope.Viewport();
  const float w = static_cast<float>(withPicture ? width_ : viewport[2]);
  const float h = static_cast<float>(withPicture ? height_ : viewport[3]);
  if (!(w > 0.0f) || !(h > 0.0f) || underlay.x > 0.0f || underlay.y > 0.0f || underlay.x + underlay.width < 1.0f ||
      underlay.y + underlay.height < 1.0f || !MakeUnderlayProgram())
    return false;
  GLint unitOneTexture = 0;
  glActiveTexture(GL_TEXTURE1);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitOneTexture);
  glBindTexture(GL_TEXTURE_2D, withPicture ? heldCopy_ : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, underlay.texture);
  qx::gl::UseProgram(underlayProgram_);
  glUniform4f(underlayRectLocation_, underlay.x, underlay.y, underlay.width, underlay.height);
  glUniform1f(withPictureLocation_, withPicture ? 1.0f : 0.0f);
  qx::gl::BindVertexArray(underlayVertexArray_);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glViewport(viewport[0], viewport[1], static_cast<GLsizei>(w), static_cast<GLsizei>(h));
  qx::gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(unitOneTexture));
  glActiveTexture(GL_TEXTURE0);
  return true;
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
  // A draw that samples a texture drawn into makes the software rasteriser
  // finish the frame's work first and wait for it: the held picture is a
  // copy, drawn into once, which the frames that lay it over only sample.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  if (heldCopy_ == 0) {
    glGenTextures(1, &heldCopy_);
    glBindTexture(GL_TEXTURE_2D, heldCopy_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, heldCopy_);
  if (copyWidth_ != width_ || copyHeight_ != height_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    copyWidth_ = width_;
    copyHeight_ = height_;
  }
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  holds_ = true;
  areas_ = std::move(areas);
  drewAny_ = drewAny;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

void RmlInterfaceLayer::LayOver(qx::rml::RmlBatcher& batcher) const {
  if (heldCopy_ == 0 || !drewAny_) return;
  static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
  // Only the box the documents drew in holds anything; whole pixels of it,
  // so each samples its own texel.
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const float x0 = std::clamp(std::floor(left_), 0.0f, w), x1 = std::clamp(std::ceil(right_), 0.0f, w);
  const float y0 = std::clamp(std::floor(top_), 0.0f, h), y1 = std::clamp(std::ceil(bottom_), 0.0f, h);
  if (x1 <= x0 || y1 <= y0) return;
  // The layer's rows run bottom up; the batcher's y grows down.
  batcher.AddQuad(x0, y0, x1, y1, x0 / w, 1.0f - y0 / h, x1 / w, 1.0f - y1 / h, kWhite, heldCopy_);
}

void RmlInterfaceLayer::NoteAgain() const {
  for (const auto& [name, rect] : areas_) qx::ui::NoteInterfaceArea(name, rect);
  if (drewAny_) qx::ui::AddUIDrawnDocumentRect(left_, top_, right_ - left_, bottom_ - top_);
}

}  // namespace qxrml
