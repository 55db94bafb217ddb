/*
 * Visits the boxes and text runs of a document in paint order and keeps the last one that holds
 * the point, so whatever is drawn later wins. ElementAt stores the point and resets the result,
 * then VisitStackingContext and VisitDescendants call each other down the tree. Each level hands a
 * State to the next: scroll offsets to subtract, a clip on screen and the product of the
 * transforms. The point, the hit and the depth are members, so one tester answers one query at a
 * time.
 */
#include "html/rml/RmlHitTest.h"

#include <algorithm>
#include <cmath>

#include "html/rml/RcssProperties.h"
#include "html/rml/RmlClipChain.h"

namespace qx::rml {
namespace {

using P = PropertyId;
// Counts nested calls of VisitDescendants and VisitStackingContext together through depth_;
// whatever lies deeper is not hit.
constexpr int kMaxHitDepth = 256;

bool HitPositioned(const Element& e) { return !e.IsText() && !e.Style().Is(P::Position, "static"); }

// A z-index that is not a number counts as 0, and a fraction is cut off, so 1.5 sorts as 1.
int HitZIndex(const Element& e) {
  const Value& z = e.Style().Get(P::ZIndex);
  return z.kind == ValueKind::Number ? static_cast<int>(z.number) : 0;
}

bool HitStackingContext(const Element& e) {
  return HitPositioned(e) && e.Style().Get(P::ZIndex).kind == ValueKind::Number;
}

// Intersects the clip with the padding box of b placed at (x, y) on screen.
void ClipTo(float& x0, float& y0, float& x1, float& y1, bool& enabled, float x, float y, float w, float h) {
  // Rounded outwards to whole pixels: x = 10.4 with w = 20.2 clips from 10 to 31.
  const float nx0 = std::floor(x), ny0 = std::floor(y), nx1 = std::ceil(x + w), ny1 = std::ceil(y + h);
  if (enabled) {
    // Clips that do not meet leave x1 <= x0 or y1 <= y0, and Inside then refuses every point.
    x0 = std::max(x0, nx0);
    y0 = std::max(y0, ny0);
    x1 = std::min(x1, nx1);
    y1 = std::min(y1, ny1);
  } else {
    x0 = nx0;
    y0 = ny0;
    x1 = nx1;
    y1 = ny1;
  }
  enabled = true;
}

bool Invert(const Affine& m, Affine& out) {
  const float det = m.a * m.d - m.b * m.c;
  // A transform such as scale(0) has no inverse; the caller takes that as a miss. The second test
  // catches NaN, which passes the first.
  if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return false;
  const float inv = 1.0f / det;
  out.a = m.d * inv;
  out.b = -m.b * inv;
  out.c = -m.c * inv;
  out.d = m.a * inv;
  // The inverse also undoes the translation: with a = d = 2 and e = 10, out.a is 0.5 and out.e is
  // -5, so 10 maps back to 0.
  out.e = -(out.a * m.e + out.c * m.f);
  out.f = -(out.b * m.e + out.d * m.f);
  return true;
}

}  // namespace

Affine HitTester::TransformFor(const Element& e, const Affine& ancestors) {
  const Value& value = e.Style().Get(P::Transform);
  if (value.text.empty() || value.text == "none") return ancestors;
  auto it = transforms_.find(value.text);
  if (it == transforms_.end()) {
    // The cache is dropped whole when it grows past this size; the iterator is set again by the
    // emplace below.
    if (transforms_.size() > 1024) transforms_.clear();
    std::vector<TransformFunction> parsed;
    ParseTransformList(value.text, parsed);
    it = transforms_.emplace(value.text, std::move(parsed)).first;
  }
  // A text that yields no functions is cached as an empty list too, so it is not parsed again.
  if (it->second.empty()) return ancestors;
  return ElementTransform(e, it->second, ancestors);
}

bool HitTester::Inside(const State& state, float x0, float y0, float x1, float y1) const {
  // The clip is compared with the untransformed point, since it is kept in screen space; only the
  // box test goes through the inverse.
  if (state.clip.enabled &&
      (x_ < state.clip.x0 || y_ < state.clip.y0 || x_ >= state.clip.x1 || y_ >= state.clip.y1)) {
    return false;
  }
  float px = x_, py = y_;
  if (!state.transform.IsIdentity()) {
    Affine inverse;
    if (!Invert(state.transform, inverse)) return false;
    inverse.Apply(px, py);
  }
  // The right and bottom edges are outside, so two boxes that touch never both claim a point.
  return px >= x0 && py >= y0 && px < x1 && py < y1;
}

void HitTester::TestBox(Element& e, const State& state) {
  const LayoutBox& b = e.Box();
  const ComputedStyle& s = e.Style();
  // Only this box is passed over here. The callers still visit its children, which may be visible
  // and take the hit.
  if (!b.visible || s.Is(P::Visibility, "hidden") || s.Is(P::PointerEvents, "none")) return;
  const float x = b.x - state.dx, y = b.y - state.dy;
  if (Inside(state, x, y, x + b.width, y + b.height)) hit_ = &e;
}

void HitTester::TestText(Element& text, const State& state) {
  Element* owner = text.Parent();
  if (owner == nullptr) return;
  const ComputedStyle& s = text.Style();
  if (s.Is(P::Visibility, "hidden") || s.Is(P::PointerEvents, "none")) return;
  const float lineHeight = s.FontSizePx() * 1.2f;
  for (const TextRun& run : text.Box().runs) {
    const float x = run.x - state.dx, y = run.y - state.dy;
    // The run is at least 1.2 font sizes high: at 20 px with the baseline 22 px down, the larger
    // of 24 and 22 + 5 gives 27.
    if (Inside(state, x, y, x + run.width, y + std::max(lineHeight, run.baseline - run.y + s.FontSizePx() * 0.25f))) {
      hit_ = owner;
      return;
    }
  }
}

void HitTester::VisitDescendants(Element& e, const State& state, bool positionedPass) {
  if (++depth_ > kMaxHitDepth) {
    --depth_;
    return;
  }
  State chained;
  for (int i = 0; i < e.ChildCount(); ++i) {
    Element& c = *e.Child(i);
    if (c.IsText() && positionedPass) continue;
    if (!c.IsText() && (!c.Box().visible || HitStackingContext(c))) continue;
    const bool own = NeedsOwnClipChain(c);
    if (own) chained = ChainState(c, state);
    const State& at = own ? chained : state;
    if (c.IsText()) {
      TestText(c, at);
    } else if (HitPositioned(c) != positionedPass) {
      // In the in-flow pass a positioned child is left out with its subtree; in the positioned
      // pass an in-flow child is only searched for positioned ones.
      if (!HitPositioned(c)) VisitDescendantsOf(c, at, positionedPass);
    } else if (positionedPass) {
      VisitStackingContext(c, at);
    } else {
      State box = at;
      box.transform = TransformFor(c, at.transform);
      TestBox(c, box);
      // Gets the state without c's transform, because VisitDescendantsOf adds it; passing box
      // would apply it twice.
      VisitDescendantsOf(c, at, false);
    }
  }
  --depth_;
}

void HitTester::VisitDescendantsOf(Element& c, const State& state, bool positionedPass) {
  State inner = state;
  const LayoutBox& b = c.Box();
  inner.transform = TransformFor(c, state.transform);
  if (ClipsContent(c)) {
    ClipTo(inner.clip.x0, inner.clip.y0, inner.clip.x1, inner.clip.y1, inner.clip.enabled,
           b.x + b.border.left - state.dx, b.y + b.border.top - state.dy, b.width - b.border.left - b.border.right,
           b.height - b.border.top - b.border.bottom);
  }
  // Added after the clip, because the padding box stays put while its content scrolls.
  if (HasScrollableOverflow(c)) {
    inner.dx += b.scrollX;
    inner.dy += b.scrollY;
  }
  VisitDescendants(c, inner, positionedPass);
}

HitTester::State HitTester::ChainState(const Element& node, const State& state) {
  State out = state;
  // Inherited offsets and clip are dropped and rebuilt from the node's chain; the transform is
  // kept.
  out.dx = 0;
  out.dy = 0;
  out.clip = {};
  ClipChainOf(node, chain_);
  ApplyClipChain(chain_, out.dx, out.dy, [&out](float x, float y, float w, float h) {
    ClipTo(out.clip.x0, out.clip.y0, out.clip.x1, out.clip.y1, out.clip.enabled, x, y, w, h);
  });
  return out;
}

HitTester::State HitTester::ClipFor(const Element& e) {
  std::vector<const Element*> ancestors;
  for (const Element* a = e.Parent(); a != nullptr; a = a->Parent()) ancestors.push_back(a);
  State out;
  // Root first, as each transform builds on those above it. The element's own is left for
  // VisitStackingContext to add.
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) out.transform = TransformFor(**it, out.transform);
  return ChainState(e, out);
}

