// The HUD's font cache: one interface font per face, size, weight and height
// kind, created on first use and kept for the run. The size follows the
// vertical UI scale; faces the system does not have are asked for by the
// free face that stands in for them.
#pragma once

#include <string>

namespace qx::client {
struct UiFont;
}

namespace qx::ui::hud {

// The face asked of the font layer for a face the HUD names.
std::string HudStandInFace(const std::string& face);
// The pixel size after the vertical UI scale y: max(9, round(size y / 1.6))
// when 0 < y < 1.6, else the size.
int HudFontSize(int size, float uiScaleY);
// Null when no font could be made (the text then draws in the current font).
client::UiFont* GetHudFont(int size, bool bold, const char* face, int weight, bool negativeHeight);
// Deletes every cached font (tests).
void ClearHudFonts();

}  // namespace qx::ui::hud
