/*
 * Runs the pool of ambient creatures frame by frame and checks what a world spawns, how creatures
 * move and when they are freed. Most tests set the world, place the hero or a creature, then
 * alternate Frame and MoveBoids and read the pool. World, cell attributes and event state are
 * shared and steer the result, so they must be set before the frames run. Flock steering is tested
 * apart from this, on a small local array.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/world/creatures/CreatureScene.h"
#include "world/TerrainHeight.h"

namespace qx::world {
namespace boids_test {

class BoidsTest : public testing::CreatureScene {
 protected:
  int Live(int type = -1) const { return LiveCount(BoidPool().data(), kBoidCount, type); }
  CreatureRecord& Place(int index, int type, float dx, float dy) {
    return PlaceNearHero(BoidPool()[static_cast<size_t>(index)], type, dx, dy, 300.0f);
  }
  // MoveBoids takes no time argument, so Frame has to set the frame length before each call.
  void Run(int frames, double ms = 40.0) {
    for (int i = 0; i < frames; ++i) {
      Frame(ms);
      MoveBoids();
    }
  }
};

TEST_F(BoidsTest, EachWorldSpawnsItsCreatureInTheFirstRecordsOnly) {
  struct Case {
    int world;
    int type;
    int cap;
  } cases[] = {{0, 293, 5}, {1, 295, 5}, {3, 294, 5}, {12, 308, 5}, {7, 299, 40}};
  for (const Case& c : cases) {
    ClearBoids();
    SetWorld(c.world);
    // The water worlds' fish keep to their southern half.
    PlaceAtCell(hero_.Object, testing::kHeroCell, c.world == 7 ? 100 : testing::kHeroCell);
    int most = 0;
    for (int i = 0; i < 200; ++i) {
      Run(1);
      most = std::max(most, Live());
      for (int k = c.cap; k < kBoidCount; ++k) ASSERT_FALSE(BoidPool()[static_cast<size_t>(k)].Live) << c.world;
    }
    // World 7 may fill 40 records but needs to reach only min(40, 5) = 5 within the 200 frames;
    // the other worlds must fill all five. The peak is used because creatures can also be freed
    // during the run.
    EXPECT_GE(most, std::min(c.cap, 5)) << "world " << c.world;
    EXPECT_LE(most, c.cap) << "world " << c.world;
    for (const CreatureRecord& r : BoidPool()) {
      if (!r.Live) continue;
      EXPECT_TRUE(r.Type == c.type || (c.world == 7 && r.Type == 300)) << c.world << " " << r.Type;
    }
  }
  ClearBoids();
  SetWorld(2);
  Run(100);
  EXPECT_EQ(Live(), 0) << "a world without creatures spawns none";
}

TEST_F(BoidsTest, OnlyTheFirstRecordBecomesATornadoAndNeverOverASafeCell) {
  SetWorld(51);
  SetCells(kTerrainSafeZone);
  Run(3000);
  EXPECT_EQ(Live(), 0) << "no tornado while the hero stands in a safe zone";
  SetCells(0);
  bool spawned = false;
  for (int i = 0; i < 3000 && !spawned; ++i) {
    Run(1);
    spawned = BoidPool()[0].Live != 0;
    // Checked in every frame up to the first spawn, so a tornado in another record fails even if
    // record 0 spawns later.
    ASSERT_EQ(Live(), spawned ? 1 : 0) << "only the first record spawns";
  }
  ASSERT_TRUE(spawned);
  EXPECT_EQ(BoidPool()[0].Type, 311);
  EXPECT_EQ(BoidPool()[0].DrawAfter, 1) << "the tornado draws in the after pass";
}

// The bat bobs between 200 and 350 above the ground whatever the frame rate.
TEST_F(BoidsTest, BatsKeepTheirHeightBandAtEveryFrameRate) {
  SetWorld(1);
  for (const double ms : {10.0, 40.0, 100.0}) {
    ClearBoids();
    // The start values also catch a run without bats: high - low would then be about -2e9 and fail
    // the bobbing check.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 300; ++i) {
      Run(1, ms);
      for (const CreatureRecord& r : BoidPool()) {
        if (!r.Live || r.Type != 295) continue;
        const float up = r.Position[2] - GetTerrainHeight(r.Position[0], r.Position[1]);
        low = std::min(low, up);
        high = std::max(high, up);
      }
    }
    EXPECT_GE(low, 199.9f) << ms << " ms frames";
    EXPECT_LE(high, 350.1f) << ms << " ms frames";
    EXPECT_GT(high - low, 50.0f) << ms << " ms frames: the bats bob";
  }
}

TEST_F(BoidsTest, TheServerEventKeepsAtMostThreeFireFlyersAndGildsThemInItsSecondKind) {
  // World 2 spawns no creatures of its own, so the flyers counted here come from the event alone.
  SetWorld(2);
  BoidEventState = 1;
  for (int i = 0; i < 5; ++i) {
    CreatureRecord& r = Place(10 + i, 808, 0.0f, 0.0f);
    r.StepCounter = {50.0, 50.0};
  }
  Frame();
  MoveBoids();
  EXPECT_EQ(Live(808), 3) << "the fourth and fifth live flyers are freed";
  int most = 0;
  BoidEventState = 3;
  ClearBoids();
  for (int i = 0; i < 3000; ++i) {
    Run(1);
    most = std::max(most, Live(808));
  }
  EXPECT_EQ(most, 3);
  for (const CreatureRecord& r : BoidPool())
    if (r.Live) {
      EXPECT_EQ(r.SubType, 1) << "state 3 makes golden flyers";
    }
  int fires = 0;
  for (const test::SpawnRecord& s : effects_.records) fires += s.type == 347;
  EXPECT_GT(fires, 0) << "fire rains around the hero";
  // The event state is global and would carry over into later tests.
  BoidEventState = 0;
}

TEST_F(BoidsTest, DistanceAndTurnAroundRules) {
  SetWorld(1);
  CreatureRecord& far = Place(0, 295, 1600.0f, 0.0f);
  CreatureRecord& near = Place(1, 295, 300.0f, 0.0f);
  Frame();
  MoveBoids();
  EXPECT_FALSE(far.Live) << "beyond 1500 a bat dies";
  EXPECT_TRUE(near.Live);

  SetWorld(77);
  // This reuses slot 0, where the bat at 1600 was just freed; 5000 is well past the limit of 1500
  // that applied in world 1.
  CreatureRecord& kept = Place(0, 295, 5000.0f, 0.0f);
  Run(50);
  EXPECT_TRUE(kept.Live) << "worlds 77 and 78 never remove boids by distance";

  // A water-world fish whose life ran out turns around over a cell of
  // attribute 1 under the hero; the second turn kills it.
  SetWorld(7);
  ClearBoids();
  CreatureRecord& fish = Place(20, 299, 100.0f, 0.0f);
  fish.StepCounter = {0.0, 0.0};
  fish.Angle[2] = 30.0f;
  SetCell(hero_.Object.Position[0], hero_.Object.Position[1], 1);
  Frame();
  MoveBoids();
  ASSERT_TRUE(fish.Live);
  // SubType marks the first turn, which also refills the step counter to 10. The counter is
  // therefore emptied again by hand to bring on the second turn.
  EXPECT_EQ(fish.SubType, 1);
  EXPECT_EQ(fish.StepCounter.previous, 10.0);
  fish.StepCounter = {0.0, 0.0};
  Frame();
  MoveBoids();
  EXPECT_FALSE(fish.Live);
}

TEST_F(BoidsTest, TheFlockTurnsTowardItsNeighboursHeadingAndAwayWhenTooClose) {
  CreatureRecord pool[3];
  for (CreatureRecord& r : pool) r.Live = 1;
  // The third record is not live, so only one neighbour may influence the heading.
  pool[2].Live = 0;
  CreatureRecord& me = pool[0];
  CreatureRecord& other = pool[1];
  auto place = [&other](float x, float y, float aheadX, float aheadY) {
    other.Position[0] = x;
    other.Position[1] = y;
    other.Velocity[0] = aheadX;  // the look-ahead point
    other.Velocity[1] = aheadY;
  };
  me.TurnRate = 10;
  // A neighbour 200 away heading +y: the target lies at 82 degrees, so the
  // yaw turns up by the turn rate.
  place(100.0f, 200.0f, 100.0f, 500.0f);
  SteerWithNeighbours(me, 0, pool, 3);
  EXPECT_FLOAT_EQ(me.Angle[2], 10.0f);
  // Closer than 80 it turns away, toward 248 degrees.
  me.Angle[2] = 90.0f;
  // The neighbour is about 54 away at 68 degrees, so the opposite heading is 248. From 90 the way
  // up is 158 degrees against 202 down, so the yaw rises by the turn rate to 100.
  place(20.0f, 50.0f, 20.0f, 50.0f);
  SteerWithNeighbours(me, 0, pool, 3);
  EXPECT_FLOAT_EQ(me.Angle[2], 100.0f);
  // Beyond 400, or with a turn rate below one degree, the heading stays.
  place(20.0f, 500.0f, 20.0f, 600.0f);
  SteerWithNeighbours(me, 0, pool, 3);
  EXPECT_FLOAT_EQ(me.Angle[2], 100.0f);
  // This is the placement that turned the creature in the first step, so only the turn rate of 0
  // can explain the unchanged yaw.
  place(100.0f, 200.0f, 100.0f, 500.0f);
  me.TurnRate = 0;
  SteerWithNeighbours(me, 0, pool, 3);
  EXPECT_FLOAT_EQ(me.Angle[2], 100.0f);
}

// Both live records sit past the first slot, so clearing just the first record of a pool would not
// pass.
TEST_F(BoidsTest, AWorldChangeFreesBothPools) {
  Place(3, 295, 0.0f, 0.0f);
  CritterPool()[1].Live = 1;
  GetMapManager().ClearWorldResources();
  EXPECT_EQ(Live(), 0);
  EXPECT_EQ(LiveCount(CritterPool().data(), kCritterCount), 0);
}

}  // namespace boids_test
}  // namespace qx::world
