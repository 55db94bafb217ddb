/*
 * Connects two HTML tags to callbacks supplied by the game. RegisterCustomElements ties each tag
 * to an element class; the engine then calls OnUpdate on a skill icon, which turns its attributes
 * into an image decorator, and OnRender on an item, which ends in DrawItemElement and the game's
 * draw callback. The callback and the resolver are process-wide and may be set or replaced at any
 * time, since both are looked up at each use.
 */
#include "html/RmlCustomElements.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "graphics/GL.h"
#include "html/RmlGlStateGuard.h"
#include "html/RmlHostState.h"

namespace qxrml {

namespace {

ItemRenderCallback g_itemCallback = nullptr;

SkillIconResolver& Resolver() {
  static SkillIconResolver resolver;
  return resolver;
}

constexpr float kMinimumItemOpacity = 0.35f;

// The item tag's draw hook (qxrml::detail::ItemElementHook): the element's own render step
// calls DrawItemElement, so no process-wide hook has to be set at start-up.
class ItemElement final : public qx::rml::CustomElement {
 public:
  void OnRender(const qx::rml::Element& element, const qx::rml::CustomElementRender& render) override {
    DrawItemElement(&element, render);
  }
};

// Compares the resolved source with the last one applied and touches the decorator only on a
// change, so an icon whose source stays the same does not set a property at every update. An empty
// source is written as "none", which removes the old image.
class SkillIconElement final : public qx::rml::CustomElement {
 public:
  void OnUpdate(qx::rml::Element& element) override {
    std::string source = detail::SkillIconSource(element);
    if (source == cached_) return;
    cached_ = source;
    element.SetProperty("decorator", source.empty() ? std::string("none") : "image(" + source + " contain)");
  }

 private:
  // No real source is one byte of value 1, so the first update always applies.
  std::string cached_ = std::string(1, '\x01');
};

}  // namespace

int IntAttribute(const qx::rml::Element& element, const char* name, int fallback) {
  const std::string* text = element.Attribute(name);
  if (text == nullptr || text->empty()) return fallback;
  // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  // The whole text must be a number: "12" gives 12, while "12px", "abc" and an out-of-range value
  // give the fallback. Where long is 32 bits, ERANGE is what catches the overflow.
  if (end == text->c_str() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return fallback;
  return static_cast<int>(value);
}

float FloatAttribute(const qx::rml::Element& element, const char* name, float fallback) {
  const std::string* text = element.Attribute(name);
  if (text == nullptr || text->empty()) return fallback;
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  // An overflowing text comes back from strtof as infinity, and "nan" or "inf" parse as well;
  // isfinite sends them all to the fallback.
  if (end == text->c_str() || *end != '\0' || !std::isfinite(value)) return fallback;
  return value;
}

namespace detail {

std::string SkillIconSource(const qx::rml::Element& element) {
  const std::string* src = element.Attribute("src");
  std::string source = src != nullptr ? *src : std::string();
  const int skill = IntAttribute(element, "skill", -1);
  // A non-empty src wins over the skill number. A missing or malformed skill reads as -1 and never
  // reaches the resolver.
  if (source.empty() && Resolver() && skill >= 0) source = Resolver()(skill, IntAttribute(element, "ignore-req", 0) != 0);
  return source;
}

}  // namespace detail

void RegisterCustomElements() {
  qx::rml::SetElementInstancer("skill-icon", [](qx::rml::Element&) { return std::make_unique<SkillIconElement>(); });
  qx::rml::SetElementInstancer("item", [](qx::rml::Element&) { return std::make_unique<ItemElement>(); });
}

void SetItemRenderCallback(ItemRenderCallback callback) { g_itemCallback = callback; }

void SetSkillIconResolver(SkillIconResolver resolver) { Resolver() = std::move(resolver); }

bool HasSkillIconResolver() { return static_cast<bool>(Resolver()); }

void DrawItemElement(const qx::rml::Element* element, const qx::rml::CustomElementRender& render) {
  const HostState& host = GetHostState();
  if (g_itemCallback == nullptr || !host.drawing || element == nullptr) return;
  const int type = IntAttribute(*element, "type", -1);
  if (type < 0 || render.opacity < kMinimumItemOpacity) return;
  const qx::rml::LayoutBox& box = element->Box();
  ItemRenderRequest request;
  // The render position is that of the border box, so border and padding are added to reach the
  // content box.
  request.x = render.x + box.border.left + box.padding.left;
  request.y = render.y + box.border.top + box.padding.top;
  request.width = box.ContentWidth();
  request.height = box.ContentHeight();
  if (request.width < 2 || request.height < 2) return;
  request.type = type;
  request.level = IntAttribute(*element, "level", 0);
  request.exc = IntAttribute(*element, "exc", 0);
  request.anc = IntAttribute(*element, "anc", 0);
  request.scale = FloatAttribute(*element, "scale", 1.0f);
  const qx::rml::ScissorRect& clip = render.clip;
  // A negative clip size counts as no clip, while a size of zero means nothing is visible and ends
  // the draw below.
  const bool scissor = clip.enabled && clip.width >= 0 && clip.height >= 0;
  if (scissor && (clip.width == 0 || clip.height == 0)) return;

  // Must come before the first GL change below, as it holds the state the engine expects to find
  // again after the callback.
  const GlStateGuard guard;
  // The game's callback gets the program, vertex array and buffer that the host had saved, not
  // those of the HTML renderer.
  qx::gl::UseProgram(static_cast<GLuint>(host.savedProgram));
  qx::gl::BindVertexArray(static_cast<GLuint>(host.savedVertexArray));
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(host.savedArrayBuffer));
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (scissor) {
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom, the clip from the top: with a height of 720, a clip
    // at y 100 and 50 high starts at 720 - 100 - 50 = 570.
    glScissor(clip.x, host.height - clip.y - clip.height, clip.width, clip.height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  InvalidateGameTextureBind();
  g_itemCallback(&request);
}

}  // namespace qxrml
