#include "html/RmlInterfaceLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/BasicShader.h"
#include "graphics/GL.h"
#include "html/RmlBatcherStateScope.h"
#include "html/RmlGlStateGuard.h"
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
// layer's own quad gives them, opaque.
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
  fragColour.a = 1.0;
}
)";

// The pointer's quad, the fan the 2D pass draws (top left, bottom left,
// bottom right, top right), placed in window pixels through the 2D pass's
// own projection.
const char* const kPointerVertexShader = R"(#version 330 core
uniform vec4 pointerRect;
uniform vec4 pointerUv;
uniform mat4 windowToClip;
out vec4 pointerUvAt;
void main() {
  bvec2 far = bvec2(gl_VertexID >= 2, gl_VertexID == 1 || gl_VertexID == 2);
  vec2 p = vec2(far.x ? pointerRect.x + pointerRect.z : pointerRect.x,
                far.y ? pointerRect.y + pointerRect.w : pointerRect.y);
  pointerUvAt = vec4(far.x ? pointerUv.x + pointerUv.z : pointerUv.x,
                     far.y ? pointerUv.y + pointerUv.w : pointerUv.y, 0.0, 1.0);
  gl_Position = windowToClip * vec4(p, 0.0, 1.0);
}
)";

// The pointer's texels where their alpha passes the test, for the draw's
// blend to lay over as the 2D pass's alpha-tested pointer.
const char* const kPointerFragmentShader = R"(#version 330 core
in vec4 pointerUvAt;
uniform sampler2D pointer;
uniform float pointerReference;
out vec4 fragColour;
void main() {
  vec4 texel = textureProj(pointer, pointerUvAt);
  if (!(texel.a > pointerReference)) discard;
  fragColour = texel;
}
)";

// Compiles and links one of the layer's programs; 0, logged, when it fails.
GLuint MakeProgram(const char* vertex, const char* fragment, const char* what) {
  std::string log;
  const GLuint vs = qx::client::graphics::CompileShaderStage(GL_VERTEX_SHADER, vertex, &log, false);
  const GLuint fs = qx::client::graphics::CompileShaderStage(GL_FRAGMENT_SHADER, fragment, &log, false);
  if (vs == 0 || fs == 0) {
    ::ClientLogWrite("[RML] the %s shader does not compile: %s\r\n", what, log.c_str());
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return 0;
  }
  const GLuint program = qx::client::graphics::LinkShaderStages(vs, fs);
  if (program == 0) ::ClientLogWrite("[RML] the %s shader program does not link\r\n", what);
  return program;
}

}  // namespace

RmlInterfaceLayer::~RmlInterfaceLayer() {
  ReleaseKeptState();
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_ != 0) glDeleteTextures(1, &texture_);
  if (heldCopy_ != 0) glDeleteTextures(1, &heldCopy_);
  if (underlayProgram_ != 0) glDeleteProgram(underlayProgram_);
  if (pointerProgram_ != 0) glDeleteProgram(pointerProgram_);
  if (underlayVertexArray_ != 0) glDeleteVertexArrays(1, &underlayVertexArray_);
}

