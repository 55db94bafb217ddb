// The single monster, event and buff effects on the effect pool over flat
// ground: the boulder dropper that drops alike at 25 and 144 frames a
// second, the snowman head that loses life faster on the ground, the buff
// orb that lives exactly while its owner holds the buff and rests under the
// pause buff, the sword-force launcher's joint by subtype, the guardian
// attack that keeps its light for two ticks and the staff that bursts into
// stones even when it lands between ticks.
#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <map>

#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/BlurTrails.h"
#include "world/effects/EffectPool.h"
#include "world/effects/SingleEventEffects.h"

namespace qx::world::effects {
namespace single_event_effects_test {

using test::SpawnRecord;

// Fixture for the tests below: the handlers are registered and one 40 ms frame, a full tick at 25
// frames a second, runs before each test spawns anything. Tests that compare frame rates pass
// their own frame length to Updates, so a count of updates equals a count of ticks only at 40 ms.
class SingleEventEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterSingleEventEffects();
    Frame(40.0);
  }
  void TearDown() override {
    // The handlers are set per type number through free functions, not held by the fixture, so
    // each one is taken out again before the base class tears down.
    for (int type : {670, 671, 672, 854, 1275, 1276, 2840, 2841, 3872, 32002, 32039}) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::EffectFamilyTest::TearDown();
  }
  // Spawns at (1000, 1000, z) without an angle and returns the effect spawned last, so the pointer
  // has to be fetched before anything else spawns.
  static OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, float z = 0.0f, const float* light = nullptr) {
    const float at[3] = {1000.0f, 1000.0f, z};
    SpawnEffect(type, at, nullptr, light, subType, owner);
    return LastSpawnedEffect();
  }
};

TEST_F(SingleEventEffectsTest, TheBoulderDropperDropsAlikeAtAnyFrameRate) {
  std::map<double, int> boulders;
  for (double ms : {40.0, 1000.0 / 144.0}) {
    // The first pass's dropper must be gone and the tally empty, or its boulders would count
    // towards the second rate.
    ClearEffects();
    created_.clear();
    ASSERT_NE(Make(854, 0), nullptr);
    // The cast drops the part frame: 840 ms gives 21 frames at 40 ms, but 120 at 144 a second,
    // about 833 ms. A drop due at the very end can fall outside, hence the tolerance of one
    // boulder.
    Updates(static_cast<int>(840.0 / ms), ms);
    boulders[ms] = Created(468);
  }
  EXPECT_GE(boulders[40.0], 3);
  EXPECT_LE(boulders[40.0], 5);
  EXPECT_NEAR(boulders[1000.0 / 144.0], boulders[40.0], 1);
}

TEST_F(SingleEventEffectsTest, ASnowmanHeadOnTheGroundLosesLifeThreeTimesAsFast) {
  OBJECT* head = Make(1275, 0, nullptr, 0.0f);
  ASSERT_NE(head, nullptr);
  Updates(6);  // down to below 45: it starts to move
  // Puts the head under the flat ground and still falling, so the next update has to handle
  // contact with the ground.
  head->Position[2] = -10.0f;
  head->VerticalSpeed = -50.0f;
  const double before = head->LifeTime.current;
  Updates(1);
  // One 40 ms update is one tick, which would normally take 1 from the life; here it takes 3.
  EXPECT_NEAR(before - head->LifeTime.current, 3.0, 1e-6);
  EXPECT_GE(head->Position[2], 0.0f);
}

TEST_F(SingleEventEffectsTest, ABuffOrbLivesWhileItsOwnerHoldsTheBuffAndRestsUnderThePause) {
  OBJECT& owner = world::GetCharacter(3)->Object;
  owner.Live = 1;
  // The character comes from the world's own table, so buffs left on it would change the result.
  owner.Buffs.ClearBuffs();
  owner.Buffs.RegisterBuff(8);
  owner.Buffs.RegisterBuff(18);
  OBJECT* orb = Make(32002, 1, &owner);
  ASSERT_NE(orb, nullptr);
  Updates(3);
  EXPECT_NE(orb->Live, 0);
  // The top-up comes before the tick is taken off, so 10 - 1 = 9 remains however many updates have
  // run.
  EXPECT_NEAR(orb->LifeTime.current, 9.0, 1e-6) << "topped up to 10 each frame";
  EXPECT_EQ(Recorded(SpawnRecord::kParticle, 32002), 0) << "paused";
  owner.Buffs.UnregisterBuff(18);
  Updates(1);
  EXPECT_EQ(Recorded(SpawnRecord::kParticle, 32002), 2);
  EXPECT_EQ(spawner_.Owners(SpawnRecord::kParticle, 32002), (std::vector<OBJECT*>{&owner, &owner}))
      << "the orbs circle the buffed character";
  owner.Buffs.UnregisterBuff(8);
  Updates(1);
  EXPECT_EQ(orb->Live, 0) << "the buff went";
  owner.Buffs.ClearBuffs();
}

