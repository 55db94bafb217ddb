#include "html/rml/RmlScrolling.h"

#include <algorithm>
#include <cmath>

namespace qx::rml {

bool IsScrollContainer(const Element& e, bool vertical) {
  if (e.IsText()) return false;
  const PropertyId id = vertical ? PropertyId::OverflowY : PropertyId::OverflowX;
  return e.Style().Is(id, "auto") || e.Style().Is(id, "scroll");
}

float MaxScrollX(const Element& e) {
  const LayoutBox& b = e.Box();
  return std::max(0.0f, b.contentWidth - b.ContentWidth());
}

float MaxScrollY(const Element& e) {
  const LayoutBox& b = e.Box();
  return std::max(0.0f, b.contentHeight - b.ContentHeight());
}

bool SetScrollPosition(Element& e, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  LayoutBox& b = e.MutableBox();
  x = std::clamp(x, 0.0f, MaxScrollX(e));
  y = std::clamp(y, 0.0f, MaxScrollY(e));
  if (x == b.scrollX && y == b.scrollY) return false;
  b.scrollX = x;
  b.scrollY = y;
  DispatchEvent(e, "scroll", {}, true);
  return true;
}

Element* ScrollTargetFor(Element* from, float dx, float dy) {
  for (Element* e = from; e != nullptr; e = e->Parent()) {
    if (e->IsText()) continue;
    const LayoutBox& b = e->Box();
    const bool canY = IsScrollContainer(*e, true) &&
                      ((dy > 0 && b.scrollY < MaxScrollY(*e)) || (dy < 0 && b.scrollY > 0));
    const bool canX = IsScrollContainer(*e, false) &&
                      ((dx > 0 && b.scrollX < MaxScrollX(*e)) || (dx < 0 && b.scrollX > 0));
    if (canY || canX) return e;
  }
  return nullptr;
}

void ScrollIntoView(Element& element) {
  // Boxes are laid out unscrolled, so an offset inside a container does not
  // depend on how far the containers around it have scrolled.
  float top = element.Box().y, left = element.Box().x;
  const float height = element.Box().height, width = element.Box().width;
  for (Element* c = element.Parent(); c != nullptr; c = c->Parent()) {
    const LayoutBox& b = c->Box();
    float x = b.scrollX, y = b.scrollY;
    if (IsScrollContainer(*c, true)) {
      const float offset = top - b.ContentY();
      if (offset < y) y = offset;
      else if (offset + height > y + b.ContentHeight()) y = offset + height - b.ContentHeight();
    }
    if (IsScrollContainer(*c, false)) {
      const float offset = left - b.ContentX();
      if (offset < x) x = offset;
      else if (offset + width > x + b.ContentWidth()) x = offset + width - b.ContentWidth();
    }
    SetScrollPosition(*c, x, y);
    // What the outer containers must show is where this one now shows it.
    top -= c->Box().scrollY;
    left -= c->Box().scrollX;
  }
}

bool VerticalScrollbar(const Element& e, ScrollbarGeometry& out) {
  if (!IsScrollContainer(e, true)) return false;
  const Element* bar = e.PseudoIfAny("scrollbarvertical");
  if (bar == nullptr) return false;
  const LayoutBox& b = e.Box();
  const float maxScroll = MaxScrollY(e);
  if (e.Style().Is(PropertyId::OverflowY, "auto") && maxScroll <= 0) return false;
  const LengthContext lengths;
  const float width = bar->Style().ResolvePx(PropertyId::Width, b.width, lengths);
  if (!(width > 0)) return false;
  out.width = width;
  out.height = std::max(0.0f, b.height - b.border.top - b.border.bottom);
  out.x = b.x + b.width - b.border.right - width;
  out.y = b.y + b.border.top;
  const Element* slider = bar->PseudoIfAny("sliderbar");
  const float minHeight = slider != nullptr ? slider->Style().ResolvePx(PropertyId::MinHeight, out.height, lengths) : 0;
  const float view = b.ContentHeight(), content = std::max(view, b.contentHeight);
  out.sliderHeight = content > 0 ? out.height * view / content : out.height;
  out.sliderHeight = std::clamp(std::max(out.sliderHeight, minHeight), 0.0f, out.height);
  out.sliderY = out.y + (maxScroll > 0 ? (out.height - out.sliderHeight) * b.scrollY / maxScroll : 0);
  return true;
}

void ScrollToBottom(Element& e) { SetScrollPosition(e, e.Box().scrollX, MaxScrollY(e)); }

bool IsScrolledToBottom(const Element& e) { return e.Box().scrollY >= MaxScrollY(e) - 0.5f; }

}  // namespace qx::rml
