// The castle scenery and the stone rain, rune, javelin, arrow impact and
// blade wave on the effect pool over flat ground: the aurora that shows only
// in the siege and ends with its map object, the stone that leaves one
// crater whatever the frame rate, the shadow that rains a stone every third
// tick at any frame rate, the rune's flash, the javelin that homes on the
// last point of a vanished thrower, the arrow impact that strikes only with
// its owner, and the blade wave's after-images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/EffectPool.h"
#include "world/effects/SiegeSceneryEffects.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::world::effects {
namespace siege_scenery_effects_test {

using test::SpawnRecord;

class SiegeSceneryEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterSiegeSceneryEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type = 477; type <= 484; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::EffectFamilyTest::TearDown();
  }
  static OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, int16_t character = -1) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    SpawnEffect(type, at, nullptr, nullptr, subType, owner, character);
    return LastSpawnedEffect();
  }
  int Joints(int type) const {
    return static_cast<int>(std::count_if(spawner_.records.begin(), spawner_.records.end(), [&](const SpawnRecord& r) {
      return r.what == SpawnRecord::kJoint && r.type == type;
    }));
  }
};

TEST_F(SiegeSceneryEffectsTest, TheAuroraShowsOnlyDuringTheSiegeAndEndsWithItsObject) {
  OBJECT& gate = world::GetCharacter(2)->Object;
  gate.Live = 1;
  OBJECT* aurora = Make(477, 0, &gate, 250);
  ASSERT_NE(aurora, nullptr);
  EXPECT_FLOAT_EQ(aurora->Scale, 2.5f);
  Updates(3);
  EXPECT_EQ(aurora->HiddenMesh, IsSiegeBattleOn() ? -1 : -2);
  EXPECT_NE(aurora->Live, 0) << "it keeps itself alive";
  gate.Live = 0;
  Updates(1);
  EXPECT_EQ(aurora->Live, 0);
}

TEST_F(SiegeSceneryEffectsTest, AFallingStoneLeavesOneCraterAtAnyFrameRate) {
  for (double ms : {40.0, 1000.0 / 144.0}) {
    ClearEffects();
    created_.clear();
    OBJECT* stone = Make(479, 0);
    ASSERT_NE(stone, nullptr);
    for (int i = 0; i < static_cast<int>(1600.0 / ms) && stone->Live != 0; ++i) Updates(1, ms);
    EXPECT_EQ(Created(32240, 1), 1) << ms;
  }
}

TEST_F(SiegeSceneryEffectsTest, TheShadowRainsAStoneEveryThirdTickAtAnyFrameRate) {
  std::map<double, int> stones;
  for (double ms : {40.0, 1000.0 / 144.0}) {
    ClearEffects();
    created_.clear();
    ASSERT_NE(Make(479, 1), nullptr);
    Updates(static_cast<int>(880.0 / ms), ms);
    stones[ms] = Created(479, 0);
  }
  EXPECT_GE(stones[40.0], 6);
  EXPECT_LE(stones[40.0], 8);
  EXPECT_NEAR(stones[1000.0 / 144.0], stones[40.0], 1);
}

TEST_F(SiegeSceneryEffectsTest, TheRuneFlashesOnceItsGrowthPassesOne) {
  OBJECT* rune = Make(481, 0);
  ASSERT_NE(rune, nullptr);
  EXPECT_FLOAT_EQ(rune->Position[2], 300.0f);
  Updates(20);
  EXPECT_FLOAT_EQ(rune->Scale, 1.0f);
  EXPECT_GE(Created(481, 1), 1) << "the flash";
  Updates(29);
  EXPECT_LT(rune->Position[2], 300.0f) << "it sinks at the end";
}

TEST_F(SiegeSceneryEffectsTest, AJavelinWhoseThrowerVanishesHomesOnItsLastPoint) {
  OBJECT& thrower = world::GetCharacter(2)->Object;
  thrower.Live = 1;
  thrower.Position[0] = thrower.Position[1] = 1000.0f;
  OBJECT* javelin = Make(482, 1, &thrower);
  ASSERT_NE(javelin, nullptr);
  Updates(14);
  const float last[3] = {javelin->StartPosition[0], javelin->StartPosition[1], javelin->StartPosition[2]};
  javelin->Owner = nullptr;
  float nearest = 1e9f;
  for (int i = 0; i < 20 && javelin->Live != 0; ++i) {
    Updates(1);
    nearest = std::min(nearest, std::hypot(javelin->Position[0] - last[0], javelin->Position[1] - last[1]));
  }
  EXPECT_FLOAT_EQ(javelin->StartPosition[2], last[2]) << "it no longer rises";
  // Within 100 units it is put on the point, then flies on by up to 50 a tick.
  EXPECT_LT(nearest, 60.0f);
}

TEST_F(SiegeSceneryEffectsTest, TheArrowImpactStrikesOnlyWithItsOwner) {
  OBJECT& target = world::GetCharacter(2)->Object;
  target.Live = 1;
  for (bool owned : {true, false}) {
    ClearEffects();
    spawner_.records.clear();
    OBJECT* arrow = Make(483, 0, owned ? &target : nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(Joints(32236), 1) << "its flash";
    Updates(25);
    EXPECT_EQ(arrow->Live, 0);
    EXPECT_EQ(Joints(32236), owned ? 3 : 1) << owned;
  }
}

TEST_F(SiegeSceneryEffectsTest, TheBladeWaveLeavesAfterImagesOfItsKind) {
  ASSERT_NE(Make(484, 2), nullptr);
  Updates(3);
  EXPECT_EQ(Created(484, 3), 3);
  EXPECT_EQ(Created(484, 1), 0);
}

}  // namespace siege_scenery_effects_test
}  // namespace qx::world::effects
