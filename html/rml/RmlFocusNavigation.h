// Which elements take focus and where keyboard navigation moves it: Tab
// order in document order, the nav-up/right/down/left targets ("#id", or
// "auto" for the nearest focusable box that way) and the focus a click gives.
#pragma once

#include "html/rml/RmlElement.h"

namespace qx::rml {

enum class NavDirection : uint8_t { Up, Right, Down, Left };

// Form controls and elements with tab-index auto, unless disabled or not shown.
bool IsFocusable(const Element& element);
// The next focusable element under root after from (the first when from is
// null or outside), wrapping round; backwards goes the other way. Null when
// nothing under root takes focus.
Element* NextTabStop(Element& root, Element* from, bool backwards);
// Where the nav property of from for the direction leads, or null (none, a
// missing id, nothing that way).
Element* NavigationTarget(Element& root, Element& from, NavDirection direction);
// The focus a press on target gives: its nearest focusable ancestor, else root.
Element* FocusForClick(Element& root, Element* target);

}  // namespace qx::rml
