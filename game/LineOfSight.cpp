/*
 * Walks the terrain cells on a straight line between two points, both ends included, and reports
 * false at the first cell that blocks. The character under the pointer can lift the wall test for
 * the whole walk.
 */
#include "game/LineOfSight.h"

#include <cstdlib>

#include "game/HeroControl.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace line_of_sight_detail {

// The pointed character of these models is seen through every wall.
bool PointedSeenThroughWalls() {
  const world::CHARACTER* pointed = world::GetCharacter(HeroControl().PointedCharacter);
  if (pointed == nullptr) return false;
  const int model = pointed->Object.Type;
  return model == 960 || model == 961 || model == 963 || model == 964;
}

bool Blocks(int x, int y, bool strict, bool throughWalls) {
  // Must come before the lookup, as the index is only valid inside the map.
  if (x < 0 || y < 0 || x >= world::kTerrainSize || y >= world::kTerrainSize) return true;
  const uint16_t attribute = world::Terrain().TerrainAttributes[static_cast<size_t>(world::GetTerrainIndex(x, y))];
  // Tested first, so in strict mode this bit blocks even when walls are seen through.
  if (strict && (attribute & 0x08) != 0) return true;
  // A value of 3 passes and 4 blocks, but 0x24 passes because a bit of 0xE0 is set.
  return !throughWalls && attribute > 3 && (attribute & 0xE0) == 0;
}

}  // namespace line_of_sight_detail

bool IsLineOfSightClear(int x1, int y1, int x2, int y2, bool strict) {
  using namespace line_of_sight_detail;
  const bool throughWalls = PointedSeenThroughWalls();
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int x = x1;
  int y = y1;
  if (dx >= dy) {
    // From (0,0) to (4,2) the error starts at 2 and the cells are (0,0), (1,0), (2,1), (3,1),
    // (4,2). Equal points test one cell.
    int error = dx / 2;
    for (int i = 0; i <= dx; ++i) {
      if (Blocks(x, y, strict, throughWalls)) return false;
      x += sx;
      error -= dy;
      if (error < 0) {
        y += sy;
        error += dx;
      }
    }
  } else {
    // The same walk with the axes swapped, so steep lines skip no row.
    int error = dy / 2;
    for (int i = 0; i <= dy; ++i) {
      if (Blocks(x, y, strict, throughWalls)) return false;
      y += sy;
      error -= dx;
      if (error < 0) {
        x += sx;
        error += dy;
      }
    }
  }
  return true;
}

}  // namespace qx::game