bool RmlInterfaceLayer::MakeUnderlayProgram() {
  if (underlayProgram_ != 0) return true;
  if (underlayProgramFailed_) return false;
  underlayProgramFailed_ = true;
  const GLuint program = MakeProgram(kUnderlayVertexShader, kUnderlayFragmentShader, "underlay's");
  if (program == 0) return false;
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

bool RmlInterfaceLayer::MakePointerProgram() {
  if (pointerProgram_ != 0) return true;
  if (pointerProgramFailed_) return false;
  pointerProgramFailed_ = true;
  const GLuint program = MakeProgram(kPointerVertexShader, kPointerFragmentShader, "pointer's");
  if (program == 0) return false;
  GLint previous = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  qx::gl::UseProgram(program);
  glUniform1i(glGetUniformLocation(program, "pointer"), 2);
  qx::gl::UseProgram(static_cast<GLuint>(previous));
  pointerRectLocation_ = glGetUniformLocation(program, "pointerRect");
  pointerUvLocation_ = glGetUniformLocation(program, "pointerUv");
  windowToClipLocation_ = glGetUniformLocation(program, "windowToClip");
  pointerReferenceLocation_ = glGetUniformLocation(program, "pointerReference");
  pointerProgram_ = program;
  pointerProgramFailed_ = false;
  return true;
}

bool RmlInterfaceLayer::PointerSamplesOpaque(float reference) {
  // The texture bound on the active unit: filtered, it samples blends of
  // its texels; else its base level read back tells.
  GLint minFilter = 0, magFilter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  if (minFilter != GL_NEAREST || magFilter != GL_NEAREST) return false;
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  if (width <= 0 || height <= 0 || width > kMostPointerSide || height > kMostPointerSide) return false;
  pointerTexels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  GLint packAlignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pointerTexels_.data());
  glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
  // As the alpha test compares (see LayOverUnderlay): in the target's 8 bits.
  const float passes = std::round(reference * 255.0f);
  for (size_t i = 3; i < pointerTexels_.size(); i += 4) {
    const unsigned char alpha = pointerTexels_[i];
    if (alpha != 255 && static_cast<float>(alpha) > passes) return false;
  }
  return true;
}

void RmlInterfaceLayer::ReleaseKeptState() {
  if (kept_ == nullptr) return;
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(keptUnitTwoTexture_));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(keptUnitOneTexture_));
  // The scope's end puts back the rest, the active unit last.
  kept_.reset();
}

