// Scrolling of elements whose overflow is auto or scroll: how far each can
// go, the wheel on the innermost one that can still move that way, scrolling
// an element into view through every scrolling ancestor, and to the bottom.
// Positions live in the layout boxes, which keep them across relayouts.
#pragma once

#include "html/rml/RmlElement.h"

namespace qx::rml {

// Pixels one wheel notch scrolls, in dp.
constexpr float kWheelStepDp = 40.0f;

// Whether the element scrolls its content on the axis (overflow auto or scroll).
bool IsScrollContainer(const Element& element, bool vertical);
// The furthest the content can move on each axis (0 when it fits).
float MaxScrollX(const Element& element);
float MaxScrollY(const Element& element);
// The furthest position on the axis of a container whose scroll-snap-type
// names it, given where its content's end comes into view: the first start
// of a child at or past that end, so the end too stands at a child's start
// (the content scrolls on by less than the child). `end` itself when the
// container does not snap that way or no child starts there.
float SnappedScrollEnd(const Element& element, bool vertical, float end);
// Where a container that snaps on the axis rests, kept at `at` through a
// relayout that moved or resized its children: the nearest child's start (or
// the end), so a list reopened or laid out anew shows whole rows at its top.
// `at` itself when the container does not snap that way.
float SnappedRestingPosition(const Element& element, bool vertical, float at);
// Sets the position, clamped to the range; sends "scroll" when it moved.
// True when it moved. On an axis its scroll-snap-type names (x, y or both)
// it stands at the start of a child (or at the end), the one nearest.
bool SetScrollPosition(Element& element, float x, float y);
// Moves the position by (dx, dy) pixels, clamped to the range; on an axis
// that snaps, on to the start of the first child reached that way, or past
// it (or to the end), so each wheel step moves a list of rows by a whole
// row at least. True when it moved.
bool ScrollBy(Element& element, float dx, float dy);
// The innermost element at or above from that scrolls and can still move by
// (dx, dy) pixels; null when none can.
Element* ScrollTargetFor(Element* from, float dx, float dy);
// Scrolls every scrolling ancestor so the element's border box shows.
void ScrollIntoView(Element& element);
void ScrollToBottom(Element& element);

// Where a scroll container's bars lie, in document pixels before any
// scrolling: the vertical one along the right of its padding box, as wide as
// its "scrollbarvertical" rule says, the horizontal one along the bottom, as
// tall as its "scrollbarhorizontal" rule says; where both show, each stops
// short of the corner the other takes. The "sliderbar" of each is sized to
// the share of the content in view (at least its min-height, or min-width).
// False when no bar shows (no thickness, or overflow auto with nothing to
// scroll on that axis).
struct ScrollbarGeometry {
  float x = 0, y = 0, width = 0, height = 0;  // the track
  float sliderX = 0, sliderY = 0, sliderWidth = 0, sliderHeight = 0;
};
bool VerticalScrollbar(const Element& element, ScrollbarGeometry& out);
// How thick the axis's bar is as its rule says (0 without one), whether or not it shows.
float ScrollbarThickness(const Element& element, bool vertical);
bool HorizontalScrollbar(const Element& element, ScrollbarGeometry& out);
// The bar of the axis (vertical when true).
bool Scrollbar(const Element& element, bool vertical, ScrollbarGeometry& out);
bool IsScrolledToBottom(const Element& element);

}  // namespace qx::rml
