// The monster attack effects on the effect pool over flat ground: the
// barrage that fires a shot on each sixth tick, the shot that bursts into
// three stones at its end even far from its owner, the feather rider that
// ends without a joint and stays put on a dead one, the flicker that makes
// its flame about four times in five, the lava footprint that fades out in
// a hundred ticks, and the gold coin whose bounces cost it life.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Random.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/EffectPool.h"
#include "world/effects/MonsterShotEffects.h"

namespace qx::world::effects {
namespace monster_shot_effects_test {

using test::SpawnRecord;

class MonsterShotEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterMonsterShotEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type : {603, 604, 605, 606, 613, 625, 626, 632, 633, 634, 635, 666, 667}) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::EffectFamilyTest::TearDown();
  }
  static OBJECT* Make(int type, int subType, OBJECT* owner = nullptr) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    SpawnEffect(type, at, nullptr, nullptr, subType, owner);
    return LastSpawnedEffect();
  }
};

TEST_F(MonsterShotEffectsTest, TheBarrageFiresOnEachSixthTickAtAnyFrameRate) {
  OBJECT& target = world::GetCharacter(3)->Object;
  target.Live = 1;
  target.Position[0] = target.Position[1] = 5000.0f;
  for (double ms : {40.0, 1000.0 / 144.0}) {
    ClearEffects();
    created_.clear();
    ASSERT_NE(Make(603, 0, &target), nullptr);
    EXPECT_EQ(Created(605, 14), 10) << "its ten stones";
    Updates(static_cast<int>(840.0 / ms), ms);
    EXPECT_GE(Created(604, 0), 3) << ms;
    EXPECT_LE(Created(604, 0), 4) << ms;
  }
}

TEST_F(MonsterShotEffectsTest, AShotFarFromItsOwnerStillBurstsIntoThreeStones) {
  OBJECT& owner = world::GetCharacter(3)->Object;
  owner.Live = 1;
  owner.Position[0] = owner.Position[1] = 90000.0f;
  OBJECT* shot = Make(604, 0, &owner);
  ASSERT_NE(shot, nullptr);
  for (int i = 0; i < 20 && shot->Live != 0; ++i) Updates(1);
  EXPECT_EQ(shot->Live, 0);
  EXPECT_EQ(Created(605, 0), 3);
}

TEST_F(MonsterShotEffectsTest, TheFeatherRiderEndsWithoutAJointAndStaysOnADeadOne) {
  OBJECT* lost = Make(613, 0);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->LastChoice, -1);
  Updates(1);
  EXPECT_EQ(lost->Live, 0);
  SpawnEffect(613, lost->Position, nullptr, nullptr, 0, nullptr, -1, 0, 0, 0, 0.0f, 7);
  OBJECT* rider = LastSpawnedEffect();
  ASSERT_NE(rider, nullptr);
  const float x = rider->Position[0];
  Updates(20);
  EXPECT_NE(rider->Live, 0);
  EXPECT_FLOAT_EQ(rider->Position[0], x);
  EXPECT_EQ(Created(417, 2), 0) << "no feathers off a dead joint";
}

TEST_F(MonsterShotEffectsTest, TheFlickerMakesItsFlameAboutFourTimesInFive) {
  client::SeedRandom(3);
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 100; ++i) ASSERT_NE(Make(634, 1), nullptr);
    Updates(1);
    int live = 0;
    for (int i = 0; i < kMaxEffects; ++i) live += EffectSlot(i).Live != 0 ? 1 : 0;
    EXPECT_EQ(live, 0) << "one update each";
  }
  int flames = 0;
  for (const SpawnRecord& r : spawner_.records) flames += r.what == SpawnRecord::kParticle && r.type == 32396 ? 1 : 0;
  EXPECT_GT(flames, 400 * 70 / 100);
  EXPECT_LT(flames, 400 * 88 / 100);
}

TEST_F(MonsterShotEffectsTest, TheLavaFootprintFadesOutInAHundredTicks) {
  OBJECT* print = Make(632, 0);
  ASSERT_NE(print, nullptr);
  Updates(98);
  EXPECT_NE(print->Live, 0);
  EXPECT_LT(print->Light[0], 0.01f);
  Updates(3);
  EXPECT_EQ(print->Live, 0);
}

TEST_F(MonsterShotEffectsTest, AGoldCoinsBouncesCostItLife) {
  OBJECT* coin = Make(667, 0);
  ASSERT_NE(coin, nullptr);
  const double start = coin->LifeTime.current;
  int frames = 0;
  while (coin->Live != 0 && frames < 200) {
    Updates(1);
    ++frames;
  }
  EXPECT_LT(frames, start) << "it ran out before its own life in ticks";
}

}  // namespace monster_shot_effects_test
}  // namespace qx::world::effects
