// The dark box with a border of nine 8 x 8 cells of one atlas image (the
// name-plate picture) that frames the chat's command suggestions, the name
// plates and the tooltips. Sizes are window pixels; the box is rounded up to
// whole cells and centred on the requested one.
#pragma once

#include <array>
#include <cstdint>

namespace qx::ui::menupanels {

struct AtlasPiece {
  float x = 0, y = 0, w = 0, h = 0;  // window pixels
  float su = 0, sv = 0, sw = 0, sh = 0;  // source cell in texels
};

// The nine draws in their order: top-left, bottom-left, left edge, right
// edge, top-right, bottom-right, top edge, bottom edge, fill. A box smaller
// than two cells in a direction is drawn as two cells there (no negative
// inner size).
std::array<AtlasPiece, 9> AtlasBorderBoxPieces(float x, float y, float width, float height);

// Draws the box with the caller's blend and colour state.
void DrawAtlasBorderBox(int32_t texture, float x, float y, float width, float height);

}  // namespace qx::ui::menupanels
