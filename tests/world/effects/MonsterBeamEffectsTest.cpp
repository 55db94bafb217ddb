// The fissure, guard aura and warps and the monster beams, spirit and mount
// lightning on the effect pool over flat ground: a table over owner bone
// counts for the types that read their owner's bones (each ends when the
// bone is missing and runs otherwise, from the owner's own matrices); the
// quake whose long frame still fires both of its marks once; the portals
// that pulse in step; the spirit that waits for its sub-steps; and the
// footprint whose phases follow the wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/ClientClock.h"
#include "assets/ModelIdsBases.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/EffectPool.h"
#include "world/effects/FissureWarpEffects.h"
#include "world/effects/MonsterBeamEffects.h"

namespace qx::world::effects {
namespace monster_beam_effects_test {

using test::SpawnRecord;


class MonsterBeamEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterFissureWarpEffects();
    RegisterMonsterBeamEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type = 486; type <= 509; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::ReleaseFakeEffectModel(assets::MODEL_PLAYER);
    test::EffectFamilyTest::TearDown();
  }
  static OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, const float* light = nullptr) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    SpawnEffect(type, at, nullptr, light, subType, owner);
    return LastSpawnedEffect();
  }
  // A monster away from the hero, with a model of `bones` bones whose every
  // bone sits 120 above the body.
  OBJECT& Owner(int bones) {
    OBJECT& o = BonyOwner(world::GetCharacter(6)->Object, assets::MODEL_PLAYER, bones, 120.0f);
    o.Position[0] = 4000.0f;
    o.Position[1] = 5000.0f;
    o.Position[2] = 0.0f;
    return o;
  }
};

TEST_F(MonsterBeamEffectsTest, BoneReadingTypesEndWithoutTheirOwnersBonesAndReadTheOwnersOwnMatrices) {
  const struct {
    int type;
    int bones;
    bool runs;
  } cases[] = {{489, 20, false}, {489, 21, true}, {509, 0, false}};
  for (const auto& c : cases) {
    OBJECT& owner = Owner(c.bones);
    spawner_.records.clear();
    OBJECT* e = Make(c.type, 0, &owner);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Live != 0, c.runs) << c.type << " on " << c.bones << " bones";
    if (c.runs) {
      Updates(1);
      EXPECT_NE(e->Live, 0);
      // At the owner, not at the hero.
      EXPECT_NEAR(e->Position[0], 4000.0f, 1.0f) << c.type;
      EXPECT_NEAR(e->Position[1], 5000.0f, 1.0f) << c.type;
    }
    ClearEffects();
  }
  // The burst on a hit object takes its ten points from the object's bones.
  OBJECT& hit = Owner(3);
  spawner_.records.clear();
  ASSERT_NE(Make(509, 1, &hit), nullptr);
  int energy = 0;
  for (const SpawnRecord& r : spawner_.records) {
    if (r.what != SpawnRecord::kParticle || r.type != 32054) continue;
    ++energy;
    EXPECT_NEAR(r.position[0], 4000.0f, 1e-3);
    EXPECT_NEAR(r.position[2], 120.0f, 1e-3);
  }
  EXPECT_EQ(energy, 10);
}

TEST_F(MonsterBeamEffectsTest, TheGuardAuraEndsWhenItsOwnerLosesItsBones) {
  OBJECT& owner = Owner(21);
  OBJECT* aura = Make(489, 0, &owner);
  ASSERT_NE(aura, nullptr);
  EXPECT_NEAR(aura->Position[2], 120.0f + 60.0f, 1e-3);
  Updates(3);
  EXPECT_NE(aura->Live, 0);
  owner.AllocateBoneTransform(0);
  Updates(1);
  EXPECT_EQ(aura->Live, 0);
}

TEST_F(MonsterBeamEffectsTest, LongFramesStillFireEachOfTheQuakesMarksOnce) {
  OBJECT* quake = Make(488, 0);
  ASSERT_NE(quake, nullptr);
  // Two and a half ticks a frame, the longest frame the clock hands out.
  for (int i = 0; i < 12 && quake->Live != 0; ++i) Updates(1, 100.0);
  EXPECT_EQ(Recorded(SpawnRecord::kJoint, 32131), 16);
  EXPECT_EQ(Created(486), 1);
  EXPECT_EQ(Created(487), 1);
  EXPECT_EQ(quake->Live, 0);
}

TEST_F(MonsterBeamEffectsTest, PortalsOfOneSubtypePulseInStep) {
  OBJECT* a = Make(491, 0);
  OBJECT* b = Make(494, 0);
  OBJECT* c = Make(495, 1);
  Updates(7);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(a->Light[i], b->Light[i]);
  EXPECT_NE(a->Light[1], c->Light[1]);
  EXPECT_NE(a->Live, 0);
}

TEST_F(MonsterBeamEffectsTest, TheSpiritWaitsForItsSubStepsThenHomesWithATail) {
  OBJECT& target = Owner(1);
  target.Position[0] = 1000.0f;
  target.Position[1] = 2000.0f;
  const float aim[3] = {0.0f, 0.0f, 100.0f};
  OBJECT* spirit = Make(499, 0, &target, aim);
  ASSERT_NE(spirit, nullptr);
  Updates(1);
  EXPECT_FLOAT_EQ(spirit->Position[1], 1000.0f) << "no sub-step while its count is 1";
  Updates(20);
  EXPECT_GT(spirit->Position[1], 1300.0f) << "toward its target";
  EXPECT_GT(Created(429), 0) << "its tail";
}

TEST_F(MonsterBeamEffectsTest, TheFootprintsPhasesFollowTheWallClock) {
  for (double ms : {40.0, 1000.0 / 144.0}) {
    OBJECT* print = Make(507, 0);
    ASSERT_NE(print, nullptr);
    const int frames = static_cast<int>(std::ceil(450.0 / ms));
    Updates(frames, ms);
    EXPECT_EQ(print->Phase, 2) << ms;
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(print->Light[i], 1.0f) << "subtype 0 stays white";
    Updates(static_cast<int>(std::ceil(600.0 / ms)), ms);
    EXPECT_EQ(print->Live, 0) << ms;
    ClearEffects();
  }
}

}  // namespace monster_beam_effects_test
}  // namespace qx::world::effects
