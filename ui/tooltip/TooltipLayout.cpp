/*
 * Turns measured lines into box rectangles in one pass over the lines and one over the boxes. The
 * first sorts each line into a box and gathers widths and heights; the second pads and places each
 * used box on its own. Only then are the side boxes set against the main one, because their places
 * follow from its left edge and height.
 */
#include "ui/tooltip/TooltipLayout.h"

#include <algorithm>

namespace qx::ui {

namespace {

constexpr int kBoxPaddingHeight = 4;

bool HasLeftRange(const TooltipRequests& r) { return r.leftFirst >= 0 && r.leftEnd - r.leftFirst >= 1; }
bool HasRightRange(const TooltipRequests& r) { return r.rightFirst > 0 && r.rightEnd > 0; }

// The left box gives way when the two ranges overlap.
bool UsesLeftRange(const TooltipRequests& r) {
  if (!HasLeftRange(r)) return false;
  return !(HasRightRange(r) && r.leftEnd > r.rightFirst && r.leftFirst < r.rightEnd);
}

}  // namespace

int TooltipBoxOfLine(int line, const TooltipRequests& requests) {
  if (UsesLeftRange(requests) && line >= requests.leftFirst && line < requests.leftEnd) return kTooltipLeftBox;
  if (HasRightRange(requests) && line >= requests.rightFirst && line < requests.rightEnd) return kTooltipRightBox;
  return kTooltipMainBox;
}

void TooltipItemModelArea(int cellsWide, int cellsHigh, float scaleX, float scaleY, int& width, int& height) {
  // The height alone picks the cell size: 2 by 1 cells give 80 by 40 at scale 1, 2 by 3 give 60 by
  // 90.
  const float cell = cellsHigh <= 1 ? 40.0f : 30.0f;
  width = static_cast<int>(static_cast<float>(cellsWide) * cell * scaleX);
  height = static_cast<int>(static_cast<float>(cellsHigh) * cell * scaleY);
}

TooltipLayout LayoutTooltip(const std::vector<TooltipLineSize>& lines, const TooltipRequests& requests,
                            const TooltipLayoutInput& input) {
  TooltipLayout layout;
  if (lines.empty()) return layout;
  std::array<float, 3> heights{};
  for (size_t i = 0; i < lines.size(); ++i) {
    const int box = TooltipBoxOfLine(static_cast<int>(i), requests);
    layout.boxOfLine.push_back(box);
    TooltipBox& b = layout.boxes[static_cast<size_t>(box)];
    b.used = true;
    b.width = std::max(b.width, lines[i].width);
    const float height = static_cast<float>(lines[i].height) * (lines[i].half ? 0.5f : 1.0f);
    heights[static_cast<size_t>(box)] += height * input.spacing;
  }
  // The main box is always there: it holds the anchor, and the item model
  // stands above its lines.
  layout.boxes[kTooltipMainBox].used = true;
  heights[kTooltipMainBox] += static_cast<float>(input.modelAreaHeight);
  layout.boxes[kTooltipMainBox].width = std::max(layout.boxes[kTooltipMainBox].width, input.modelAreaWidth);
  const int screenWidth = static_cast<int>(input.screenWidth);
  for (size_t i = 0; i < layout.boxes.size(); ++i) {
    TooltipBox& b = layout.boxes[i];
    if (!b.used) continue;
    b.height = static_cast<int>(heights[i]);
    if (input.halfWidth > 0) b.width = 2 * input.halfWidth;
    b.width += kTooltipBoxPadding;
    b.height += kBoxPaddingHeight;
    b.left = static_cast<int>(static_cast<float>(input.x) * input.scaleX - static_cast<float>(b.width) / 2.0f);
    if (b.left < 0) b.left = kTooltipLeftMargin;
    if (b.left + b.width > screenWidth) b.left = screenWidth - b.width - 1;
  }
  TooltipBox& main = layout.boxes[kTooltipMainBox];
  TooltipBox& left = layout.boxes[kTooltipLeftBox];
  TooltipBox& right = layout.boxes[kTooltipRightBox];
  if (right.used) {
    main.height = right.height = std::max(main.height, right.height);
    if (main.left + main.width + right.width > screenWidth)
      main.left = screenWidth - (right.width + main.width + kTooltipBoxGap);
    right.left = main.left + main.width + kTooltipBoxGap;
  }
  if (left.used) {
    left.left = main.left - left.width - kTooltipBoxGap;
    if (left.left < kTooltipLeftMargin) {
      // With main.left at 100 and a left box 150 wide, left.left is -56 and the shortfall 60: the
      // boxes then start at 4 and 160, with the gap of 6 intact.
      const int shortfall = kTooltipLeftMargin - left.left;
      left.left = kTooltipLeftMargin;
      main.left += shortfall;
      right.left += shortfall;
    }
  }
  // Vertical: one UI unit from the top at least, and never into the bottom strip.
  const int oneUnit = static_cast<int>(input.scaleY);
  const int limit = static_cast<int>(input.screenHeight - kTooltipBottomStrip * input.scaleY);
  int top = static_cast<int>(static_cast<float>(input.y) * input.scaleY);
  if (input.placement == kTooltipPlaceAbove) top -= main.height;
  if (top < 1) top = oneUnit;
  if (top + main.height > limit) top = limit - main.height;
  main.top = top;
  right.top = top;
  if (left.used) {
    left.top = top;
    // The left box keeps its own height, so it needs its own check; the right one was given the
    // main box's height.
    if (left.top + left.height > limit) left.top = limit - left.height;
    if (left.top < 1) left.top = oneUnit;
  }
  return layout;
}

}  // namespace qx::ui
