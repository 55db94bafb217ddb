// Which ancestors clip and scroll a node when it is drawn or hit. An
// overflow clip holds what the element contains except the descendants (with
// all they hold) whose containing block lies outside it: an absolutely
// positioned box whose positioned ancestor is above the clipping element, or
// a fixed box, escapes it and its scroll offset. The inherited "clip"
// property then narrows the clips a node takes: "none" takes none (and an
// element whose clip is none clips nothing), a number N skips the N nearest.
#pragma once

#include <vector>

#include "html/rml/RmlElement.h"

namespace qx::rml {

// One ancestor on a node's chain, outermost first.
struct ClipStep {
  const Element* element = nullptr;
  bool clips = false;    // its padding box clips the node
  bool scrolls = false;  // its scroll offset moves the node
};

// Whether the element's padding box clips the content that it contains.
bool ClipsContent(const Element& e);
// Whether the element's overflow is other than visible (so it scrolls).
bool HasScrollableOverflow(const Element& e);
// Whether the node's clips differ from its parent's clips plus the parent's
// own: it is absolutely positioned or fixed, or it or its parent has a clip
// other than auto. Other nodes may take their parent's state as it stands.
bool NeedsOwnClipChain(const Element& node);
// The ancestors whose clip or scroll offset reach the node, outermost first.
void ClipChainOf(const Element& node, std::vector<ClipStep>& out);

// Walks a chain outermost first: each clipping step's padding box, less the
// scroll offsets of the steps before it, goes to clip(x, y, width, height);
// dx and dy grow by each scrolling step's offset.
template <class Clip>
void ApplyClipChain(const std::vector<ClipStep>& chain, float& dx, float& dy, Clip&& clip) {
  for (const ClipStep& step : chain) {
    const LayoutBox& b = step.element->Box();
    if (step.clips)
      clip(b.x + b.border.left - dx, b.y + b.border.top - dy, b.width - b.border.left - b.border.right,
           b.height - b.border.top - b.border.bottom);
    if (step.scrolls) {
      dx += b.scrollX;
      dy += b.scrollY;
    }
  }
}

}  // namespace qx::rml
