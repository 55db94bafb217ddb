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

}  // namespace qx::rml
