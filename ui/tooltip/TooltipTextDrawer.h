// The text tooltip renderer: the tooltip lines as a dark box with each line
// in its colour code (bold lines in the bold font), a "\n" line at half
// height, table lines cell by cell over their background. Registered as the
// renderer of RenderTooltipText.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/HelpWindow.h"

namespace qx::ui {

struct TooltipRgb {
  uint8_t r = 255, g = 255, b = 255;
};
// The colour of a code 0..21 or of a packed colour code; white for any other code.
TooltipRgb TooltipColor(int colorCode);

// The height in window pixels of one character of the tooltip font.
int TooltipFontHeightPixels(const char* sample);
// The step of a full line in UI units (a "\n" line takes half).
float TooltipLineStep(int fontHeightPixels);

// Draws the lines at (x, y); alignment 3 centres the box on x.
void DrawTooltipText(int x, int y, const std::vector<TooltipLine>& lines, int alignment);

}  // namespace qx::ui
