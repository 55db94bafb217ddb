// The magic power aura, hand glows, flame strike and star on the effect pool:
// the lasting aura that renews its hand glows at 6000 ms of the clock (not at
// 5999), the swell that does nothing on a non-player owner, the guard-bone
// hand glow that ends at once on too few bones, the flame strike that goes
// with its owner and replays no swing once done, and the star that grows,
// shines twice and shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "assets/ModelIdsBases.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/EffectPool.h"
#include "world/effects/PowerAuraEffects.h"

namespace qx::world::effects {
namespace power_aura_effects_test {

using test::SpawnRecord;


class PowerAuraEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterPowerAuraEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type : {614, 615, 620, 622, 623, 624, 627}) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::ReleaseFakeEffectModel(assets::MODEL_PLAYER);
    test::EffectFamilyTest::TearDown();
  }
  static OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, int16_t character = -1) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    SpawnEffect(type, at, nullptr, nullptr, subType, owner, character);
    return LastSpawnedEffect();
  }
  OBJECT& Player(int bones) { return BonyOwner(HeroObject(), assets::MODEL_PLAYER, bones, 0.0f); }
  int Sprites(int type) const {
    return static_cast<int>(std::count_if(spawner_.records.begin(), spawner_.records.end(), [&](const SpawnRecord& r) {
      return r.what == SpawnRecord::kSprite && r.type == type;
    }));
  }
};

TEST_F(PowerAuraEffectsTest, TheLastingAuraRenewsItsHandGlowsAtSixThousandMilliseconds) {
  OBJECT& hero = Player(40);
  OBJECT* aura = Make(623, 0, &hero);
  ASSERT_NE(aura, nullptr);
  // 5999 ms later (a tick frame): no renewal yet.
  for (int i = 0; i < 149; ++i) Updates(1, 40.0);
  Updates(1, 39.0);
  EXPECT_EQ(Created(622, 1), 0) << "at 5999 ms";
  Updates(1, 1.0);
  Updates(1, 40.0);
  EXPECT_EQ(Created(622, 1), 2) << "at 6000 ms, one glow on each hand";
  EXPECT_NE(aura->Live, 0) << "it never runs out by itself";
  for (int i = 0; i < 150; ++i) Updates(1, 40.0);
  EXPECT_EQ(Created(622, 1), 4) << "and again six seconds later";
}

TEST_F(PowerAuraEffectsTest, TheSwellDoesNothingOnANonPlayerOwner) {
  OBJECT& monster = world::GetCharacter(3)->Object;
  monster.Live = 1;
  monster.Type = 500;
  OBJECT* swell = Make(620, 0, &monster);
  ASSERT_NE(swell, nullptr);
  Updates(44);
  EXPECT_EQ(Created(32279, 14), 0);
  EXPECT_EQ(Created(622, 1), 0);
  EXPECT_NE(swell->Live, 0) << "it lives out its 45 ticks";
  Updates(2);
  EXPECT_EQ(swell->Live, 0);
}

TEST_F(PowerAuraEffectsTest, TheSwellOnThePlayerPulsesAndGivesBothHandsAGlow) {
  OBJECT& hero = Player(40);
  ASSERT_NE(Make(620, 0, &hero), nullptr);
  Updates(25);
  EXPECT_EQ(Created(32279, 14), 6) << "two shock waves at 45, 35 and 25";
  EXPECT_EQ(Created(622, 1), 2);
}

TEST_F(PowerAuraEffectsTest, TheGuardBoneHandGlowEndsAtOnceOnTooFewBones) {
  for (int bones : {20, 21}) {
    OBJECT& hero = Player(bones);
    OBJECT* glow = Make(622, 2, &hero, 1);
    ASSERT_NE(glow, nullptr);
    Updates(1);
    EXPECT_EQ(glow->Live != 0, bones > 20) << bones;
    ClearEffects();
  }
}

TEST_F(PowerAuraEffectsTest, TheFlameStrikeGoesWithItsOwnerAndReplaysNoSwingOnceDone) {
  OBJECT& hero = Player(40);
  OBJECT* strike = Make(624, 0, &hero);
  ASSERT_NE(strike, nullptr);
  hero.CurrentAction = 10;
  Updates(5);
  EXPECT_NEAR(strike->Alpha, 0.5f, 1e-4) << "fading in";
  hero.AnimationFrame = 14.0f;
  Updates(1);
  EXPECT_EQ(strike->Flag, 1) << "the swing is done";
  hero.AnimationFrame = 6.0f;
  hero.CurrentAction = 184;
  Updates(1);
  EXPECT_EQ(strike->Flag, 1) << "it does not start again";
  strike->Owner = nullptr;
  Updates(1);
  EXPECT_EQ(strike->Live, 0);
}

TEST_F(PowerAuraEffectsTest, TheStarGrowsShinesTwiceAndShrinks) {
  OBJECT* star = Make(615, 0);
  ASSERT_NE(star, nullptr);
  const float start = star->Scale;
  Updates(10);
  EXPECT_GT(star->Scale, start);
  spawner_.records.clear();
  Updates(10);
  EXPECT_EQ(Sprites(32113), 20) << "two sprites a frame while it shines";
  const float shining = star->Scale;
  Updates(9);
  EXPECT_LT(star->Scale, shining);
}

}  // namespace power_aura_effects_test
}  // namespace qx::world::effects
