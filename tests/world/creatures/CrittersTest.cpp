/*
 * Steps the pool of ground and water creatures frame by frame and checks where they appear, how
 * they move and when they are dropped. Each test sets the world, the cell attributes or the
 * terrain layer first, then places a record near the hero or lets the pool spawn its own, and
 * advances the clock before every MoveCritters call. The pool is global, and the base fixture
 * empties it before and after each test.
 */
#include <gtest/gtest.h>

#include "tests/world/creatures/CreatureScene.h"
#include "world/TerrainHeight.h"

namespace qx::world {
namespace critters_test {

class CrittersTest : public testing::CreatureScene {
 protected:
  int Live(int type = -1) const { return LiveCount(CritterPool().data(), kCritterCount, type); }
  CreatureRecord& Place(int index, int type, float dx, float dy) {
    return PlaceNearHero(CritterPool()[static_cast<size_t>(index)], type, dx, dy, 0.0f);
  }
  // The clock moves first, so each MoveCritters call sees a fresh 40 ms frame, which counts as one
  // whole logic tick.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      MoveCritters();
    }
  }
};

TEST_F(CrittersTest, WorldsSpawnTheirCreaturesOnTheirCellsUpToTheirCount) {
  struct Case {
    const char* name;
    int world;
    uint16_t cells;
    int type;
    int most;
  } cases[] = {
      {"rats in world 1", 1, 0, 296, 3},
      {"no rats on cells of attribute 8", 1, 8, 296, 0},
      {"bugs in world 6", 6, 4, 297, 3},
      {"sand runners in world 8", 8, 0, 298, 10},
      {"no scorpions while the hero stands in a safe zone", 34, 1, 500, 0},
  };
  for (const Case& c : cases) {
    ClearCritters();
    SetWorld(c.world);
    SetCells(c.cells);
    int most = 0;
    for (int i = 0; i < 300; ++i) {
      Run(1);
      most = std::max(most, Live());
      // Equal counts mean that no creature of another type is live in this world.
      ASSERT_EQ(Live(), Live(c.type)) << c.name;
    }
    // Ten is a ceiling that 300 frames of random spawning need not reach, so this case asks for
    // more than three; the other counts must be met exactly.
    if (c.most == 10) EXPECT_GT(most, 3) << c.name;
    else EXPECT_EQ(most, c.most) << c.name;
  }
}

TEST_F(CrittersTest, AFishLeavingTheWaterTurnsBackAndTheSecondTurnInARowKillsIt) {
  SetWorld(0);
  // Water (tile 5) only under the hero's cell; the fish swims out of it.
  for (uint8_t& t : Terrain().TerrainLayer1) t = 0;
  // SubType counts the bad steps. A step without water raises it to 1, a step on water brings it
  // back to 0, and two dry steps in a row then end the fish.
  CreatureRecord& fish = Place(0, 298, 0.0f, 0.0f);
  fish.StepCounter = {100.0, 100.0};
  Frame();
  MoveCritters();
  ASSERT_TRUE(fish.Live);
  EXPECT_EQ(fish.SubType, 1);
  for (uint8_t& t : Terrain().TerrainLayer1) t = 5;
  Frame();
  MoveCritters();
  EXPECT_EQ(fish.SubType, 0) << "a good step lowers the count";
  for (uint8_t& t : Terrain().TerrainLayer1) t = 0;
  Frame();
  MoveCritters();
  Frame();
  MoveCritters();
  EXPECT_FALSE(fish.Live);
}

TEST_F(CrittersTest, ARestingRatStandsStillAndOutlastsTheDistanceUntilItRunsAgain) {
  SetWorld(1);
  CreatureRecord& rat = Place(0, 296, 1600.0f, 0.0f);
  // A negative counter keeps the rat at rest. At 1600 units from the hero it survives like this,
  // while the same rat with a counter of 50 is removed on its next step.
  rat.StepCounter = {-1.0, -1.0};
  rat.CurrentAction = 1;
  const float x = rat.Position[0];
  Frame();
  client::GameRandom().Force(1);  // no new run starts
  MoveCritters();
  client::GameRandom().Release();
  EXPECT_TRUE(rat.Live);
  EXPECT_EQ(rat.CurrentAction, 0);
  EXPECT_FLOAT_EQ(rat.Position[0], x);
  rat.StepCounter = {50.0, 50.0};
  Frame();
  MoveCritters();
  EXPECT_FALSE(rat.Live) << "running again, it is too far from the hero";
}

TEST_F(CrittersTest, RatsStayOnTheGroundAndWaterFishKeepTheirDepth) {
  SetWorld(1);
  // The ground rises 3 units per cell along x, so a rat that moves along x matches the terrain
  // height only if its step sets the height again.
  for (int y = 0; y < kTerrainSize; ++y)
    for (int x = 0; x < kTerrainSize; ++x) Terrain().TerrainHeights[static_cast<size_t>(GetTerrainIndex(x, y))] = static_cast<float>(x * 3);
  CreatureRecord& rat = Place(0, 296, 100.0f, 0.0f);
  rat.StepCounter = {100.0, 100.0};
  for (int i = 0; i < 20; ++i) {
    Run(1);
    ASSERT_TRUE(rat.Live);
    EXPECT_FLOAT_EQ(rat.Position[2], GetTerrainHeight(rat.Position[0], rat.Position[1]));
  }
  ClearCritters();
  SetWorld(7);
  CreatureRecord& fish = Place(1, 302, -100.0f, 0.0f);
  fish.StepCounter = {100.0, 100.0};
  fish.Position[2] = 900.0f;
  Run(20);
  EXPECT_TRUE(fish.Live);
  EXPECT_FLOAT_EQ(fish.Position[2], 900.0f);
}

}  // namespace critters_test
}  // namespace qx::world
