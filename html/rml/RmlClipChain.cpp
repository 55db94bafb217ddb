/*
 * Works out which ancestors clip and scroll a node by walking up its containing blocks.
 * ClipChainOf records one step per block, then lets the node's own clip value switch some of the
 * clipping off. NeedsOwnClipChain tells when a node's chain cannot simply be derived from its
 * parent's.
 */
#include "html/rml/RmlClipChain.h"

#include <charconv>
#include <string_view>

#include "html/rml/RcssProperties.h"
#include "html/rml/RcssValue.h"

namespace qx::rml {
namespace {

using P = PropertyId;

enum class ClipMode { Auto, None, Skip };

struct ClipValue {
  ClipMode mode = ClipMode::Auto;
  int skip = 0;
};

// Anything the property does not name reads as auto.
ClipValue ClipOf(const Element& e) {
  const std::string& written = e.Style().Get(P::Clip).text;
  if (written.empty() || written == "auto") return {};
  const std::string text = ToLowerAscii(TrimSpace(written));
  if (text == "auto") return {};
  if (text == "none") return {ClipMode::None, 0};
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text has to be a number of 0 or more, so "2px" and "-1" read as auto.
  if (error != std::errc() || end != text.data() + text.size() || n < 0) return {};
  return {ClipMode::Skip, n};
}

bool IsOutOfFlowPositioned(const Element& e) {
  return !e.IsText() && (e.Style().Is(P::Position, "absolute") || e.Style().Is(P::Position, "fixed"));
}

}  // namespace

bool HasScrollableOverflow(const Element& e) {
  return !e.IsText() && (!e.Style().Is(P::OverflowX, "visible") || !e.Style().Is(P::OverflowY, "visible"));
}

bool ClipsContent(const Element& e) {
  if (e.IsText()) return false;
  return HasScrollableOverflow(e) && ClipOf(e).mode != ClipMode::None;
}

bool NeedsOwnClipChain(const Element& node) {
  if (IsOutOfFlowPositioned(node) || ClipOf(node).mode != ClipMode::Auto) return true;
  // The parent's clip value altered the parent's own chain only, so its children cannot build on
  // that chain.
  return node.Parent() != nullptr && ClipOf(*node.Parent()).mode != ClipMode::Auto;
}

void ClipChainOf(const Element& node, std::vector<ClipStep>& out) {
  out.clear();
  // Up the containing blocks: an in-flow node's is its parent; an absolute
  // one's the nearest positioned ancestor (the root without one); a fixed
  // one's the viewport, above every element.
  const Element* at = &node;
  while (at != nullptr) {
    const Element* block = at->Parent();
    if (block == nullptr) break;
    if (!at->IsText() && at->Style().Is(P::Position, "fixed")) break;
    // Static ancestors are passed over, so a scroller among them neither clips nor moves this
    // node.
    if (!at->IsText() && at->Style().Is(P::Position, "absolute")) {
      while (block->Parent() != nullptr && block->Style().Is(P::Position, "static")) block = block->Parent();
    }
    out.push_back({block, ClipsContent(*block), HasScrollableOverflow(*block)});
    at = block;
  }
  const ClipValue clip = ClipOf(node);
  if (clip.mode == ClipMode::None) {
    // The steps stay in the list with their scroll flag; only their clipping is switched off.
    for (ClipStep& step : out) step.clips = false;
  } else if (clip.mode == ClipMode::Skip) {
    // The list still runs from the nearest block outwards, so this must precede the reversal. Only
    // clipping steps use up the count: with yes, no, yes, yes and a skip of 2, the last one still
    // clips.
    int skip = clip.skip;
    for (ClipStep& step : out) {
      if (skip == 0) break;
      if (step.clips) {
        step.clips = false;
        --skip;
      }
    }
  }
  // Outermost first, the order in which offsets add up.
  for (size_t i = 0, j = out.size(); i + 1 < j; ++i, --j) std::swap(out[i], out[j - 1]);
}

}  // namespace qx::rml
