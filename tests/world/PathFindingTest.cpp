// The whole-map path search on attribute-grid fixtures: refusals, the
// waypoints of a found route, diagonal steps between blocked cells and the
// grid's edges.
#include "world/PathFinding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestCaseName.h"
#include "world/TerrainGrid.h"

namespace qx::world {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The value replaces the cell's whole attribute rather than adding a bit to it, so a blocked cell
// carries just the bits passed here.
void Block(int x, int y, uint16_t bits = 0x04) {
  Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(x, y))] = bits;
}

struct PathCase {
  std::string name;
  std::vector<std::pair<int, int>> walls;  // cells with bit 0x04
  int sx, sy, gx, gy;
  int found;
  Cells path;
};

class PathFindingTest : public ::testing::TestWithParam<PathCase> {
 protected:
  // The terrain grid is shared by every test in the program, so it is reset on both sides of a
  // case; walls left behind would change later routes.
  PathFindingTest() { ResetTerrainGrid(); }
  ~PathFindingTest() override { ResetTerrainGrid(); }
};

TEST_P(PathFindingTest, FindsTheRouteAndItsWaypoints) {
  const PathCase& c = GetParam();
  for (const auto& [x, y] : c.walls) Block(x, y);
  CPathFinding search;
  // With this stale waypoint in place, the cases that expect an empty path also prove that a
  // refused search clears the old route.
  search.Path() = {{99, 99}};  // what an earlier search left
  EXPECT_EQ(search.FindPath(c.sx, c.sy, c.gx, c.gy), c.found);
  EXPECT_EQ(Cells(search.Path().begin(), search.Path().end()), c.path);
}

// Gives the eight neighbours and leaves the centre free, so GoalWalledIn is refused because no
// route reaches the goal, not because the goal itself is blocked.
std::vector<std::pair<int, int>> Ring(int cx, int cy) {
  std::vector<std::pair<int, int>> cells;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) cells.push_back({cx + dx, cy + dy});
  return cells;
}

// The path keeps the start, every seventh step and the goal. Fifteen cells are fourteen steps, so
// the goal at 14 is itself a seventh step; with sixteen cells, 15 is added after it. A diagonal
// step is allowed even when both cells beside it are blocked.
INSTANTIATE_TEST_SUITE_P(
    Grids, PathFindingTest,
    ::testing::Values(
        PathCase{"StartIsGoal", {}, 40, 40, 40, 40, 1, {{40, 40}}},
        PathCase{"FifteenCells", {}, 0, 5, 14, 5, 1, {{0, 5}, {7, 5}, {14, 5}}},
        PathCase{"SixteenCells", {}, 0, 5, 15, 5, 1, {{0, 5}, {7, 5}, {14, 5}, {15, 5}}},
        PathCase{"DiagonalBetweenBlockedSides", {{11, 10}, {10, 11}}, 10, 10, 11, 11, 1, {{10, 10}, {11, 11}}},
        // Nine cells round the wall's end at (5, 4); seven steps on stands (6, 1).
        PathCase{"RoundAWall", {{5, 0}, {5, 1}, {5, 2}, {5, 3}}, 3, 0, 7, 0, 1, {{3, 0}, {6, 1}, {7, 0}}},
        PathCase{"FromTheCorner", {}, 0, 0, 3, 0, 1, {{0, 0}, {3, 0}}},
        PathCase{"GoalWalledIn", Ring(100, 100), 90, 100, 100, 100, 0, {}},
        PathCase{"GoalBlocked", {{20, 20}}, 10, 10, 20, 20, 0, {}},
        PathCase{"StartBlocked", {{10, 10}}, 10, 10, 20, 20, 0, {}},
        PathCase{"GoalOutside", {}, 10, 10, 256, 20, 0, {}},
        PathCase{"StartOutside", {}, -1, 10, 20, 20, 0, {}}),
    qx::test::CaseName());

TEST(PathFindingRules, BitEightBlocksTooAndSearchesAreIndependent) {
  ResetTerrainGrid();
  Block(30, 30, 0x08);
  CPathFinding search;
  EXPECT_EQ(search.FindPath(20, 30, 30, 30), 0);
  // The cell just before the blocked one is still a valid goal, so the refusal above came from
  // cell (30, 30) alone.
  EXPECT_EQ(search.FindPath(20, 30, 29, 30), 1);
  EXPECT_EQ(search.Path().back(), std::make_pair(29, 30));
  EXPECT_EQ(search.FindPath(20, 30, 22, 30), 1) << "a second search starts afresh";
  // The ten-cell route before this one passed (27, 30) on its seventh step; two waypoints here
  // show that nothing of it remains.
  EXPECT_EQ(Cells(search.Path().begin(), search.Path().end()), (Cells{{20, 30}, {22, 30}}));
  ResetTerrainGrid();
}

}  // namespace
}  // namespace qx::world
