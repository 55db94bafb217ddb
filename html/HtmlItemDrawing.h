// The game's drawing of the HTML "item" element: the element's box in
// window pixels becomes a rectangle of the windows' 640 x 480 units, and the
// item's model is drawn there the way the windows draw theirs (a window that
// seats its models, such as the cash shop, places it in the box).
#pragma once

#include "html/RmlCustomElements.h"

namespace qxrml {

// Draws the item of the request: its level (0..15) as the model's level
// value, its excellent and ancient bytes, and its scale while it lies
// strictly between 0.05 and 5 (else 1); nothing for a null request.
void RenderHtmlItem(const ItemRenderRequest* request);

// Gives the "item" element this drawing (the boot calls it).
void RegisterHtmlItemDrawing();

}  // namespace qxrml