bool RmlInterfaceLayer::LayOverUnderlay(const LayerUnderlay& underlay, bool withPicture) {
  // A pointer without its program is left to the 2D pass.
  const bool pointer = underlay.pointerTexture != 0 && MakePointerProgram();
  drewPointer_ = false;
  if (kept_ != nullptr) {
    // The kept state holds while nothing else drew and the program (the
    // pointer's, drawn last), vertex array and unit are still this draw's.
    GLint program = 0, vertexArray = 0, unit = 0, viewport[4] = {};
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int* before = kept_->Viewport();
    const bool holds = pointer && qx::gl::DrawCallsEver() == keptDrawCount_ && viewport[0] == before[0] &&
                       viewport[1] == before[1] && viewport[2] == width_ && viewport[3] == height_ &&
                       static_cast<GLuint>(program) == pointerProgram_ &&
                       static_cast<GLuint>(vertexArray) == underlayVertexArray_ && unit == GL_TEXTURE0 &&
                       underlay.pointerTexture == keptPointerTexture_ &&
                       withPicture && heldCopy_ != 0 && holds_;
    if (!holds) ReleaseKeptState();
  }
  if (underlay.texture == 0 || !(underlay.width > 0.0f) || !(underlay.height > 0.0f)) return false;
  if (withPicture && (heldCopy_ == 0 || !holds_)) return false;
  std::unique_ptr<RmlBatcherStateScope> fresh;
  if (kept_ == nullptr) fresh = std::make_unique<RmlBatcherStateScope>();
  const int* viewport = (kept_ != nullptr ? *kept_ : *fresh).Viewport();
  const float w = static_cast<float>(withPicture ? width_ : viewport[2]);
  const float h = static_cast<float>(withPicture ? height_ : viewport[3]);
  if (!(w > 0.0f) || !(h > 0.0f) || underlay.x > 0.0f || underlay.y > 0.0f || underlay.x + underlay.width < 1.0f ||
      underlay.y + underlay.height < 1.0f || !MakeUnderlayProgram()) {
    ReleaseKeptState();
    return false;
  }
  if (kept_ != nullptr) {
    // Only what may differ: the video's texture on unit 0 (an upload binds
    // it there), the uniforms, which the driver skips when unchanged, and
    // what the pointer's draw changed last.
    GLint unitZero = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitZero);
    if (static_cast<GLuint>(unitZero) != underlay.texture) glBindTexture(GL_TEXTURE_2D, underlay.texture);
    qx::gl::UseProgram(underlayProgram_);
    if (pointerBlend_) glDisable(GL_BLEND);
  } else {
    GLint unitOneTexture = 0, unitTwoTexture = 0;
    glActiveTexture(GL_TEXTURE2);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitTwoTexture);
    // The 2D pass blends the pointer, so its draw blends too, unless every
    // texel the pointer samples that passes the test is opaque: the blend
    // would keep each as it is. The window's quad is opaque: never blended.
    bool blend = false;
    if (pointer) {
      glBindTexture(GL_TEXTURE_2D, underlay.pointerTexture);
      blend = !PointerSamplesOpaque(underlay.pointerAlphaReference);
    }
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitOneTexture);
    glBindTexture(GL_TEXTURE_2D, withPicture ? heldCopy_ : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, underlay.texture);
    qx::gl::UseProgram(underlayProgram_);
    qx::gl::BindVertexArray(underlayVertexArray_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    if (blend) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    pointerBlend_ = blend;
    glViewport(viewport[0], viewport[1], static_cast<GLsizei>(w), static_cast<GLsizei>(h));
    keptUnitOneTexture_ = unitOneTexture;
    keptUnitTwoTexture_ = unitTwoTexture;
  }
  glUniform4f(underlayRectLocation_, underlay.x, underlay.y, underlay.width, underlay.height);
  glUniform1f(withPictureLocation_, withPicture ? 1.0f : 0.0f);
  qx::gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (pointer) {
    // The pointer's own quad only: the window's draw never runs its
    // sampling, test and blend. The state stays in place after it.
    qx::gl::UseProgram(pointerProgram_);
    if (pointerBlend_) glEnable(GL_BLEND);
    // The 2D pass's projection, as glOrtho(0, width, height, 0) makes it.
    const float right = static_cast<float>(viewport[2]), bottom = static_cast<float>(viewport[3]);
    const float ortho[16] = {2.0f / right, 0.0f, 0.0f, 0.0f, 0.0f, 2.0f / (0.0f - bottom), 0.0f, 0.0f,
                             0.0f, 0.0f, -2.0f / (1.0f - -1.0f), 0.0f, -right / right, -bottom / (0.0f - bottom),
                             -(1.0f + -1.0f) / (1.0f - -1.0f), 1.0f};
    glUniformMatrix4fv(windowToClipLocation_, 1, GL_FALSE, ortho);
    glUniform4f(pointerRectLocation_, underlay.pointerX, underlay.pointerY, underlay.pointerWidth,
                underlay.pointerHeight);
    glUniform4f(pointerUvLocation_, underlay.pointerU, underlay.pointerV, underlay.pointerUWidth,
                underlay.pointerVHeight);
    // The 2D pass's alpha test compares with its reference as the window's
    // 8-bit channels hold it.
    glUniform1f(pointerReferenceLocation_, std::round(underlay.pointerAlphaReference * 255.0f) / 255.0f);
    qx::gl::DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    drewPointer_ = true;
    keptPointerTexture_ = underlay.pointerTexture;
    if (fresh != nullptr) kept_ = std::move(fresh);
    keptDrawCount_ = qx::gl::DrawCallsEver();
    // Unit 0 holds the video now, whatever the game's bind cache says.
    InvalidateGameTextureBind();
    return true;
  }
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(keptUnitTwoTexture_));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(keptUnitOneTexture_));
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

void RmlInterfaceLayer::FinishDrawing(std::vector<qx::ui::InterfaceArea> areas, bool drewAny,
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
  for (const qx::ui::InterfaceArea& area : areas_) {
    if (area.fixedHudPanel)
      qx::ui::NoteFixedHudPanel(area.name, area.rect);
    else
      qx::ui::NoteInterfaceArea(area.name, area.rect);
  }
  if (drewAny_) qx::ui::AddUIDrawnDocumentRect(left_, top_, right_ - left_, bottom_ - top_);
}

}  // namespace qxrml
