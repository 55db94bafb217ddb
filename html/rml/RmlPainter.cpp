#include "html/rml/RmlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "html/rml/LayoutEngine.h"

namespace qx::rml {
namespace {

using P = PropertyId;

constexpr int kMaxPaintDepth = 256;
constexpr float kPi = 3.14159265f;

void Premultiply(Colour c, float opacity, uint8_t out[4]) {
  const float a = static_cast<float>(c.a) / 255.0f * std::clamp(opacity, 0.0f, 1.0f);
  out[0] = static_cast<uint8_t>(std::lround(c.r * a));
  out[1] = static_cast<uint8_t>(std::lround(c.g * a));
  out[2] = static_cast<uint8_t>(std::lround(c.b * a));
  out[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
}

bool IsPositioned(const Element& e) { return !e.IsText() && !e.Style().Is(P::Position, "static"); }

int ZIndexOf(const Element& e) {
  const Value& z = e.Style().Get(P::ZIndex);
  return z.kind == ValueKind::Number ? static_cast<int>(z.number) : 0;
}

bool MakesStackingContext(const Element& e) {
  return IsPositioned(e) && e.Style().Get(P::ZIndex).kind == ValueKind::Number;
}

ScissorRect Intersect(const ScissorRect& a, float x, float y, float w, float h) {
  ScissorRect r;
  r.enabled = true;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  int x1 = static_cast<int>(std::ceil(x + w)), y1 = static_cast<int>(std::ceil(y + h));
  if (a.enabled) {
    x0 = std::max(x0, a.x);
    y0 = std::max(y0, a.y);
    x1 = std::min(x1, a.x + a.width);
    y1 = std::min(y1, a.y + a.height);
  }
  r.x = x0;
  r.y = y0;
  r.width = std::max(0, x1 - x0);
  r.height = std::max(0, y1 - y0);
  return r;
}

// "vertical-gradient(#fff #000)", "horizontal-gradient(a b)" and
// "linear-gradient(to bottom|to right, a, b)".
bool ParseGradient(const std::string& text, Colour& from, Colour& to, bool& vertical) {
  const size_t open = text.find('('), close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  const std::string name = ToLowerAscii(TrimSpace(std::string_view(text).substr(0, open)));
  std::string args = text.substr(open + 1, close - open - 1);
  if (name == "vertical-gradient" || name == "horizontal-gradient") {
    vertical = name == "vertical-gradient";
    std::string words[3];
    int count = 0;
    SplitValueWords(args, words, 3, count);
    return count == 2 && ParseColour(words[0], from) && ParseColour(words[1], to);
  }
  if (name == "linear-gradient") {
    std::vector<std::string> parts;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i <= args.size(); ++i) {
      if (i < args.size() && args[i] == '(') ++depth;
      if (i < args.size() && args[i] == ')') --depth;
      if (i == args.size() || (args[i] == ',' && depth == 0)) {
        parts.emplace_back(TrimSpace(std::string_view(args).substr(start, i - start)));
        start = i + 1;
      }
    }
    vertical = true;
    size_t first = 0;
    if (!parts.empty() && ToLowerAscii(parts[0]).rfind("to ", 0) == 0) {
      vertical = ToLowerAscii(parts[0]) != "to right";
      first = 1;
    }
    return parts.size() == first + 2 && ParseColour(parts[first], from) && ParseColour(parts[first + 1], to);
  }
  return false;
}

}  // namespace

void RmlPainter::FillRect(float x0, float y0, float x1, float y1, Colour colour, float opacity) {
  if (colour.a == 0 || x1 <= x0 || y1 <= y0) return;
  uint8_t c[4];
  Premultiply(colour, opacity, c);
  batcher_.AddQuad(x0, y0, x1, y1, 0, 0, 1, 1, c, 0);
}

void RmlPainter::Gradient(float x0, float y0, float x1, float y1, Colour from, Colour to, bool vertical,
                          float opacity) {
  uint8_t a[4], b[4];
  Premultiply(from, opacity, a);
  Premultiply(to, opacity, b);
  const uint8_t* c00 = a;
  const uint8_t* c10 = vertical ? a : b;
  const uint8_t* c11 = b;
  const uint8_t* c01 = vertical ? b : a;
  const RmlVertex v[6] = {
      {x0, y0, 0, 0, c00[0], c00[1], c00[2], c00[3]}, {x1, y0, 1, 0, c10[0], c10[1], c10[2], c10[3]},
      {x1, y1, 1, 1, c11[0], c11[1], c11[2], c11[3]}, {x0, y0, 0, 0, c00[0], c00[1], c00[2], c00[3]},
      {x1, y1, 1, 1, c11[0], c11[1], c11[2], c11[3]}, {x0, y1, 0, 1, c01[0], c01[1], c01[2], c01[3]},
  };
  batcher_.AddTriangles(v, 6, 0);
}

void RmlPainter::FillRoundedRect(float x, float y, float w, float h, const float radii[4], Colour colour,
                                 float opacity) {
  if (colour.a == 0 || w <= 0 || h <= 0) return;
  uint8_t c[4];
  Premultiply(colour, opacity, c);
  // Corners top-left, top-right, bottom-right, bottom-left, each an arc.
  const float cx[4] = {x + radii[0], x + w - radii[1], x + w - radii[2], x + radii[3]};
  const float cy[4] = {y + radii[0], y + radii[1], y + h - radii[2], y + h - radii[3]};
  const float start[4] = {kPi, 1.5f * kPi, 0, 0.5f * kPi};
  std::vector<RmlVertex> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const int steps = radii[corner] > 0 ? 8 : 0;
    for (int s = 0; s <= steps; ++s) {
      const float angle = start[corner] + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(std::max(steps, 1));
      outline.push_back({cx[corner] + std::cos(angle) * radii[corner], cy[corner] + std::sin(angle) * radii[corner],
                         0, 0, c[0], c[1], c[2], c[3]});
    }
  }
  const RmlVertex centre{x + w / 2, y + h / 2, 0, 0, c[0], c[1], c[2], c[3]};
  std::vector<RmlVertex> triangles;
  for (size_t i = 0; i < outline.size(); ++i) {
    triangles.push_back(centre);
    triangles.push_back(outline[i]);
    triangles.push_back(outline[(i + 1) % outline.size()]);
  }
  batcher_.AddTriangles(triangles.data(), triangles.size(), 0);
}

