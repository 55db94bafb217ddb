// The text tooltip renderer: the lines of the tooltip line store in up to
// three boxes side by side (the main box and the left and right boxes the
// builders ask for), kept on the screen, each on a dark background, every
// line in the colour of its code, with the highlighted line on dark blue, a
// green tail and the pop-in of a tooltip that appears. Registered as the
// renderer of RenderTooltipText.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/HelpWindow.h"

namespace qx::ui {

struct TooltipRgb {
  uint8_t r = 255, g = 255, b = 255;
};
// The colour of a code 0..21 or of a packed colour code; white for any other code.
TooltipRgb TooltipColor(int colorCode);

// What a palette code asks of a line: its text colour and, for some codes
// of the classic palette, a text background.
struct TooltipPaletteColor {
  TooltipRgb text;
  bool hasBackground = false;
  TooltipRgb background;
};
// The classic palette, or the new-style one when newStyle is set.
TooltipPaletteColor TooltipPaletteEntry(int colorCode, bool newStyle);
// Whether the tooltips use the new-style palette (off until switched on).
void SetTooltipNewStyle(bool on);
bool TooltipNewStyle();

// Whether a line starts with a rarity tag ("[" + one of the six rarity names
// in the player's language + "]"): the tag's length and the rarity's colour.
bool ParseRarityPrefix(const std::string& text, size_t& tagLength, TooltipRgb& color);

// The tail of a tail line.
inline constexpr TooltipRgb kTooltipTailColor{90, 230, 120};
// The background of the highlighted line and its alpha.
inline constexpr TooltipRgb kTooltipHighlightColor{14, 24, 76};
inline constexpr int kTooltipHighlightAlpha = 235;

// The height in window pixels of one character of the tooltip font.
int TooltipFontHeightPixels(const char* sample);
// The step of a full line in UI units (a "\n" line takes half).
float TooltipLineStep(int fontHeightPixels);

// Draws the lines as the request asks and takes the store's one-shot requests.
void DrawTooltipBoxes(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines);
// The lines centred on x below y with their backgrounds.
void DrawTooltipText(int x, int y, const std::vector<TooltipLine>& lines, int alignment);

}  // namespace qx::ui
