// The circles and storms at 25 and 100 frames a second: the hero's circle
// takes a serial and asks once for the characters within 300, the hero's
// storm asks once per tick (never more at a higher frame rate), the same
// effects of another owner ask nothing, the spirit circle's rings start
// earlier by its caster's charge stage, and a short laser makes no beam.
#include "world/effects/MagicCircleStormEffects.h"

#include <gtest/gtest.h>

#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/DebrisFragments.h"

namespace qx::world::effects {
namespace magic_circle_storm_test {

class CirclesAndStorms : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterMagicCircleStormEffects();
    RegisterDebrisFragments();
    HeroSkillInSlot3(9);
  }
  OBJECT* HeroEffect(int type, int subType) {
    const float at[3] = {5050.0f, 5050.0f, 0.0f};
    SpawnEffect(type, at, nullptr, nullptr, subType, &Hero->Object, -1, 3);
    return LastSpawnedEffect();
  }
};

TEST_P(CirclesAndStorms, TheHerosCircleTakesASerialAndAsksOnceForTheCharactersWithin300) {
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  MonsterNear(20, 120, at, 290.0f);
  MonsterNear(21, 121, at, 310.0f);
  attribute_.ShotCounter = 7;
  OBJECT* circle = HeroEffect(356, 0);
  EXPECT_EQ(circle->SkillSerial, 7);
  EXPECT_EQ(attribute_.ShotCounter, 8);
  Ticks(50);
  ASSERT_EQ(hits_.size(), 1u);
  EXPECT_EQ(hits_[0].skill, 9);
  EXPECT_EQ(hits_[0].keys, std::vector<uint16_t>{120});
  EXPECT_EQ(hits_[0].perTarget, 7);
}

TEST_P(CirclesAndStorms, TheHerosStormAsksOncePerTickAtAnyFrameRate) {
  OBJECT* storm = HeroEffect(360, 0);
  CHARACTER& m = MonsterNear(20, 120, storm->Position, 10.0f);
  int ticks = 0;
  size_t mostInOneTick = 0;
  while (storm->Live && ticks < 80) {
    const size_t before = hits_.size();
    Ticks(1, [&] { std::copy(storm->Position, storm->Position + 3, m.Object.Position); });
    mostInOneTick = std::max(mostInOneTick, hits_.size() - before);
    ++ticks;
  }
  EXPECT_EQ(ticks, 59);
  EXPECT_EQ(mostInOneTick, 1u);
  // Every tick but those with 45, 30 and 15 ticks left (give or take the
  // tick the frame phase moves across the end).
  EXPECT_GE(hits_.size(), 55u);
  EXPECT_LE(hits_.size(), 56u);
}

TEST_P(CirclesAndStorms, AnotherOwnersCircleAndStormAskForNothing) {
  OBJECT other;
  other.Live = 1;
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  MonsterNear(20, 120, at, 5.0f);
  attribute_.ShotCounter = 7;
  SpawnEffect(356, at, nullptr, nullptr, 0, &other, -1, 3);
  SpawnEffect(360, at, nullptr, nullptr, 0, &other, -1, 3);
  EXPECT_EQ(attribute_.ShotCounter, 8) << "only the storm takes a serial, whoever owns it";
  Ticks(60);
  EXPECT_TRUE(hits_.empty());
}

struct StageCase {
  int stage;
  int spiralTicks;
};

TEST_P(CirclesAndStorms, TheSpiritCirclesRingsStartEarlierByTheCastersStage) {
  for (const StageCase c : {StageCase{0, 1}, StageCase{4, 5}}) {
    ClearEffects();
    spawner_.records.clear();
    OBJECT caster;
    caster.Live = 1;
    caster.SkillStage = static_cast<uint8_t>(c.stage);
    Make(356, 1, &caster);
    Ticks(10);
    EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32220, 6), 36 * c.spiralTicks) << "stage " << c.stage;
    EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32220, 7), 36) << "one burst ring, stage " << c.stage;
    ClearEffects();
  }
}

TEST_P(CirclesAndStorms, AShortLaserLivesOneTickWithoutABeam) {
  OBJECT* laser = Make(361, 3);
  Ticks(1);
  EXPECT_FALSE(laser->Live);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32215), 0);
  Make(361, 1);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32215), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CirclesAndStorms, test::kBothRates, test::RateName);

}  // namespace magic_circle_storm_test
}  // namespace qx::world::effects