TEST_F(SingleEventEffectsTest, TheLauncherMakesItsForceJointBySubtypeAndEndsAtOnce) {
  const struct {
    int subType;
    int joint;
    float red;
  } cases[] = {{0, 0, 0.8f}, {1, 10, 0.8f}, {5, 8, 0.4f}};
  for (const auto& c : cases) {
    spawner_.records.clear();
    const float light[3] = {0.4f, 0.4f, 0.4f};
    OBJECT* launcher = Make(32039, c.subType, nullptr, 0.0f, light);
    ASSERT_NE(launcher, nullptr);
    // Checked before any update, so the light must already be set when the launcher is spawned.
    EXPECT_FLOAT_EQ(launcher->Light[0], c.red) << c.subType;
    Updates(1);
    ASSERT_EQ(Recorded(SpawnRecord::kJoint, 32215), 1) << c.subType;
    // The search matches by type alone; the assertion above guarantees a hit, so the iterator can
    // be dereferenced.
    const auto joint = std::find_if(spawner_.records.begin(), spawner_.records.end(),
                                    [](const SpawnRecord& r) { return r.type == 32215; });
    EXPECT_EQ(joint->subType, c.joint);
    EXPECT_FLOAT_EQ(joint->position[2], 100.0f);
    EXPECT_EQ(launcher->Live, 0);
  }
}

TEST_F(SingleEventEffectsTest, TheGuardianAttackKeepsItsLightForTwoTicks) {
  const float light[3] = {0.5f, 0.5f, 0.5f};
  OBJECT* attack = Make(671, 0, nullptr, 0.0f, light);
  ASSERT_NE(attack, nullptr);
  Updates(2);
  EXPECT_FLOAT_EQ(attack->Light[0], 0.5f);
  EXPECT_FLOAT_EQ(attack->Scale, 0.9f);
  // The third update is the first to dim the light and grow the scale, and both start together.
  Updates(1);
  EXPECT_LT(attack->Light[0], 0.5f);
  EXPECT_GT(attack->Scale, 0.9f);
  EXPECT_EQ(Recorded(SpawnRecord::kSprite, 32279), 3) << "a shock wave every frame";
}

TEST_F(SingleEventEffectsTest, TheStaffBurstsIntoStonesEvenWhenItLandsBetweenTicks) {
  for (double ms : {40.0, 1000.0 / 144.0}) {
    created_.clear();
    OBJECT* staff = Make(3872, 0);
    ASSERT_NE(staff, nullptr);
    // Stops as soon as the staff ends; the limit of 30 or 172 frames keeps a staff that never
    // lands from hanging the test.
    for (int i = 0; i < static_cast<int>(1200.0 / ms) && staff->Live != 0; ++i) Updates(1, ms);
    EXPECT_EQ(staff->Live, 0) << ms;
    // Only the total of the two stone types is fixed, not how many there are of each.
    EXPECT_EQ(Created(353) + Created(354), 6) << ms;
    ClearEffects();
  }
}

TEST_F(SingleEventEffectsTest, ThePathFlyerTurnsAtItsMarkAndLaysNoTrailsAfterNineTenths) {
  test::InstallFakeEffectModel(670, 6);
  ResetBlurTrails();
  const float at[3] = {1000.0f, 1000.0f, 0.0f};
  const float angle[3] = {0.0f, 0.0f, 30.0f};
  // For this type the fourth spawn argument is the target point, where Make passes a light.
  const float target[3] = {1000.0f, 2700.0f, 0.0f};  // 1700 away
  SpawnEffect(670, at, angle, target, 0, &HeroObject());
  OBJECT* flyer = LastSpawnedEffect();
  ASSERT_NE(flyer, nullptr);
  EXPECT_FLOAT_EQ(flyer->Angle[2], 0.0f) << "the track at 0";
  EXPECT_FLOAT_EQ(flyer->AuxVector[2], 30.0f) << "the creation angle kept";
  EXPECT_FLOAT_EQ(flyer->Sway, 1700.0f);
  // q = 0.3: the turn is done after 0.3 x 55 = 16.5 ticks.
  Updates(18);
  EXPECT_NEAR(flyer->Angle[1], 90.0f, 1e-3);
  EXPECT_GT(flyer->Angle[2], 30.0f) << "spinning on from the creation angle";
  // Counts only live slots that already hold a point, so a trail that was opened but never fed is
  // left out.
  auto trails = [] {
    int n = 0;
    for (int i = 0; i < kMaxObjectBlurTrails; ++i) n += ObjectBlurTrailSlot(i).Live && ObjectBlurTrailSlot(i).Count > 0;
    return n;
  };
  EXPECT_EQ(trails(), 2) << "the trails 113 and 114";
  Updates(32);  // through the step at t = 49 / 55
  // Clears the trails laid so far. After 18 + 32 = 50 updates the next steps run at t = 50 / 55 =
  // 0.91 and later, so any trail found afterwards would have been laid past the limit.
  ResetBlurTrails();
  Updates(3);  // t above 0.9
  EXPECT_EQ(trails(), 0);
  test::ReleaseFakeEffectModel(670);
}

}  // namespace single_event_effects_test
}  // namespace qx::world::effects