void HitTester::VisitStackingContext(Element& e, const State& state) {
  if (++depth_ > kMaxHitDepth) {
    --depth_;
    return;
  }
  State own = state;
  own.transform = TransformFor(e, state.transform);
  TestBox(e, own);
  std::vector<Element*> contexts;
  std::vector<Element*> pending;
  // A positioned element without a numeric z-index collects nothing: contexts inside it belong to
  // the enclosing one, which searches through it.
  if (HitStackingContext(e) || e.Parent() == nullptr) pending.push_back(&e);
  while (!pending.empty()) {
    Element* n = pending.back();
    pending.pop_back();
    for (int i = n->ChildCount() - 1; i >= 0; --i) {
      Element* c = n->Child(i);
      if (c->IsText() || !c->Box().visible) continue;
      if (HitStackingContext(*c)) contexts.push_back(c);
      else pending.push_back(c);
    }
  }
  std::reverse(contexts.begin(), contexts.end());
  std::stable_sort(contexts.begin(), contexts.end(),
                   [](const Element* a, const Element* b) { return HitZIndex(*a) < HitZIndex(*b); });
  for (Element* c : contexts) {
    // Negative contexts come over e's own box but under its content.
    if (HitZIndex(*c) < 0) VisitStackingContext(*c, ClipFor(*c));
  }
  VisitDescendantsOf(e, state, false);
  VisitDescendantsOf(e, state, true);
  for (Element* c : contexts) {
    if (HitZIndex(*c) >= 0) VisitStackingContext(*c, ClipFor(*c));
  }
  --depth_;
}

Element* HitTester::ElementAt(Document& document, float x, float y) {
  x_ = x;
  y_ = y;
  hit_ = nullptr;
  depth_ = 0;
  VisitStackingContext(document.Body(), State{});
  return hit_;
}

}  // namespace qx::rml
