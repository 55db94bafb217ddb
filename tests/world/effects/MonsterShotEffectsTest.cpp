// The monster attack effects on the effect pool over flat ground: the
// barrage that fires a shot on each sixth tick, the shot that bursts into
// three stones at its end even far from its owner, the feather rider that
// ends without a joint and stays put on a dead one, the flicker that makes
// its flame about four times in five, the lava footprint that fades out in
// a hundred ticks, the gold coin whose bounces cost it life, and the blossom
// burst that follows its owner and bursts three times off the owner's bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/Random.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/EffectPool.h"
#include "world/effects/MonsterShotEffects.h"

namespace qx::world::effects {
namespace monster_shot_effects_test {

using test::SpawnRecord;

// Each test spawns an effect through Make at one fixed point, steps the pool with Updates, then
// reads either the returned slot or the records of what the effect made. Setup and step handlers
// are hooked per type number outside the fixture, so TearDown unhooks them again before the base
// fixture closes. Tests that loop over cases empty the pool and the records first, because counts
// would otherwise carry over from the case before.
class MonsterShotEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterMonsterShotEffects();
    // One 40 ms frame, which is one tick, runs before anything spawns, so an effect's setup
    // already sees a valid frame time.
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
  // The target stands well away from the spawn point at 1000, 1000.
  target.Position[0] = target.Position[1] = 5000.0f;
  for (double ms : {40.0, 1000.0 / 144.0}) {
    ClearEffects();
    created_.clear();
    ASSERT_NE(Make(603, 0, &target), nullptr);
    EXPECT_EQ(Created(605, 14), 10) << "its ten stones";
    // 840 ms is 21 ticks, so marks at 6, 12 and 18 give three shots, and a mark at the start gives
    // a fourth. At 144 frames a second this is 120 updates; counting frames instead of ticks would
    // give about 20 shots.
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
  // The limit of 20 updates turns a shot that never ends into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 20 && shot->Live != 0; ++i) Updates(1);
  EXPECT_EQ(shot->Live, 0);
  EXPECT_EQ(Created(605, 0), 3);
}

TEST_F(MonsterShotEffectsTest, TheFeatherRiderEndsWithoutAJointAndStaysOnADeadOne) {
  OBJECT* lost = Make(613, 0);
  ASSERT_NE(lost, nullptr);
  // With no joint passed, the slot number stays -1, and the first update ends the rider on that.
  EXPECT_EQ(lost->LastChoice, -1);
  Updates(1);
  EXPECT_EQ(lost->Live, 0);
  // The last argument, 7, names a joint slot in which this test has started nothing. The rider
  // therefore has a valid number but no live joint, a different case from -1.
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
  // A fixed seed makes the number of flames the same on each run.
  client::SeedRandom(3);
  // The 400 flickers come in rounds of 100, and each round is gone after its single update, so
  // they never need to fit in the pool together.
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 100; ++i) ASSERT_NE(Make(634, 1), nullptr);
    Updates(1);
    int live = 0;
    for (int i = 0; i < kMaxEffects; ++i) live += EffectSlot(i).Live != 0 ? 1 : 0;
    EXPECT_EQ(live, 0) << "one update each";
  }
  int flames = 0;
  for (const SpawnRecord& r : spawner_.records) flames += r.what == SpawnRecord::kParticle && r.type == 32396 ? 1 : 0;
  // Four in five of 400 is 320; the count must lie strictly between 280 and 352.
  EXPECT_GT(flames, 400 * 70 / 100);
  EXPECT_LT(flames, 400 * 88 / 100);
}

TEST_F(MonsterShotEffectsTest, TheLavaFootprintFadesOutInAHundredTicks) {
  OBJECT* print = Make(632, 0);
  ASSERT_NE(print, nullptr);
  Updates(98);
  EXPECT_NE(print->Live, 0);
  // A light falling in a straight line from 1 over 100 ticks would still be at 0.02 here, so this
  // bound is tighter than that.
  EXPECT_LT(print->Light[0], 0.01f);
  Updates(3);
  EXPECT_EQ(print->Live, 0);
}

