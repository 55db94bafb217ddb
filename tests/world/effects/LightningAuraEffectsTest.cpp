// The lightning and aura effects at 25 and 100 frames a second: chain
// lightning ends at once without its target and otherwise joins caster and
// target every tick; the aura rides 100 above its owner, brightens, fades
// and ends with its owner; the falling shock ball waits for its owner's
// swing (or its life below 15) and becomes its impact on the ground; the
// per-tick chance draws from its own seeded generator.
#include "world/effects/LightningAuraEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/DebrisFragments.h"

namespace qx::world::effects {
namespace lightning_aura_test {

class LightningAuras : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterLightningAuraEffects();
    RegisterDebrisFragments();
  }
};

TEST_P(LightningAuras, ChainLightningEndsWithoutItsTargetAndJoinsCasterAndTargetEveryTick) {
  OBJECT caster;
  caster.Live = 1;
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  SpawnEffect(335, at, nullptr, nullptr, 1, &caster, -1, 0, 0, 0, 0.0f, 999);
  OBJECT* lost = LastSpawnedEffect();
  OneFrame();
  EXPECT_FALSE(lost->Live) << "no character has key 999";
  CHARACTER& target = MonsterNear(20, 321, at, 100.0f);
  SpawnEffect(335, at, nullptr, nullptr, 1, &caster, -1, 0, 0, 0, 0.0f, 321);
  OBJECT* chain = LastSpawnedEffect();
  Ticks(10);
  EXPECT_TRUE(chain->Live);
  EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32134), 20) << "two joints a tick";
  target.Object.Live = 0;
  OneFrame();
  EXPECT_FALSE(chain->Live);
}

TEST_P(LightningAuras, TheAuraRidesAboveItsOwnerBrightensFadesAndEndsWithIt) {
  OBJECT owner;
  owner.Live = 1;
  owner.Position[2] = 40.0f;
  OBJECT* aura = Make(336, 0, &owner);
  Ticks(10);
  EXPECT_FLOAT_EQ(aura->Position[2], 140.0f);
  EXPECT_NEAR(aura->Alpha, 0.5f, 0.01f);
  int ticks = 10;
  while (aura->Live && ticks < 40) {
    Ticks(1);
    ++ticks;
  }
  EXPECT_FALSE(aura->Live);
  EXPECT_LE(ticks, 34) << "it faded out before its life ran out";
  OBJECT* other = Make(337, 2, &owner);
  Ticks(2);
  owner.Live = 0;
  Ticks(1);
  EXPECT_FALSE(other->Live);
}

TEST_P(LightningAuras, TheShockBallWaitsForItsOwnersSwingAndBecomesItsImpact) {
  OBJECT owner;
  owner.Live = 1;
  OBJECT* ball = Make(341, 0, &owner);
  const float z = ball->Position[2];
  Ticks(4);
  EXPECT_FLOAT_EQ(ball->Position[2], z) << "still while the owner has not swung";
  owner.AnimationFrame = 7.0f;
  int ticks = 0;
  while (ball->Live && ball->Type == 341 && ball->SubType == 0 && ticks < 30) {
    Ticks(1);
    ++ticks;
  }
  EXPECT_LT(ticks, 16);
  EXPECT_EQ(Live(341, 0), 0);
  EXPECT_EQ(Live(341, 1), 1) << "the impact";
}

TEST_P(LightningAuras, TheChancePerTickIsSeededAndNeverOffATick) {
  client::SeedRandom(11);
  std::vector<bool> first, second;
  SeedRandomChance(5);
  for (int i = 0; i < 40; ++i) {
    Frame(GetParam().frameMs);
    first.push_back(RandomChance(3));
    if (!client::SDKChrono::Instance().IsLogicTick()) {
      EXPECT_FALSE(first.back());
    }
  }
  const int gameDrawAfter = client::Rand();
  SeedRandomChance(5);
  for (int i = 0; i < 40; ++i) {
    Frame(GetParam().frameMs);
    second.push_back(RandomChance(3));
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
  client::SeedRandom(11);
  EXPECT_EQ(client::Rand(), gameDrawAfter) << "the game's generator did not move";
}

INSTANTIATE_TEST_SUITE_P(Table, LightningAuras, test::kBothRates, test::RateName);

}  // namespace lightning_aura_test
}  // namespace qx::world::effects
