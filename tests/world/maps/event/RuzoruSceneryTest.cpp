// The Ruzoru worlds' scenery: every object's update and visual chain stops
// at the module there, the loose debris drifts only from a walking hero and
// rides the wave, and the sky flyer spawns on every hundredth logic tick and
// fades out at the end of its steps.
#include <gtest/gtest.h>

#include <vector>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/ParticleOwnerChecks.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/creatures/CreatureRecord.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world {
namespace {

class RuzoruSceneryTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(2);
    GetMapManager().WorldActive = 26;
    RuzoruMap::RuzoruTerrainSetup(26);
  }
  void TearDown() override {
    RuzoruMap::DestroyWaveSurface();
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  test::FakeClockService clock_;
  test::RecordingEffectSpawner spawner_;
  test::ScopedModel model_{700, 2, 8};
};

TEST_F(RuzoruSceneryTest, EveryObjectStopsTheChainsInRuzoruWorldsOnly) {
  OBJECT& o = GetCharacter(30)->Object;
  for (int type : {0, 37, 150, 269}) {
    o.Type = type;
    o.HiddenMesh = 0;
    EXPECT_TRUE(ChainUpdateObject(o)) << type;
    EXPECT_TRUE(ChainRenderObjectVisual(o, model_.Model())) << type;
    EXPECT_EQ(o.HiddenMesh, type == 37 ? -2 : 0) << type;
  }
  GetMapManager().WorldActive = 30;
  EXPECT_FALSE(RuzoruMap::UpdateObject(o));
  EXPECT_FALSE(RuzoruMap::RenderObjectVisual(o, model_.Model()));
}

// The lamp object's motes stay with it, and the motes of the ambience
// around the hero follow the hero.
TEST_F(RuzoruSceneryTest, MotesFollowTheLampAndTheHero) {
  OBJECT lamp;
  lamp.Type = 35;
  ChainRenderObjectVisual(lamp, model_.Model());
  EXPECT_EQ(spawner_.Owners(test::SpawnRecord::kParticle, 32002, 6), std::vector<OBJECT*>{&lamp});
  EXPECT_EQ(lamp.HiddenMesh, -2);

  int32_t index = -1;
  test::ExpectParticleOwner(spawner_, {0, 32002, 7, true}, &Hero->Object, 60,
                            [&] { RuzoruMap::UpdateAmbience(index, 0); });
}

TEST_F(RuzoruSceneryTest, DebrisDriftsOnlyFromAWalkingHeroAndRidesTheWave) {
  OBJECT& debris = GetCharacter(31)->Object;
  debris.Type = 15;
  for (const auto& [action, moves] : {std::pair{1, false}, std::pair{15, true}, std::pair{270, true}}) {
    debris.Position[0] = 1020.0f;
    debris.Position[1] = 1000.0f;
    debris.Direction[0] = debris.Direction[1] = 0.0f;
    Hero->Object.Position[0] = 1000.0f;
    Hero->Object.Position[1] = 1000.0f;
    Hero->Object.CurrentAction = static_cast<uint16_t>(action);
    RuzoruMap::RenderObjectVisual(debris, model_.Model());
    EXPECT_EQ(debris.Position[0] > 1020.0f, moves) << action;
    EXPECT_FLOAT_EQ(debris.Position[2], 175.0f + 180.0f) << action;
  }
}

TEST_F(RuzoruSceneryTest, FlyerSpawnsBelowTheHeroAndFadesAtTheEndOfItsSteps) {
  CreatureRecord r;
  client::ResetFrameClock();  // logic tick 0: a multiple of 100
  Hero->Object.Position[0] = 5000.0f;
  Hero->Object.Position[1] = 5000.0f;
  Hero->Object.Position[2] = 1000.0f;
  ASSERT_EQ(CreateRuzoruSkyCreature(r), 1);
  EXPECT_EQ(r.Live, 1);
  EXPECT_EQ(r.Type, 810);
  EXPECT_FLOAT_EQ(r.Position[2], 200.0f);
  EXPECT_LE(r.Position[0], 4000.0f);
  EXPECT_EQ(r.HiddenMesh, 5);

  const float alpha = r.Alpha;
  r.StepCounter = {30.0, 30.0};
  MoveRuzoruSkyCreature(r);
  EXPECT_FLOAT_EQ(r.Alpha, alpha) << "no fade before the last 20 steps";
  r.StepCounter = {10.0, 10.0};
  MoveRuzoruSkyCreature(r);
  EXPECT_LT(r.Alpha, alpha);
  EXPECT_EQ(r.Live, 1);
  r.StepCounter = {-1.0, -1.0};
  MoveRuzoruSkyCreature(r);
  EXPECT_EQ(r.Live, 0);

  GetMapManager().WorldActive = 3;
  EXPECT_EQ(CreateRuzoruSkyCreature(r), 0) << "other worlds try their own kinds";
}

}  // namespace
}  // namespace qx::world
