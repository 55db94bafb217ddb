// Computes every stale element's style from the sheet rules that match it,
// its inline style, its parent's inherited values and the initial values.
#pragma once

#include "html/rml/ComputedStyle.h"
#include "html/rml/RcssStyleSheet.h"
#include "html/rml/RmlElement.h"

#include <vector>

namespace qx::rml {

// The time styles change at, so transitions and animations start from it,
// and the list the elements that run any are added to.
struct StyleAnimationClock {
  double now = 0;
  std::vector<ElementRef>* animated = nullptr;
};

// Restyles the stale elements under root (root included); an element whose
// parent was restyled is restyled too. Returns how many were restyled.
int UpdateStyles(Element& root, const StyleSheet& sheet, const LengthContext& context,
                 StyleAnimationClock* clock = nullptr);

}  // namespace qx::rml
