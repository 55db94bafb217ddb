// Computes every stale element's style from the sheet rules that match it,
// its inline style, its parent's inherited values and the initial values.
#pragma once

#include "html/rml/ComputedStyle.h"
#include "html/rml/RcssStyleSheet.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

// Restyles the stale elements under root (root included); an element whose
// parent was restyled is restyled too. Returns how many were restyled.
int UpdateStyles(Element& root, const StyleSheet& sheet, const LengthContext& context);

}  // namespace qx::rml
