#include "world/character/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/character/CharacterFrameFixture.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterPass.h"
#include "world/character/WorldCharacterServices.h"

namespace qx::world {
namespace grid_path_finder_test {

using Cells = std::vector<std::pair<int, int>>;

void SetCell(int x, int y, uint16_t attribute) { Terrain().TerrainAttributes[GetTerrainIndexWrapped(x, y)] = attribute; }

Cells Stored(const CharacterPath& path) {
  Cells cells;
  for (int i = 0; i < path.Count; ++i) cells.push_back({path.X[i], path.Y[i]});
  return cells;
}

// Each stored cell is one king's move from the one before it and none is blocked.
void ExpectConnectedWalk(const Cells& cells, uint16_t blocking) {
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(Terrain().TerrainAttributes[GetTerrainIndexWrapped(cells[i].first, cells[i].second)] & blocking, 0)
        << "cell " << i;
    if (i == 0) continue;
    EXPECT_LE(std::abs(cells[i].first - cells[i - 1].first), 1) << "step " << i;
    EXPECT_LE(std::abs(cells[i].second - cells[i - 1].second), 1) << "step " << i;
  }
}

class GridPathFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTerrainGrid();
    finder_.Init();
  }
  void TearDown() override { ResetTerrainGrid(); }

  CGridPathFinder finder_;
  CharacterPath path_;
};

TEST_F(GridPathFinderTest, OpenGroundGivesTheStraightWalkStartFirst) {
  ASSERT_TRUE(finder_.FindPath(10, 10, 14, 10, path_, 0.0f, 2));
  EXPECT_EQ(Stored(path_), (Cells{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}));
  EXPECT_EQ(path_.Step, 0);
  EXPECT_EQ(path_.SubStep, 0);

  ASSERT_TRUE(finder_.FindPath(10, 10, 13, 13, path_, 0.0f, 2));
  EXPECT_EQ(Stored(path_), (Cells{{10, 10}, {11, 11}, {12, 12}, {13, 13}})) << "diagonals cost 7 against two straights' 10";
}

TEST_F(GridPathFinderTest, RequestsWithoutAWalkLeaveTheRecordAsItWas) {
  path_.Count = 3;
  path_.X[0] = 99;
  struct Case {
    const char* what;
    int sx, sy, gx, gy;
  };
  const Case cases[] = {
      {"start equal to goal", 20, 20, 20, 20},
      {"start in column 0", 0, 20, 5, 20},
      {"start in row 0", 20, 0, 20, 5},
      {"goal outside the grid", 20, 20, 20, 300},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(finder_.FindPath(c.sx, c.sy, c.gx, c.gy, path_, 0.0f, 2)) << c.what;
    EXPECT_EQ(path_.Count, 3) << c.what;
    EXPECT_EQ(path_.X[0], 99) << c.what;
  }
}

TEST_F(GridPathFinderTest, WalksAroundAWallAndLongWalksKeepTheirFirstFifteenCells) {
  for (int y = 5; y <= 15; ++y) SetCell(12, y, kTerrainWall);
  ASSERT_TRUE(finder_.FindPath(10, 10, 14, 10, path_, 0.0f, 2));
  const Cells around = Stored(path_);
  ExpectConnectedWalk(around, kTerrainWall);
  EXPECT_EQ(around.front(), std::make_pair(10, 10));
  EXPECT_EQ(around.back(), std::make_pair(14, 10));

  ResetTerrainGrid();
  ASSERT_TRUE(finder_.FindPath(10, 30, 30, 30, path_, 0.0f, 2));
  EXPECT_EQ(path_.Count, 15) << "a walk of 21 cells is cut";
  EXPECT_EQ(Stored(path_).back(), std::make_pair(24, 30));
}

