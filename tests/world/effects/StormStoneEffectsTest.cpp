// The boss worlds' storms and stones on the effect pool over flat ground:
// the chasing whirlwind that bursts near its owner, keeps its heading when
// the owner dies and bursts at life 14 in any case; the falling stone that
// crashes on its first ticking frame and, at a high frame rate, waits for a
// tick rather than vanishing without its pieces; the star that shakes the
// view; the summoning circle that brightens and fades; and the dark scream
// whose flames never get a negative size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/FrameClock.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/CameraShake.h"
#include "world/effects/EffectPool.h"
#include "world/effects/StormStoneEffects.h"

namespace qx::world::effects {
namespace storm_stone_effects_test {

using test::SpawnRecord;

class StormStoneEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterStormStoneEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type = 522; type <= 534; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    SetCameraShake(0.0f);
    test::EffectFamilyTest::TearDown();
  }
  OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, float z = 0.0f, const float* light = nullptr) {
    const float at[3] = {1000.0f, 1000.0f, z};
    SpawnEffect(type, at, nullptr, light, subType, owner);
    return LastSpawnedEffect();
  }
  int Particles(int type) const {
    return static_cast<int>(std::count_if(spawner_.records.begin(), spawner_.records.end(), [&](const SpawnRecord& r) {
      return r.what == SpawnRecord::kParticle && r.type == type;
    }));
  }
};

TEST_F(StormStoneEffectsTest, TheChasingWhirlwindBurstsWhenItReachesItsOwner) {
  OBJECT& hero = HeroObject();
  hero.Position[0] = 1000.0f;
  hero.Position[1] = 1500.0f;
  OBJECT* storm = Make(522, 10, &hero, 100.0f);
  ASSERT_NE(storm, nullptr);
  int frames = 0;
  while (storm->VerticalSpeed == 0.0f && frames < 40) {
    Updates(1);
    ++frames;
  }
  EXPECT_EQ(storm->VerticalSpeed, 1.0f);
  EXPECT_LT(std::hypot(storm->Position[0] - 1000.0f, storm->Position[1] - 1500.0f), 34.0f + 20.0f + 0.1f);
  EXPECT_LT(frames, 20) << "500 units at 34 a tick, long before life 14";
  EXPECT_GE(Particles(32260), 6) << "the burst's clouds";
  // After the burst it fades out and ends.
  Updates(60);
  EXPECT_EQ(storm->Live, 0);
}

TEST_F(StormStoneEffectsTest, AWhirlwindWhoseOwnerDiesKeepsItsHeadingUntilLife22) {
  OBJECT& hero = HeroObject();
  hero.Position[0] = 1000.0f;
  hero.Position[1] = 9000.0f;
  OBJECT* storm = Make(522, 10, &hero, 100.0f);
  Updates(3);
  const float heading = storm->Angle[2];
  hero.Live = 0;
  float lastY = storm->Position[1];
  while (storm->VerticalSpeed == 0.0f && storm->LifeTime.current > 0.0) {
    Updates(1);
    if (storm->VerticalSpeed == 0.0f) {
      EXPECT_GT(storm->Position[1], lastY) << "still along its heading";
      lastY = storm->Position[1];
    }
  }
  EXPECT_FLOAT_EQ(storm->Angle[2], heading);
  EXPECT_NEAR(storm->LifeTime.current, 21.0, 1.0) << "burst at life 22";
  hero.Live = 1;
}

TEST_F(StormStoneEffectsTest, AFarWhirlwindBurstsAtLife14) {
  OBJECT& hero = HeroObject();
  hero.Position[0] = 1000.0f;
  hero.Position[1] = 90000.0f;
  OBJECT* storm = Make(522, 10, &hero, 100.0f);
  while (storm->VerticalSpeed == 0.0f && storm->LifeTime.current > 0.0) Updates(1);
  EXPECT_NEAR(storm->LifeTime.current, 13.0, 1.0);
}

TEST_F(StormStoneEffectsTest, AStoneBelowTheGroundCrashesOnItsFirstFrameIntoItsPieces) {
  OBJECT* stone = Make(526, 0, nullptr, -50.0f);
  ASSERT_NE(stone, nullptr);
  Updates(1);
  EXPECT_EQ(stone->Live, 0);
  EXPECT_EQ(Created(529) + Created(530), 6);
  EXPECT_EQ(Created(411), 1) << "the blue fire";
  EXPECT_EQ(Particles(32101), 15);
  EXPECT_EQ(Particles(32095), 1);
}

TEST_F(StormStoneEffectsTest, AtAHighFrameRateAStoneWaitsOnTheGroundForATickToCrash) {
  OBJECT* stone = Make(527, 0, nullptr, 600.0f);
  ASSERT_NE(stone, nullptr);
  const int life = static_cast<int>(1000.0 / (1000.0 / 144.0));
  for (int i = 0; i < life && stone->Live != 0; ++i) Updates(1, 1000.0 / 144.0);
  EXPECT_EQ(stone->Live, 0);
  EXPECT_EQ(Created(529) + Created(530), 6) << "its pieces came at the tick";
  // The pieces tumble and end by their own life.
  Updates(200);
  EXPECT_EQ(LiveOf(529) + LiveOf(530), 0);
}

TEST_F(StormStoneEffectsTest, TheStarShakesTheViewEveryFrame) {
  ASSERT_NE(Make(525, 0), nullptr);
  for (int i = 0; i < 10; ++i) {
    SetCameraShake(5.0f);
    Updates(1);
    EXPECT_LE(GetCameraShake(), 0.0f);
    EXPECT_GE(GetCameraShake(), -3.0f);
  }
}

TEST_F(StormStoneEffectsTest, TheSummoningCircleBrightensThenFades) {
  const float grey[3] = {0.2f, 0.2f, 0.2f};
  OBJECT* circle = Make(523, 0, nullptr, 0.0f, grey);
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->Scale, 0.7f);
  Updates(29);
  EXPECT_NEAR(circle->Light[0], 0.2f * std::pow(1.03f, 29.0f), 1e-3);
  Updates(29);
  // The step sees the life before the frame's tick comes off: it brightens down to life 30.
  EXPECT_NEAR(circle->Light[0], 0.2f * std::pow(1.03f, 31.0f) / std::pow(1.08f, 27.0f), 1e-3);
}

TEST_F(StormStoneEffectsTest, TheDarkScreamsFlamesNeverGetANegativeSize) {
  for (int type : {533, 534}) {
    ASSERT_NE(Make(type, 0), nullptr);
    Updates(19);
  }
  int flames = 0;
  for (const SpawnRecord& r : spawner_.records) {
    if (r.what != SpawnRecord::kParticle || r.type != 32077) continue;
    ++flames;
    EXPECT_GE(r.scale, 0.0f);
  }
  EXPECT_GT(flames, 0);
  EXPECT_NE(std::find_if(spawner_.records.begin(), spawner_.records.end(),
                         [](const SpawnRecord& r) { return r.what == SpawnRecord::kParticle && r.type == 32261; }),
            spawner_.records.end())
      << "the scream's blur at its start";
}

}  // namespace storm_stone_effects_test
}  // namespace qx::world::effects
