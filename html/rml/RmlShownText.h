// What of an element's text a reader sees: the characters of its text
// descendants whose boxes lie inside every clip that reaches them (an
// ancestor with hidden or scrolled overflow), so a text cut at the edge of
// its box shows only its first part, as it is painted.
#pragma once

#include <string>

#include "html/rml/LayoutBox.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

// The shown characters of the element's text in document order, one space
// between the runs of separate text nodes; empty for an element that is not
// displayed.
std::string ShownTextOf(const Element& element, FontMetrics& fonts);

}  // namespace qx::rml
