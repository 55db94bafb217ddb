/*
 * Splits a requested rectangle into nine textured pieces and draws them in array order.
 * AtlasBorderBoxPieces does the geometry without drawing anything, and DrawAtlasBorderBox passes
 * each piece on to the image helper. Corners keep their cell size, while the edges and the fill
 * are one cell stretched over the inner size.
 */
#include "ui/menupanels/AtlasBorderBox.h"

#include <algorithm>

#include "ui/kit/ImageHelpers.h"

namespace qx::ui::menupanels {

namespace {

constexpr float kAtlasCell = 8.0f;
constexpr float kAtlasRow = 71.0f;

// Whole cells that cover the length, never fewer than the two border cells.
int AtlasCellsCovering(float length) {
  // A length of 20 gives 2 by truncation, and since 20 is more than 16 it becomes 3; a length of
  // exactly 16 stays at 2.
  int cells = static_cast<int>(length / kAtlasCell);
  if (length > static_cast<float>(cells) * kAtlasCell) ++cells;
  return std::max(cells, 2);
}

}  // namespace

std::array<AtlasPiece, 9> AtlasBorderBoxPieces(float x, float y, float width, float height) {
  const int columns = AtlasCellsCovering(width);
  const int rows = AtlasCellsCovering(height);
  // The excess of the rounded size is split between both sides. A width of 100 needs 13 columns,
  // or 104 pixels, so the box starts 2 pixels left of x, with an inner width of 88.
  const float left = x + (width - static_cast<float>(columns) * kAtlasCell) / 2.0f;
  const float top = y + (height - static_cast<float>(rows) * kAtlasCell) / 2.0f;
  // The minimum of two cells keeps this from going below 0; at two cells the inner size is 0 and
  // the corners meet.
  const float innerW = static_cast<float>(columns - 2) * kAtlasCell;
  const float innerH = static_cast<float>(rows - 2) * kAtlasCell;
  const float rightX = left + kAtlasCell + innerW;
  const float bottomY = top + kAtlasCell + innerH;
  const float c = kAtlasCell;
  auto cell = [](float sourceX, float w) { return AtlasPiece{0, 0, 0, 0, sourceX, kAtlasRow, w, kAtlasCell}; };
  auto at = [](AtlasPiece p, float px, float py, float pw, float ph) {
    p.x = px;
    p.y = py;
    p.w = pw;
    p.h = ph;
    return p;
  };
  return {
      at(cell(880, c), left, top, c, c),                 // top-left corner
      at(cell(910, c), left, bottomY, c, c),             // bottom-left corner
      at(cell(940, c), left, top + c, c, innerH),        // left edge
      at(cell(920, c), rightX, top + c, c, innerH),      // right edge
      at(cell(860, c), rightX, top, c, c),               // top-right corner
      at(cell(900, c), rightX, bottomY, c, c),           // bottom-right corner
      at(cell(870, c), left + c, top, innerW, c),        // top edge
      at(cell(890, c), left + c, bottomY, innerW, c),    // bottom edge
      at(cell(930, 9), left + c, top + c, innerW, innerH),  // fill
  };
}

void DrawAtlasBorderBox(int32_t texture, float x, float y, float width, float height) {
  for (const AtlasPiece& p : AtlasBorderBoxPieces(x, y, width, height))
    RenderImageScaledPixels(texture, p.x, p.y, p.w, p.h, p.su, p.sv, p.sw, p.sh);
}

}  // namespace qx::ui::menupanels
