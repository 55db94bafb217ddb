// The wall test between two cells of the terrain: a Bresenham walk along the
// larger axis, both ends included.
#pragma once

namespace qx::game {

// True when no cell on the line blocks: a cell blocks when its attribute is
// above 3 and has none of the bits 0xE0 (unless the pointed character is one
// of the models the walls never hide), and, with strict, when it has bit 0x08.
// Cells outside the terrain block.
bool IsLineOfSightClear(int x1, int y1, int x2, int y2, bool strict);

}  // namespace qx::game