void RmlPainter::Decorate(const Element& e, float x, float y, float w, float h, float opacity) {
  const Value& decorator = e.Style().Get(P::Decorator);
  if (decorator.text.empty() || decorator.text == "none") return;
  Colour from, to;
  bool vertical = true;
  if (ParseGradient(decorator.text, from, to, vertical)) Gradient(x, y, x + w, y + h, from, to, vertical, opacity);
}

void RmlPainter::PaintBox(const Element& e, const State& state) {
  const LayoutBox& b = e.Box();
  const ComputedStyle& s = e.Style();
  if (!b.visible || s.Is(P::Visibility, "hidden")) return;
  const float x = b.x - state.dx, y = b.y - state.dy;
  const float opacity = state.opacity;
  const LengthContext context;
  float radii[4] = {s.ResolvePx(P::BorderTopLeftRadius, b.width, context),
                    s.ResolvePx(P::BorderTopRightRadius, b.width, context),
                    s.ResolvePx(P::BorderBottomRightRadius, b.width, context),
                    s.ResolvePx(P::BorderBottomLeftRadius, b.width, context)};
  const float limit = std::min(b.width, b.height) / 2.0f;
  bool rounded = false;
  for (float& r : radii) {
    r = std::clamp(r, 0.0f, limit);
    rounded |= r > 0;
  }
  const Colour background = s.ColourOf(P::BackgroundColor);
  const Colour top = s.ColourOf(P::BorderTopColor), right = s.ColourOf(P::BorderRightColor),
               bottom = s.ColourOf(P::BorderBottomColor), left = s.ColourOf(P::BorderLeftColor);
  const Edges& bw = b.border;
  if (rounded) {
    // A uniform rounded border: the border shape, then the padding box over it.
    const bool hasBorder = bw.top > 0 || bw.right > 0 || bw.bottom > 0 || bw.left > 0;
    if (hasBorder) FillRoundedRect(x, y, b.width, b.height, radii, top, opacity);
    float inner[4];
    for (int i = 0; i < 4; ++i) inner[i] = std::max(0.0f, radii[i] - std::max(bw.top, bw.left));
    if (background.a != 0 || hasBorder) {
      FillRoundedRect(x + bw.left, y + bw.top, b.width - bw.left - bw.right, b.height - bw.top - bw.bottom, inner,
                      background, opacity);
    }
  } else {
    FillRect(x + bw.left, y + bw.top, x + b.width - bw.right, y + b.height - bw.bottom, background, opacity);
    FillRect(x, y, x + b.width, y + bw.top, top, opacity);
    FillRect(x, y + b.height - bw.bottom, x + b.width, y + b.height, bottom, opacity);
    FillRect(x, y + bw.top, x + bw.left, y + b.height - bw.bottom, left, opacity);
    FillRect(x + b.width - bw.right, y + bw.top, x + b.width, y + b.height - bw.bottom, right, opacity);
  }
  Decorate(e, x + bw.left, y + bw.top, b.width - bw.left - bw.right, b.height - bw.top - bw.bottom, opacity);
}

