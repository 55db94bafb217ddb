// Where the boxes of a text tooltip go: each line's box (the main one, or a
// box left or right of it that a builder asked for), every box's size from
// its measured lines, and its place on the screen, centred on the anchor and
// kept inside the screen's edges and above the bottom HUD strip. Everything
// is in window pixels. Pure, so the layout is tested without drawing.
#pragma once

#include <array>
#include <vector>

#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {

enum TooltipBoxIndex { kTooltipMainBox = 0, kTooltipLeftBox = 1, kTooltipRightBox = 2 };

// The placement that puts the box above its anchor point.
inline constexpr int kTooltipPlaceAbove = 8;
// The gap between boxes and the margin the boxes keep from the left edge.
inline constexpr int kTooltipBoxGap = 6;
inline constexpr int kTooltipLeftMargin = 4;
// A box is this much wider than its widest line (window pixels), half of it
// at each side.
inline constexpr int kTooltipBoxPadding = 12;
// The strip at the bottom of the screen (UI units) a tooltip never covers.
inline constexpr float kTooltipBottomStrip = 58.0f;

struct TooltipLineSize {
  int width = 0, height = 0;  // window pixels
  bool half = false;          // a "\n" line takes half its height
};

struct TooltipLayoutInput {
  int x = 0, y = 0;  // UI units: the box is centred on x, its top (or bottom, placed above) at y
  int halfWidth = 0;  // pixels; above 0 every box is twice this wide
  int placement = 0;
  float scaleX = 1.0f, scaleY = 1.0f;
  float screenWidth = 1024.0f, screenHeight = 768.0f;
  float spacing = 1.1f;
  // The item model area at the top of the main box (pixels; 0 none).
  int modelAreaWidth = 0, modelAreaHeight = 0;
};

// The model area of an item of that many cells: 40 pixels a cell (30 for
// an item taller than one cell) in UI scale.
void TooltipItemModelArea(int cellsWide, int cellsHigh, float scaleX, float scaleY, int& width, int& height);

struct TooltipBox {
  bool used = false;
  int left = 0, top = 0, width = 0, height = 0;
};

struct TooltipLayout {
  std::array<TooltipBox, 3> boxes{};
  std::vector<int> boxOfLine;  // a TooltipBoxIndex per line
};

// The box line belongs to under the requests (ranges as TakeRequests gives them).
int TooltipBoxOfLine(int line, const TooltipRequests& requests);

TooltipLayout LayoutTooltip(const std::vector<TooltipLineSize>& lines, const TooltipRequests& requests,
                            const TooltipLayoutInput& input);

}  // namespace qx::ui
