// The season pass window's text drawing: packed colours and one call that
// draws a text in a kit font, colour and alignment, without a background.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::seasonpass {

inline constexpr int kSeasonAlignLeft = 1;
inline constexpr int kSeasonAlignCentre = 3;
inline constexpr int kSeasonAlignRight = 4;

// Opaque colour packed as the kit's 0xAABBGGRR.
constexpr uint32_t SeasonRgb(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
  return a << 24 | b << 16 | g << 8 | r;
}

// The text at (x, y) in a box `width` wide (0: its own width).
void SeasonText(const std::string& text, int x, int y, int width, uint32_t colour, int font, int alignment);

}  // namespace qx::ui::seasonpass