// "shadow(2px 2px #000)": the offset and colour of a text shadow.
static bool ParseTextShadow(const std::string& effect, float& dx, float& dy, Colour& colour) {
  const std::string lower = ToLowerAscii(effect);
  if (lower.rfind("shadow(", 0) != 0 || lower.back() != ')') return false;
  std::string words[4];
  int count = 0;
  SplitValueWords(std::string_view(effect).substr(7, effect.size() - 8), words, 4, count);
  Length x, y;
  if (count != 3 || !ParseLength(words[0], x, false) || !ParseLength(words[1], y, false) ||
      !ParseColour(words[2], colour)) {
    return false;
  }
  dx = x.value;
  dy = y.value;
  return true;
}

void RmlPainter::PaintText(const Element& text, const State& state) {
  const ComputedStyle& s = text.Style();
  if (s.Is(P::Visibility, "hidden")) return;
  uint8_t c[4];
  Premultiply(s.ColourOf(P::Color), state.opacity, c);
  const Element* parent = text.Parent();
  const bool underline = parent != nullptr && parent->Style().Is(P::TextDecoration, "underline");
  float shadowX = 0, shadowY = 0;
  Colour shadowColour;
  if (ParseTextShadow(s.Get(P::FontEffect).text, shadowX, shadowY, shadowColour)) {
    uint8_t sc[4];
    Premultiply(shadowColour, state.opacity, sc);
    for (const TextRun& run : text.Box().runs) {
      fonts_.DrawText(batcher_, run.text, run.x - state.dx + shadowX, run.baseline - state.dy + shadowY,
                      s.FontSizePx(), sc);
    }
  }
  for (const TextRun& run : text.Box().runs) {
    fonts_.DrawText(batcher_, run.text, run.x - state.dx, run.baseline - state.dy, s.FontSizePx(), c);
    if (underline) {
      const float uy = std::round(run.baseline - state.dy + s.FontSizePx() * 0.1f);
      batcher_.AddQuad(run.x - state.dx, uy, run.x - state.dx + run.width, uy + 1, 0, 0, 1, 1, c, 0);
    }
  }
}

void RmlPainter::PaintDescendants(const Element& e, const State& state, bool positionedPass) {
  if (++depth_ > kMaxPaintDepth) {
    --depth_;
    return;
  }
  for (int i = 0; i < e.ChildCount(); ++i) {
    const Element& c = *e.Child(i);
    if (c.IsText()) {
      if (!positionedPass) PaintText(c, state);
      continue;
    }
    if (!c.Box().visible) continue;
    if (MakesStackingContext(c)) continue;  // painted by its stacking context
    if (IsPositioned(c) != positionedPass) {
      // Non-positioned descendants of a positioned element belong to it.
      if (!IsPositioned(c)) PaintDescendantsOf(c, state, positionedPass);
      continue;
    }
    if (positionedPass) {
      PaintStackingContext(c, state);
      continue;
    }
    State own = state;
    own.opacity *= std::clamp(c.Style().NumberOf(P::Opacity), 0.0f, 1.0f);
    PaintBox(c, own);
    PaintDescendantsOf(c, state, false);
  }
  --depth_;
}

