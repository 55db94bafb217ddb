/*
 * Works on the offsets kept in each container's layout box, in the range from 0 to the content
 * size less the view size. ScrollBy and SetScrollPosition clamp a request, move it to a snap
 * position where the axis snaps, and hand it to MoveTo, which stores it and sends the event.
 * ScrollTargetFor and ScrollIntoView walk up the parents but consult the clip chain, so an
 * ancestor the element escapes is passed over. The scrollbar geometry is derived from the same
 * ranges, so the boxes must be laid out before any of this is called.
 */
#include "html/rml/RmlScrolling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "html/rml/RmlClipChain.h"

namespace qx::rml {

bool IsScrollContainer(const Element& e, bool vertical) {
  if (e.IsText()) return false;
  const PropertyId id = vertical ? PropertyId::OverflowY : PropertyId::OverflowX;
  return e.Style().Is(id, "auto") || e.Style().Is(id, "scroll");
}

// The field contentWidth is the extent of the content, the method ContentWidth() the room the box
// has for it: 500 of content in a room of 200 can scroll by 300.
float MaxScrollX(const Element& e) {
  const LayoutBox& b = e.Box();
  return std::max(0.0f, b.contentWidth - b.ContentWidth());
}

float MaxScrollY(const Element& e) {
  const LayoutBox& b = e.Box();
  return std::max(0.0f, b.contentHeight - b.ContentHeight());
}

namespace {

bool SnapsOn(const Element& e, bool vertical) {
  return e.Style().Is(PropertyId::ScrollSnapType, "both") || e.Style().Is(PropertyId::ScrollSnapType, vertical ? "y" : "x");
}

// Where the children of a container that snaps on the axis start, and its
// end: the positions it may stand at.
std::vector<float> SnapPositions(const Element& e, bool vertical, float limit) {
  const LayoutBox& b = e.Box();
  const float origin = vertical ? b.ContentY() : b.ContentX();
  // The limit goes in first, so the list is never empty and the end can be reached even when no
  // child starts there.
  std::vector<float> positions{limit};
  for (int i = 0; i < e.ChildCount(); ++i) {
    const Element& child = *e.Child(i);
    if (child.IsText() || !child.Box().visible) continue;
    // Starts beyond the limit collapse onto it: with a limit of 250, children at 0, 100, 200 and
    // 300 give 250, 0, 100, 200, 250. The users compare every entry, so neither order nor
    // duplicates matter.
    positions.push_back(std::clamp((vertical ? child.Box().y : child.Box().x) - origin, 0.0f, limit));
  }
  return positions;
}

}  // namespace

float SnappedScrollEnd(const Element& e, bool vertical, float end) {
  // Written as a negation so that a NaN end is handed back too, along with zero and negative ones.
  if (!(end > 0) || !IsScrollContainer(e, vertical) || !SnapsOn(e, vertical)) return end;
  const LayoutBox& b = e.Box();
  const float origin = vertical ? b.ContentY() : b.ContentX();
  float snapped = end;
  bool found = false;
  for (int i = 0; i < e.ChildCount(); ++i) {
    const Element& child = *e.Child(i);
    if (child.IsText() || !child.Box().visible) continue;
    const float start = (vertical ? child.Box().y : child.Box().x) - origin;
    // Starts are not clamped here, unlike in SnapPositions, because the wanted one may lie past
    // the end: with rows of 40 and an end of 250 the answer is 280. The smallest match is kept, so
    // children need not be in order of position.
    if (start >= end - 0.5f && (!found || start < snapped)) {
      snapped = start;
      found = true;
    }
  }
  // The half pixel of tolerance lets a start of 249.7 match an end of 250; taking the larger keeps
  // the result from falling short of the end.
  return found ? std::max(snapped, end) : end;
}

namespace {

// The snap position nearest to `to`; with `from` given, the first one
// reached going from it to `to`, or past it, so a step of the wheel shorter
// than a row still moves by one.
float SnappedPosition(const Element& e, bool vertical, float to, float limit, const float* from) {
  const std::vector<float> positions = SnapPositions(e, vertical, limit);
  float best = to;
  bool found = false;
  for (const float p : positions) {
    bool better;
    // No direction: the nearest position wins, and on a tie the one met first stays.
    if (from == nullptr) better = !found || std::abs(p - to) < std::abs(best - to);
    else if (to > *from) better = p >= to - 0.5f && (!found || p < best);
    else better = p <= to + 0.5f && (!found || p > best);
    if (better) best = p;
    found = found || better;
  }
  // Going back can find nothing when the first child starts below the content's top, say at 8; the
  // target then stands, so 0 stays reachable.
  return found ? best : to;
}

}  // namespace

float SnappedRestingPosition(const Element& e, bool vertical, float at) {
  if (!IsScrollContainer(e, vertical) || !SnapsOn(e, vertical)) return at;
  // Only computes the position; storing it is left to the caller.
  return SnappedPosition(e, vertical, at, vertical ? MaxScrollY(e) : MaxScrollX(e), nullptr);
}

namespace {

bool MoveTo(Element& e, float x, float y) {
  LayoutBox& b = e.MutableBox();
  // An unchanged position sends no event, so repeated requests at the end of the range stay
  // silent.
  if (x == b.scrollX && y == b.scrollY) return false;
  b.scrollX = x;
  b.scrollY = y;
  // Sent after both offsets are stored, so a handler that reads the box sees the new position.
  DispatchEvent(e, "scroll", {}, true);
  return true;
}

}  // namespace

bool ScrollBy(Element& e, float dx, float dy) {
  // std::clamp passes NaN through, which would then be stored as the offset.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  const LayoutBox& b = e.Box();
  const float fromX = b.scrollX, fromY = b.scrollY;
  float x = std::clamp(fromX + dx, 0.0f, MaxScrollX(e)), y = std::clamp(fromY + dy, 0.0f, MaxScrollY(e));
  // Only an axis that was asked to move snaps, so a vertical wheel step does not shift the content
  // sideways.
  if (dx != 0 && SnapsOn(e, false)) x = SnappedPosition(e, false, x, MaxScrollX(e), &fromX);
  if (dy != 0 && SnapsOn(e, true)) y = SnappedPosition(e, true, y, MaxScrollY(e), &fromY);
  return MoveTo(e, x, y);
}

bool SetScrollPosition(Element& e, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  x = std::clamp(x, 0.0f, MaxScrollX(e));
  y = std::clamp(y, 0.0f, MaxScrollY(e));
  // Both axes snap here, even one whose value the caller merely passed back, and to the nearest
  // start: 70 among rows of 40 becomes 80.
  if (SnapsOn(e, false)) x = SnappedPosition(e, false, x, MaxScrollX(e), nullptr);
  if (SnapsOn(e, true)) y = SnappedPosition(e, true, y, MaxScrollY(e), nullptr);
  return MoveTo(e, x, y);
}

Element* ScrollTargetFor(Element* from, float dx, float dy) {
  if (from == nullptr) return nullptr;
  // The element itself, then the containers whose scrolling moves it.
  std::vector<ClipStep> chain;
  ClipChainOf(*from, chain);
  for (Element* e = from; e != nullptr; e = e->Parent()) {
    if (e->IsText()) continue;
    // The starting element is not required to be in its own chain; an ancestor is, or scrolling it
    // would not move the element.
    if (e != from && std::none_of(chain.begin(), chain.end(), [e](const ClipStep& s) { return s.element == e; })) {
      continue;
    }
    const LayoutBox& b = e->Box();
    // There must be room left in the direction asked: an inner list at its bottom is passed over
    // for a positive dy, and the container around it gets the wheel. With both deltas zero the
    // result is null.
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
  // Only the containers whose scrolling moves it: not those an absolutely
  // positioned element (or what holds it) escapes.
  std::vector<ClipStep> chain;
  ClipChainOf(element, chain);
  auto moves = [&chain](const Element* c) {
    return std::any_of(chain.begin(), chain.end(), [c](const ClipStep& s) { return s.element == c && s.scrolls; });
  };
  for (Element* c = element.Parent(); c != nullptr; c = c->Parent()) {
    if (!moves(c)) continue;
    const LayoutBox& b = c->Box();
    float x = b.scrollX, y = b.scrollY;
    if (IsScrollContainer(*c, true)) {
      const float offset = top - b.ContentY();
      // Moves by the least that shows the edge: an element 30 tall at offset 150, in a view of 100
      // scrolled to 0, gives 150 + 30 - 100 = 80. One already in view leaves the position as it
      // is.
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
    // The offsets are read back from the box instead of using x and y, since SetScrollPosition may
    // have clamped or snapped them.
    left -= c->Box().scrollX;
  }
}

namespace {

const char* BarTag(bool vertical) { return vertical ? "scrollbarvertical" : "scrollbarhorizontal"; }

// How thick the axis's bar is when it shows, else 0.
float BarThickness(const Element& e, bool vertical) {
  if (!IsScrollContainer(e, vertical)) return 0;
  const PropertyId overflow = vertical ? PropertyId::OverflowY : PropertyId::OverflowX;
  // With overflow auto the bar disappears when the content fits; with scroll it stays, without any
  // range to move in.
  if (e.Style().Is(overflow, "auto") && (vertical ? MaxScrollY(e) : MaxScrollX(e)) <= 0) return 0;
  return ScrollbarThickness(e, vertical);
}

}  // namespace

float ScrollbarThickness(const Element& e, bool vertical) {
  const Element* bar = e.PseudoIfAny(BarTag(vertical));
  if (bar == nullptr) return 0;
  // Percentages of nothing: a bar's thickness is a length.
  const LengthContext lengths;
  const float thickness = vertical ? bar->Style().ResolvePx(PropertyId::Width, 0, lengths)
                                   : bar->Style().ResolvePx(PropertyId::Height, 0, lengths);
  // Negative, NaN and infinite lengths count as no bar, and the cap keeps huge ones from
  // distorting the geometry.
  return thickness > 0 && std::isfinite(thickness) ? std::min(thickness, 1.0e4f) : 0;
}

bool Scrollbar(const Element& e, bool vertical, ScrollbarGeometry& out) {
  const float thickness = BarThickness(e, vertical);
  if (!(thickness > 0)) return false;
  // Zero when the other bar does not show, so this track then runs the full length of the padding
  // box.
  const float corner = BarThickness(e, !vertical);
  const LayoutBox& b = e.Box();
  const float innerWidth = std::max(0.0f, b.width - b.border.left - b.border.right);
  const float innerHeight = std::max(0.0f, b.height - b.border.top - b.border.bottom);
  const LengthContext lengths;
  // The bar's element exists here: without it the thickness would have been 0 and the function
  // would have returned.
  const Element* slider = e.PseudoIfAny(BarTag(vertical))->PseudoIfAny("sliderbar");
  out = {};
  if (vertical) {
    out.width = thickness;
    out.height = std::max(0.0f, innerHeight - corner);
    out.x = b.x + b.width - b.border.right - thickness;
    out.y = b.y + b.border.top;
  } else {
    out.width = std::max(0.0f, innerWidth - corner);
    out.height = thickness;
    out.x = b.x + b.border.left;
    out.y = b.y + b.height - b.border.bottom - thickness;
  }
  const float length = vertical ? out.height : out.width;
  const float minimum =
      slider == nullptr ? 0
                        : slider->Style().ResolvePx(vertical ? PropertyId::MinHeight : PropertyId::MinWidth, length, lengths);
  const float view = vertical ? b.ContentHeight() : b.ContentWidth();
  // At least the view, so the share in view never exceeds the whole track.
  const float content = std::max(view, vertical ? b.contentHeight : b.contentWidth);
  float sliderLength = content > 0 ? length * view / content : length;
  // A minimum longer than the track is cut to the track's length.
  sliderLength = std::clamp(std::max(sliderLength, minimum), 0.0f, length);
  const float maxScroll = vertical ? MaxScrollY(e) : MaxScrollX(e);
  // The slider's free travel is mapped onto the scroll range. With a track and view of 200 and
  // content of 800 the slider is 50 long; scrolled to 300 of 600 it stands at 150 * 300 / 600 =
  // 75. Without a range it stays at the start, which also avoids dividing by zero.
  const float at = (maxScroll > 0 ? (length - sliderLength) * (vertical ? b.scrollY : b.scrollX) / maxScroll : 0);
  if (vertical) {
    out.sliderX = out.x;
    out.sliderWidth = out.width;
    out.sliderY = out.y + at;
    out.sliderHeight = sliderLength;
  } else {
    out.sliderY = out.y;
    out.sliderHeight = out.height;
    out.sliderX = out.x + at;
    out.sliderWidth = sliderLength;
  }
  return true;
}

bool VerticalScrollbar(const Element& e, ScrollbarGeometry& out) { return Scrollbar(e, true, out); }

bool HorizontalScrollbar(const Element& e, ScrollbarGeometry& out) { return Scrollbar(e, false, out); }

// The end is among the snap positions, so a container that snaps still reaches it.
void ScrollToBottom(Element& e) { SetScrollPosition(e, e.Box().scrollX, MaxScrollY(e)); }

// Half a pixel of slack absorbs rounding; content that fits counts as being at the bottom.
bool IsScrolledToBottom(const Element& e) { return e.Box().scrollY >= MaxScrollY(e) - 0.5f; }

}  // namespace qx::rml