TEST_F(GridPathFinderTest, GoalRulesOfTheStrictAndTheRelaxedPass) {
  // A character on the goal blocks it under threshold 2: the relaxed pass
  // walks to the reached cell nearest to it.
  SetCell(15, 10, kTerrainCharacter);
  ASSERT_TRUE(finder_.FindPath(10, 10, 15, 10, path_, 0.0f, 2));
  const Cells nearest = Stored(path_);
  ExpectConnectedWalk(nearest, kTerrainCharacter);
  EXPECT_EQ(std::max(std::abs(nearest.back().first - 15), std::abs(nearest.back().second - 10)), 1);

  // Bit 0x20 exempts a goal from the strict test and is no obstacle itself.
  SetCell(15, 10, 0x21);
  ASSERT_TRUE(finder_.FindPath(10, 10, 15, 10, path_, 0.0f, 2));
  EXPECT_EQ(Stored(path_).back(), std::make_pair(15, 10));

  // Walled in completely: no pass finds a way out of the start cell.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) SetCell(40 + dx, 40 + dy, kTerrainWall);
  EXPECT_FALSE(finder_.FindPath(40, 40, 50, 40, path_, 0.0f, 2));
}

TEST_F(GridPathFinderTest, AGoalRadiusEndsTheWalkInsideTheDisc) {
  // Radius 1.5 marks the whole 3 x 3 block: the walk stops at its near corner.
  ASSERT_TRUE(finder_.FindPath(10, 10, 15, 15, path_, 1.5f, 2));
  EXPECT_EQ(Stored(path_).back(), std::make_pair(14, 14));
  // Radius 1 marks the diamond only: the corner cell is no goal and the walk
  // goes on to the centre, while a straight approach stops one cell short.
  ASSERT_TRUE(finder_.FindPath(10, 10, 15, 15, path_, 1.0f, 2));
  EXPECT_EQ(Stored(path_).back(), std::make_pair(15, 15));
  ASSERT_TRUE(finder_.FindPath(10, 15, 15, 15, path_, 1.0f, 2));
  EXPECT_EQ(Stored(path_).back(), std::make_pair(14, 15));
}

// Monsters walking with the world's own path finder and walker.
class WorldPathWalkTest : public test::CharacterFrameTest {
 protected:
  void SetUp() override {
    CharacterFrameTest::SetUp();
    SetCharacterFrameServices(&real_);
    GetGridPathFinder().Init();
  }
  void TearDown() override {
    SetCharacterFrameServices(nullptr);
    CharacterFrameTest::TearDown();
  }
  // Frames of 40 ms until the walk ends; the cells the character stood on on the way.
  Cells WalkToEnd(CHARACTER& c, int limit = 400) {
    Cells visited;
    for (int i = 0; i < limit; ++i) {
      Frame(40);
      MoveCharacters();
      if (visited.empty() || visited.back() != std::make_pair(c.PositionX, c.PositionY))
        visited.push_back({c.PositionX, c.PositionY});
      if (c.Movement == 0 && c.PositionX == c.TargetX && c.PositionY == c.TargetY) return visited;
    }
    ADD_FAILURE() << "the walk did not end";
    return visited;
  }

  WorldCharacterFrameServices real_;
};

TEST_F(WorldPathWalkTest, AMonsterWalksToItsTargetCellAndStandsThere) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.TargetX = 14;
  c.TargetY = 12;
  const float startX = c.Object.Position[0];

  Frame(40);
  MoveCharacters();
  ASSERT_EQ(c.Movement, 1) << "the path is found";
  Frame(40);
  MoveCharacters();
  EXPECT_EQ(c.Object.CurrentAction, 2) << "walking";
  EXPECT_GT(c.Object.Position[0], startX) << "it turns toward its target and moves at once";

  const Cells visited = WalkToEnd(c);
  ExpectConnectedWalk(visited, kTerrainWall);
  EXPECT_EQ(c.Object.CurrentAction, 0) << "standing";
  EXPECT_NEAR(c.Object.Position[0], 1450.0f, 0.01f);
  EXPECT_NEAR(c.Object.Position[1], 1250.0f, 0.01f);
}

TEST_F(WorldPathWalkTest, AMonsterWalksAroundAWallNeverSteppingOnIt) {
  for (int y = 5; y <= 15; ++y) SetCell(12, y, kTerrainWall);
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.TargetX = 14;
  const Cells visited = WalkToEnd(c);
  ExpectConnectedWalk(visited, kTerrainWall);
  bool passedAnEnd = false;
  for (const auto& cell : visited) passedAnEnd = passedAnEnd || (cell.first == 12 && (cell.second < 5 || cell.second > 15));
  EXPECT_TRUE(passedAnEnd) << "it crosses the wall's column beyond one of its ends";
}

}  // namespace grid_path_finder_test
}  // namespace qx::world