void RmlPainter::PaintDescendantsOf(const Element& c, const State& state, bool positionedPass) {
  // Overflow clipping and the element's own opacity apply to what it holds.
  State inner = state;
  const ComputedStyle& s = c.Style();
  const LayoutBox& b = c.Box();
  inner.opacity *= std::clamp(s.NumberOf(P::Opacity), 0.0f, 1.0f);
  if (!s.Is(P::OverflowX, "visible") || !s.Is(P::OverflowY, "visible")) {
    inner.clip = Intersect(state.clip, b.x + b.border.left - state.dx, b.y + b.border.top - state.dy,
                           b.width - b.border.left - b.border.right, b.height - b.border.top - b.border.bottom);
    inner.dx += b.scrollX;
    inner.dy += b.scrollY;
  }
  batcher_.SetScissor(inner.clip);
  PaintDescendants(c, inner, positionedPass);
  batcher_.SetScissor(state.clip);
}

void RmlPainter::PaintStackingContext(const Element& e, const State& state) {
  State own = state;
  own.opacity *= std::clamp(e.Style().NumberOf(P::Opacity), 0.0f, 1.0f);
  batcher_.SetScissor(state.clip);
  PaintBox(e, own);
  // Stacking order: negative z-index, in-flow, positioned in tree order
  // with z-index auto or 0, positive z-index.
  // Only a real stacking context (or the root) gathers the z-indexed
  // elements below it; a positioned element with z-index auto leaves them
  // to its own context.
  std::vector<const Element*> contexts;
  std::vector<const Element*> pending;
  if (MakesStackingContext(e) || e.Parent() == nullptr) pending.push_back(&e);
  while (!pending.empty()) {
    const Element* n = pending.back();
    pending.pop_back();
    for (int i = n->ChildCount() - 1; i >= 0; --i) {
      const Element* c = n->Child(i);
      if (c->IsText() || !c->Box().visible) continue;
      if (MakesStackingContext(*c)) contexts.push_back(c);
      else pending.push_back(c);
    }
  }
  std::reverse(contexts.begin(), contexts.end());
  std::stable_sort(contexts.begin(), contexts.end(),
                   [](const Element* a, const Element* b) { return ZIndexOf(*a) < ZIndexOf(*b); });
  auto paintContexts = [&](bool negative) {
    for (const Element* c : contexts) {
      if ((ZIndexOf(*c) < 0) != negative) continue;
      PaintStackingContext(*c, ClipFor(*c, state));
    }
  };
  paintContexts(true);
  PaintDescendantsOf(e, state, false);
  PaintDescendantsOf(e, state, true);
  paintContexts(false);
}

RmlPainter::State RmlPainter::ClipFor(const Element& e, const State& state) const {
  // A nested stacking context still sits inside its ancestors' overflow clips.
  State out = state;
  std::vector<const Element*> chain;
  for (const Element* a = e.Parent(); a != nullptr; a = a->Parent()) chain.push_back(a);
  out.dx = 0;
  out.dy = 0;
  out.clip = {};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Element& a = **it;
    const ComputedStyle& s = a.Style();
    if (s.Is(P::OverflowX, "visible") && s.Is(P::OverflowY, "visible")) continue;
    const LayoutBox& b = a.Box();
    out.clip = Intersect(out.clip, b.x + b.border.left - out.dx, b.y + b.border.top - out.dy,
                         b.width - b.border.left - b.border.right, b.height - b.border.top - b.border.bottom);
    out.dx += b.scrollX;
    out.dy += b.scrollY;
  }
  return out;
}

void RmlPainter::Paint(const Document& document) {
  depth_ = 0;
  unsigned atlas = 0;
  float u = 0, v = 0;
  if (fonts_.HasFace() && fonts_.EnsureAtlas() && fonts_.SolidTexel(atlas, u, v)) batcher_.SetSolidTexel(atlas, u, v);
  State root;
  PaintStackingContext(document.Body(), root);
  batcher_.SetScissor({});
}

}  // namespace qx::rml
