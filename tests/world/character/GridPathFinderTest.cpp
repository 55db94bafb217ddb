#include "world/character/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "world/character/BTree.h"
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

TEST(BTreeTest, EqualKeysLeaveInTheOrderTheyCameAndRemovalKeepsTheOrder) {
  CBTree<int, int> tree;
  const std::pair<int, int> inserts[] = {{1, 5}, {2, 3}, {3, 5}, {4, 8}, {5, 3}, {6, 5}, {7, 1}, {8, 8}};
  std::vector<CBTreeNode<int, int>*> nodes;
  for (const auto& [value, key] : inserts) nodes.push_back(tree.Insert(value, key));
  EXPECT_EQ(tree.GetCount(), 8);
  // A node with two children (the root, value 1) leaves from the middle first.
  EXPECT_EQ(tree.RemoveNode(nodes[0]), 1);
  std::vector<int> order;
  while (tree.GetCount() > 0) order.push_back(tree.RemoveNode(tree.Leftmost()));
  EXPECT_EQ(order, (std::vector<int>{7, 2, 5, 3, 6, 4, 8}));
  EXPECT_EQ(tree.Leftmost(), nullptr);

  tree.Insert(9, 2);
  tree.Clear();
  EXPECT_EQ(tree.GetCount(), 0);
  EXPECT_EQ(tree.Leftmost(), nullptr);
}

std::vector<uint16_t> AttributeSnapshot() {
  return {Terrain().TerrainAttributes.begin(), Terrain().TerrainAttributes.end()};
}

TEST_F(GridPathFinderTest, EqualKeysAndEqualCostsKeepTheNeighbourOrder) {
  // Walks of equal cost 17 lead to (13, 11). (11, 9) and (12, 10) share key
  // 11 and the earlier opened (11, 9) goes first; (12, 10) then takes its
  // cheapest closed neighbour (11, 10) and opens the goal, which closes
  // through (12, 10) as the first of its closed neighbours.
  ASSERT_TRUE(finder_.FindPath(10, 10, 13, 11, path_, 0.0f, 2));
  EXPECT_EQ(Stored(path_), (Cells{{10, 10}, {11, 10}, {12, 10}, {13, 11}}));
}

TEST_F(GridPathFinderTest, NoSearchChangesTheAttributeGrid) {
  for (int y = 5; y <= 15; ++y) SetCell(12, y, kTerrainWall);
  SetCell(30, 30, kTerrainWall);
  SetCell(20, 20, kTerrainCharacter);
  const std::vector<uint16_t> before = AttributeSnapshot();

  // The event rule lets the walk end on the walled goal cell, for this search only.
  finder_.SetGoalClearTest([] { return true; });
  ASSERT_TRUE(finder_.FindPath(25, 30, 30, 30, path_, 0.0f, 2));
  EXPECT_EQ(Stored(path_).back(), std::make_pair(30, 30));
  finder_.SetGoalClearTest(nullptr);
  ASSERT_TRUE(finder_.FindPath(25, 30, 30, 30, path_, 0.0f, 2));
  EXPECT_NE(Stored(path_).back(), std::make_pair(30, 30)) << "without the rule the wall is no goal";

  finder_.FindPath(10, 10, 14, 10, path_, 0.0f, 2);
  finder_.FindPath(15, 20, 20, 20, path_, 0.0f, 2);
  finder_.FindPath(10, 10, 40, 40, path_, 2.5f, 2);
  EXPECT_TRUE(AttributeSnapshot() == before);
}

TEST_F(GridPathFinderTest, GoalDiscCellsPastTheRowEdgeAreNoGoals) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  // The disc around (255, 100) reaches column 256, which is not column 0 of
  // the next row: the walk from (1, 100) must head east, not step west.
  const bool found = finder_.FindPath(1, 100, 255, 100, path_, 1.5f, 2);
  ClientLogClose();
  ASSERT_TRUE(found);
  EXPECT_GT(Stored(path_).back().first, 1);
  const std::string log = folder.ReadText("QxError.log");
  for (const char* line : {"Error Path : 25600 ", "Error Path : 25856 ", "Error Path : 26112 "})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(GridPathFinderTest, TheRelaxedPassRunsOnlyAfterTheStrictOneFails) {
  // Strict: a reachable goal behind a long wall is found whole, well past
  // the relaxed pass's 50 expansions.
  for (int y = 12; y <= 28; ++y) SetCell(20, y, kTerrainWall);
  ASSERT_TRUE(finder_.FindPath(18, 20, 22, 20, path_, 0.0f, 2));
  ExpectConnectedWalk(Stored(path_), kTerrainWall);
  EXPECT_EQ(path_.Count, 15) << "the way round the wall is longer than 15 cells";
  EXPECT_EQ(Stored(path_).front(), std::make_pair(18, 20));

  // A blocked goal fails the strict pass; the relaxed pass walks toward it
  // as far as its 50 expansions reach.
  SetCell(22, 20, kTerrainWall);
  ASSERT_TRUE(finder_.FindPath(18, 20, 22, 20, path_, 0.0f, 2));
  const Cells relaxed = Stored(path_);
  ExpectConnectedWalk(relaxed, kTerrainWall);
  EXPECT_LT(relaxed.back().first, 20) << "50 expansions do not get round a 17-cell wall";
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

TEST_F(WorldPathWalkTest, TheWalkerSnapsLargeTurnsAndHalvesSmallOnesPerTick) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.Path.Count = 3;
  for (int i = 0; i < 3; ++i) {
    c.Path.X[i] = static_cast<uint8_t>(10 + i);
    c.Path.Y[i] = 10;
  }
  c.Path.Step = 0;
  c.Path.SubStep = 0;
  Frame(40);  // tick factor 1
  c.Object.Angle[2] = 0.0f;
  EXPECT_FALSE(FollowPath(c, true));
  EXPECT_EQ(c.PositionX, 11) << "the character's cell is the next path cell";
  const float aim = c.Object.Angle[2];
  EXPECT_NEAR(aim, 90.0f, 2.0f) << "a turn of 45 degrees or more is taken at once";

  c.Object.Angle[2] = aim - 10.0f;
  FollowPath(c, true);
  EXPECT_NEAR(c.Object.Angle[2], aim - 5.0f, 0.01f) << "half the gap in one 40 ms frame";
  Frame(80);  // tick factor 2
  c.Object.Angle[2] = aim - 10.0f;
  FollowPath(c, true);
  EXPECT_NEAR(c.Object.Angle[2], aim - 2.5f, 0.01f) << "three quarters in two ticks";

  c.Object.Angle[2] = aim - 10.0f;
  FollowPath(c, false);
  EXPECT_EQ(c.Object.Angle[2], aim - 10.0f) << "no turn without the flag";
}

TEST_F(WorldPathWalkTest, TheWalkerEndsOnTheLastCellOnlyOnce) {
  CHARACTER& c = Monster(1, 777, 10, 10);
  c.Path.Count = 2;
  c.Path.X[0] = 10;
  c.Path.Y[0] = 10;
  c.Path.X[1] = 11;
  c.Path.Y[1] = 10;
  c.Path.Step = 0;
  c.Path.SubStep = 3;
  c.Object.Position[0] = 1150.0f;
  c.Object.Position[1] = 1050.0f;
  Frame(40);
  EXPECT_TRUE(FollowPath(c, true));
  EXPECT_EQ(c.Path.Step, 1);
  EXPECT_EQ(c.PositionX, 11);
  EXPECT_FALSE(FollowPath(c, true)) << "the cursor stands on the last cell";
}

}  // namespace grid_path_finder_test
}  // namespace qx::world
