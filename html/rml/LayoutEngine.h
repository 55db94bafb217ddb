// Lays out a styled element tree: block boxes, inline text with wrapping
// (white-space normal, nowrap, pre, pre-wrap, pre-line), inline-blocks,
// flex containers, relative, absolute and fixed positioning, box-sizing,
// min/max sizes and shrink-to-fit widths. Results go to each element's
// LayoutBox in document pixels.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "html/rml/ComputedStyle.h"
#include "html/rml/LayoutBox.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {

class LayoutEngine {
 public:
  LayoutEngine(FontMetrics& fonts, const LengthContext& context) : fonts_(fonts), context_(context) {}

  // Lays out root (its styles must be current) in a viewport of the size.
  void Layout(Element& root, float viewportWidth, float viewportHeight);

  // The line height of a style in pixels.
  float LineHeightOf(const ComputedStyle& style) const;

 private:
  struct PendingAbsolute {
    Element* element;
    float staticX, staticY;
  };
  struct PositionedFrame {
    Element* container;
    std::vector<PendingAbsolute> pending;
  };

  friend class InlineFormatter;

  void ComputeEdges(Element& e, float containingWidth);
  // Lays out a block-level box whose margin box starts at (x, y); returns
  // the margin box height. Percentages resolve against the containing
  // size; shrink makes an auto width shrink to fit the room (fitWidth when
  // >= 0, else the containing width); a forced size (border box, >= 0)
  // overrides the element's own.
  float LayoutBlock(Element& e, float x, float y, float containingWidth, float containingHeight, bool shrink,
                    float forcedWidth = -1, float forcedHeight = -1, float fitWidth = -1);
  // Lays the children in the content box; returns the content height.
  float LayoutChildren(Element& e, float x, float y, float width, float height);
  // Lays out a flex container's items; returns its content height.
  float LayoutFlex(Element& e, float contentWidth, float specifiedHeight);
  // Border box plus margins of e when it sizes to its content.
  float IntrinsicWidth(Element& e, bool maxContent);
  float ContentIntrinsicWidth(Element& e, bool maxContent);
  void RecordAbsolute(Element& e, float staticX, float staticY);
  void LayoutAbsolute(Element& e, const PendingAbsolute& pending, const Element& container);
  void FinishPositionedFrame();
  void MeasureOverflow(Element& e);
  // The thickness of the axis's bar of a scroll container, 0 for others.
  float LayoutScrollbarThickness(const Element& e, bool vertical) const;
  void HideSubtree(Element& e);
  void ShiftSubtree(Element& e, float dx, float dy);
  void ApplyRelativeOffset(Element& e, float containingWidth, float containingHeight);
  void ResolveWidthAndMargins(Element& e, float containingWidth, bool shrink, float forcedWidth, float fitWidth,
                              float& contentWidth);
  float ClampWidth(const Element& e, float contentWidth, float containingWidth) const;
  float ClampHeight(const Element& e, float contentHeight, float containingHeight) const;
  float HorizontalFrame(const LayoutBox& box) const;
  float VerticalFrame(const LayoutBox& box) const;

  FontMetrics& fonts_;
  LengthContext context_;
  float viewportWidth_ = 0, viewportHeight_ = 0;
  std::vector<PositionedFrame> frames_;
  int measureDepth_ = 0;
  // Extra passes that scroll bars of overflowing boxes cost this layout.
  static constexpr int kMaxBarRelayouts = 64;
  int barRelayouts_ = 0;
  // Scroll positions the boxes held when the layout began.
  std::unordered_map<const Element*, std::pair<float, float>> scrolls_;
};

// The display keyword of an element; text nodes are inline.
const std::string& DisplayOf(const Element& e);
bool IsOutOfFlow(const Element& e);

}  // namespace qx::rml
