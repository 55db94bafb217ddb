#include "world/PathFinding.h"

#include <cstddef>

#include "world/TerrainGrid.h"

namespace qx::world {

namespace {
constexpr uint16_t kLongPathBlocked = 0x04 | 0x08;
bool InLongPathGrid(int x, int y) { return x >= 0 && x < kTerrainSize && y >= 0 && y < kTerrainSize; }
bool LongPathBlocked(int x, int y) {
  return (Terrain().TerrainAttributes[static_cast<std::size_t>(y * kTerrainSize + x)] & kLongPathBlocked) != 0;
}
}  // namespace

bool CPathFinding::FindLongPath(int x1, int y1, int x2, int y2) {
  waypoints_.clear();
  if (!InLongPathGrid(x1, y1) || !InLongPathGrid(x2, y2) || LongPathBlocked(x1, y1) || LongPathBlocked(x2, y2)) return false;
  if (x1 == x2 && y1 == y2) {
    waypoints_.push_back({x1, y1});
    return true;
  }
  return false;
}

}  // namespace qx::world
