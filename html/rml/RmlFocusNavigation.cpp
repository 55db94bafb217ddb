/*
 * Decides which elements can take focus and where focus goes on tab, on a directional move and on
 * a click. Tab order and directional search share one list, gathered in document order from the
 * visible boxes below a root, while clicks climb the parents instead. The functions return the
 * chosen element and change no focus themselves. They read computed styles and layout boxes, so
 * both must be up to date when they are called.
 */
#include "html/rml/RmlFocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

void CollectFocusable(Element& root, std::vector<Element*>& out) {
  std::vector<Element*> pending{&root};
  while (!pending.empty()) {
    Element* e = pending.back();
    pending.pop_back();
    if (e->IsText()) continue;
    // Skips the whole subtree of an invisible box, not just the box. The root is exempt, so its
    // children are looked at even when its own box is not visible.
    if (!e->Box().visible && e != &root) continue;
    if (e != &root && IsFocusable(*e)) out.push_back(e);
    for (int i = e->ChildCount() - 1; i >= 0; --i) pending.push_back(e->Child(i));
  }
}

PropertyId NavProperty(NavDirection d) {
  switch (d) {
    case NavDirection::Up: return PropertyId::NavUp;
    case NavDirection::Right: return PropertyId::NavRight;
    case NavDirection::Down: return PropertyId::NavDown;
    case NavDirection::Left: return PropertyId::NavLeft;
  }
  return PropertyId::NavDown;
}

// How far the range [a0, a1] lies from [b0, b1] (0 when they overlap).
float RangeGap(float a0, float a1, float b0, float b1) {
  // The ranges [0, 10] and [15, 20] are 5 apart; ranges that just touch give 0.
  if (a1 < b0) return b0 - a1;
  if (b1 < a0) return a0 - b1;
  return 0;
}

}  // namespace

// The "disabled" attribute bars focus by being present, whatever its value. A tab-index of "auto"
// lets any tag take focus; otherwise only form controls qualify, apart from hidden inputs.
bool IsFocusable(const Element& e) {
  if (e.IsText() || e.Attribute("disabled") != nullptr) return false;
  if (e.Style().Is(PropertyId::Display, "none") || e.Style().Is(PropertyId::Visibility, "hidden")) return false;
  if (e.Style().Is(PropertyId::TabIndex, "auto")) return true;
  const std::string& tag = e.Tag();
  if (tag == "input") {
    const std::string* type = e.Attribute("type");
    return type == nullptr || *type != "hidden";
  }
  return tag == "button" || tag == "textarea" || tag == "select";
}

Element* NextTabStop(Element& root, Element* from, bool backwards) {
  std::vector<Element*> stops;
  CollectFocusable(root, stops);
  if (stops.empty()) return nullptr;
  int at = -1;
  for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
    if (stops[static_cast<size_t>(i)] == from) at = i;
  }
  const int n = static_cast<int>(stops.size());
  // A null, hidden or otherwise unlisted start enters the ring at its first stop, or at its last
  // when going backwards.
  if (at < 0) return backwards ? stops.back() : stops.front();
  // Wraps at both ends. With three stops, forward from 2 gives (2 + 1) % 3 = 0, and backwards from
  // 0 gives (0 + 2) % 3 = 2; adding n - 1 instead of subtracting 1 keeps the operand from going
  // negative. A single stop leads to itself.
  return stops[static_cast<size_t>((at + (backwards ? n - 1 : 1)) % n)];
}

// Null means no move: the property is unset or "none", the named element cannot take focus, or
// nothing lies that way. A "#id" value jumps straight to that element wherever it lies, and "auto"
// searches by geometry.
Element* NavigationTarget(Element& root, Element& from, NavDirection direction) {
  const Value& nav = from.Style().Get(NavProperty(direction));
  const std::string text = nav.kind == ValueKind::String ? std::string(TrimSpace(nav.text)) : std::string("none");
  if (text.empty() || text == "none") return nullptr;
  if (text[0] == '#') {
    Element* target = root.FindById(std::string_view(text).substr(1));
    if (target == nullptr || !IsFocusable(*target)) {
      ClientLogWrite("[RML] navigation target %s is missing or takes no focus\r\n", text.substr(0, 64).c_str());
      return nullptr;
    }
    return target;
  }
  if (text != "auto") return nullptr;
  std::vector<Element*> stops;
  CollectFocusable(root, stops);
  const LayoutBox& a = from.Box();
  const float ax = a.x + a.width / 2, ay = a.y + a.height / 2;
  Element* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Element* e : stops) {
    if (e == &from) continue;
    const LayoutBox& b = e->Box();
    const float bx = b.x + b.width / 2, by = b.y + b.height / 2;
    float primary = 0, secondary = 0;
    switch (direction) {
      case NavDirection::Down:
        // Both the centre and the far edge must lie beyond those of the start box, so a box that
        // merely overlaps it without reaching further is no candidate.
        if (!(by > ay && b.y + b.height > a.y + a.height)) continue;
        // Overlapping boxes would give a negative distance; clamping to 0 keeps them from beating
        // others by overlap.
        primary = std::max(0.0f, b.y - (a.y + a.height));
        secondary = RangeGap(a.x, a.x + a.width, b.x, b.x + b.width);
        break;
      case NavDirection::Up:
        if (!(by < ay && b.y < a.y)) continue;
        primary = std::max(0.0f, a.y - (b.y + b.height));
        secondary = RangeGap(a.x, a.x + a.width, b.x, b.x + b.width);
        break;
      case NavDirection::Right:
        if (!(bx > ax && b.x + b.width > a.x + a.width)) continue;
        primary = std::max(0.0f, b.x - (a.x + a.width));
        secondary = RangeGap(a.y, a.y + a.height, b.y, b.y + b.height);
        break;
      case NavDirection::Left:
        if (!(bx < ax && b.x < a.x)) continue;
        primary = std::max(0.0f, a.x - (b.x + b.width));
        secondary = RangeGap(a.y, a.y + a.height, b.y, b.y + b.height);
        break;
    }
    // Boxes in line come first; the centres break ties.
    const float score = primary + 4 * secondary + 0.001f * std::hypot(bx - ax, by - ay);
    // The strict comparison keeps the earlier element in document order when scores are equal.
    if (score < bestScore) {
      bestScore = score;
      best = e;
    }
  }
  return best;
}

// Climbs from the clicked element to the nearest one that can take focus. A null target, or a
// climb that finds none, gives the root, which is returned without being tested itself.
Element* FocusForClick(Element& root, Element* target) {
  for (Element* e = target; e != nullptr && e != &root; e = e->Parent()) {
    if (IsFocusable(*e)) return e;
  }
  return &root;
}

}  // namespace qx::rml