TEST_F(MonsterShotEffectsTest, AGoldCoinsBouncesCostItLife) {
  OBJECT* coin = Make(667, 0);
  ASSERT_NE(coin, nullptr);
  // Life is counted in ticks and each update below is one tick, so the number of frames compares
  // directly with it.
  const double start = coin->LifeTime.current;
  int frames = 0;
  while (coin->Live != 0 && frames < 200) {
    Updates(1);
    ++frames;
  }
  EXPECT_LT(frames, start) << "it ran out before its own life in ticks";
}

TEST_F(MonsterShotEffectsTest, TheBlossomFollowsItsOwnerAndBurstsThreeTimesOffTheOwnersBones) {
  test::InstallFakeEffectModel(607, 3);
  models_.push_back(607);
  // Bone 20 needs at least 21 bones, so 20 and 21 sit on either side of the limit.
  const struct {
    int bones;
    double ms;
    int bursts;
  } cases[] = {{20, 40.0, 0}, {21, 40.0, 3}, {21, 1000.0 / 144.0, 3}};
  for (const auto& c : cases) {
    test::RecordingSounds sounds;
    ClearEffects();
    spawner_.records.clear();
    OBJECT& owner = BonyOwner(world::GetCharacter(3)->Object, 1296, c.bones, 100.0f);
    owner.Position[0] = 3000.0f;
    owner.Position[1] = 4000.0f;
    owner.Position[2] = 0.0f;
    OBJECT* blossom = Make(607, 1, &owner);
    ASSERT_NE(blossom, nullptr);
    // At 144 frames a second 40 / 6.94 is 5.76, rounded to 6. Ticks worked out from this come out
    // slightly low: 52 ticks take about 300 updates, which reads as 50, just within the tolerance
    // of 2 below.
    const int perTick = static_cast<int>(std::lround(40.0 / c.ms));
    Updates(10 * perTick, c.ms);
    // The owner moves in mid-life, and a single update must bring the blossom along.
    owner.Position[0] = 3200.0f;
    Updates(1, c.ms);
    EXPECT_FLOAT_EQ(blossom->Position[0], 3200.0f) << "it rides its owner";
    EXPECT_NE(blossom->Live, 0);
    int updates = 10 * perTick + 1;
    while (blossom->Live != 0 && updates < 60 * perTick) {
      Updates(1, c.ms);
      ++updates;
    }
    EXPECT_EQ(blossom->Live, 0);
    const double ticks = updates / static_cast<double>(perTick);
    // The first burst mark lies at 30 ticks of life left out of 52, so an owner without bone 20
    // ends the blossom after about 22 ticks.
    if (c.bursts == 0)
      EXPECT_NEAR(ticks, 52.0 - 30.0, 2.0) << "a small owner ends it at its first burst mark";
    else
      EXPECT_NEAR(ticks, 52.0, 2.0) << c.ms;
    EXPECT_EQ(Recorded(SpawnRecord::kParticle, 32279), c.bursts) << c.bones << " bones at " << c.ms;
    EXPECT_EQ(Recorded(SpawnRecord::kParticle, 32356), 70 * c.bursts);
    const std::vector<int> ids = sounds.Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 816), c.bursts);
    // The owner's bones sit at height 100, so particles must start from 150 up to, but not
    // including, 260.
    for (const SpawnRecord& r : spawner_.records)
      if (r.what == SpawnRecord::kParticle && r.type == 32356) {
        EXPECT_GE(r.position[2], 100.0f + 50.0f) << "above the owner's bone 20";
        EXPECT_LT(r.position[2], 100.0f + 160.0f);
      }
  }
}

}  // namespace monster_shot_effects_test
}  // namespace qx::world::effects
