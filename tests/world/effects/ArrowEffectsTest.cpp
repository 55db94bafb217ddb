// The bow and crossbow missiles on the effect pool: what each type starts
// with, the piercing companion, the rain arrows that stick in the ground,
// and a flight that covers the same ground at 25 and 100 frames a second.
#include "world/effects/ArrowEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/CameraShake.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace arrow_effects_test {

// TearDown clears the setup and step hooks of these types. The hooks outlive a test, so a type
// newly registered for arrows has to be added here as well.
constexpr int kArrowTypes[] = {384, 385, 386, 387, 388, 389, 390, 391, 392, 393, 402, 403};

class ArrowEffectsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    RegisterArrowEffects();
    // The effect code reads the shot counter through this global pointer. It points at a member of
    // the fixture, so TearDown sets it to null before that member is gone.
    assets::CharacterAttr = &attribute_;
  }
  void TearDown() override {
    for (int type : kArrowTypes) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    assets::CharacterAttr = nullptr;
    test::EffectTest::TearDown();
  }
  // Shoots from 1000, 1000 at height 0 with no rotation, which sends an arrow along negative y.
  // The pointer returned is a pool slot, so its Live flag has to be checked once frames have run.
  static OBJECT* Shoot(int type, int subType, OBJECT* owner = nullptr) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(type, at, angle, nullptr, subType, owner);
    return LastSpawnedEffect();
  }
  static int Count(int type) {
    int n = 0;
    // Scans the whole pool, because freed slots may lie between live ones.
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live && EffectSlot(i).Type == type ? 1 : 0;
    return n;
  }
  assets::CharacterAttribute attribute_;
};

// What a freshly launched missile of one type must hold. Life is counted in logic ticks, not in
// frames or milliseconds.
struct LaunchCase {
  int type;
  float scale;
  float forward;  // Direction y
  int blendMesh;
  double life;
};

class ArrowLaunches : public ArrowEffectsTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(ArrowLaunches, StartAtTheHandWithTheirLookAndTheShotCounter) {
  const LaunchCase& c = GetParam();
  // An unusual value, so that finding it in the arrow's serial shows it was copied from the
  // counter.
  attribute_.ShotCounter = 41;
  OBJECT* e = Shoot(c.type, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->Scale, c.scale);
  EXPECT_FLOAT_EQ(e->Direction[1], c.forward);
  EXPECT_EQ(e->BlendMesh, c.blendMesh);
  EXPECT_DOUBLE_EQ(e->LifeTime.current, c.life);
  // The shot was asked for at height 0, so the whole 135 comes from the launch.
  EXPECT_FLOAT_EQ(e->Position[2], 135.0f) << "raised to the shooter's hand";
  EXPECT_EQ(e->SkillSerial, 41);
  EXPECT_EQ(attribute_.ShotCounter, 41) << "read, not raised";
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowLaunches,
                         ::testing::Values(LaunchCase{384, 0.8f, -70.0f, 1, 30.0}, LaunchCase{385, 0.8f, -70.0f, -1, 30.0},
                                           LaunchCase{386, 0.8f, -70.0f, 0, 30.0}, LaunchCase{390, 0.8f, -70.0f, -2, 30.0},
                                           LaunchCase{392, 1.8f, -50.0f, 0, 30.0}, LaunchCase{391, 1.0f, -30.0f, 0, 40.0},
                                           LaunchCase{402, 1.0f, -42.0f, -1, 30.0}));

TEST_F(ArrowEffectsTest, APiercingShotMakesOneCompanionOwnedByTheArrowAndReportsItself) {
  OBJECT* arrow = Shoot(385, 2);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->Flag, 1);
  EXPECT_EQ(Count(430), 1);
  for (int i = 0; i < kMaxEffects; ++i) {
    const OBJECT& e = EffectSlot(i);
    if (!e.Live || e.Type != 430) continue;
    // The companion belongs to the arrow, not to the shooter, who is null in this shot.
    EXPECT_EQ(e.Owner, arrow);
    EXPECT_FLOAT_EQ(e.Position[2], 135.0f) << "at the launch point";
  }
  Shoot(385, 0);
  // The first companion is still live, so an unchanged count of 1 means that the plain arrow added
  // none.
  EXPECT_EQ(Count(430), 1) << "a plain arrow makes none";
}

TEST_F(ArrowEffectsTest, ARainArrowSticksInTheGroundUnlessTheCellForbidsIt) {
  for (bool forbidden : {false, true}) {
    // The launch point 1000, 1000 lies in cell 10 on both axes, the last of the three cells
    // starting at 8, so the attribute covers it and the cells just behind it in the direction of
    // flight.
    if (forbidden) SetTerrainAttributeRect(8, 8, 3, 3, 0x0008, true);
    OBJECT* arrow = Shoot(384, 3);
    ASSERT_NE(arrow, nullptr);
    // The arrow is put below the flat ground by hand, so the very next step has to decide between
    // sticking and flying on.
    arrow->Position[2] = -40.0f;
    Frame(40.0);
    UpdateEffects();
    ASSERT_TRUE(arrow->Live);
    if (forbidden) {
      EXPECT_NE(arrow->Direction[1], 0.0f) << "keeps flying";
    } else {
      EXPECT_FLOAT_EQ(arrow->Direction[1], 0.0f) << "stuck";
      EXPECT_FLOAT_EQ(arrow->Position[2], 10.0f) << "10 over the flat ground, and it moves no more";
    }
    // The attribute is taken off and the pool emptied, so that neither a changed cell nor a
    // leftover arrow reaches the next round or test.
    SetTerrainAttributeRect(8, 8, 3, 3, 0x0008, false);
    ClearEffects();
  }
}

TEST_F(ArrowEffectsTest, TheTankerHitMakesItsCraterOnceHoweverLongItStaysLow) {
  const float at[3] = {1000.0f, 1000.0f, 60.0f};
  const float aim[3] = {0.0f, 0.0f, 0.0f};
  // The crater type gets a life of 50, longer than the six frames run here, so a second crater
  // would still be live beside the first when they are counted.
  GiveLife(32240, 50.0);
  // The shake each frame writes (the landing's values are never 0).
  std::vector<float> shakes;
  SpawnEffect(403, at, aim, nullptr, 2, nullptr);
  OBJECT* bolt = LastSpawnedEffect();
  ASSERT_NE(bolt, nullptr);
  int lowFrames = 0;
  for (int f = 0; f < 6 && bolt->Live; ++f) {
    Frame(40.0);
    // Measured after the clock moves but before the update, so it sees the height the step starts
    // from. The bolt begins at 60, under the limit of ground plus 80, and so the first frame
    // already counts as low.
    lowFrames += bolt->Position[2] < GetTerrainHeight(bolt->Position[0], bolt->Position[1]) + 80.0f ? 1 : 0;
    // Zeroing the shake before each update means that a value other than 0 afterwards was written
    // in this frame.
    SetCameraShake(0.0f);
    UpdateEffects();
    if (GetCameraShake() != 0.0f) shakes.push_back(GetCameraShake());
  }
  SetCameraShake(0.0f);
  EXPECT_EQ(Count(32240), 1);
  EXPECT_GT(lowFrames, 0);
  EXPECT_EQ(static_cast<int>(shakes.size()), lowFrames) << "the camera shakes on every low frame";
  // ((r % 8) - 8) tenths, halved by the tick factor of one tick a frame.
  for (float shake : shakes) {
    // The remainder runs from 0 to 7, which gives -0.8 to -0.1 before halving and -0.4 to -0.05
    // after it. The bounds add 0.001 for float rounding.
    EXPECT_LE(shake, -0.049f);
    EXPECT_GE(shake, -0.401f);
  }
  EXPECT_FLOAT_EQ(bolt->Position[0], at[0]) << "back where it came down after the shaken particles";
}

// In view, the falling bolt's fire and smoke trail it: it owns them.
TEST_F(ArrowEffectsTest, TheTankerHitsFireAndSmokeFollowTheBolt) {
  // The bolt's model slot is filled for this test, and the recording spawner notes the particles
  // with their owners so that they can be compared below.
  test::ScopedModel bolts(403, 1, 1);
  test::RecordingEffectSpawner spawner;
  const float at[3] = {1000.0f, 1000.0f, 2000.0f};
  const float aim[3] = {0.0f, 0.0f, 0.0f};
  SpawnEffect(403, at, aim, nullptr, 2, nullptr);
  OBJECT* bolt = LastSpawnedEffect();
  ASSERT_NE(bolt, nullptr);
  bolt->Targetable = 1;
  Frame(40.0);
  UpdateEffects();
  using test::SpawnRecord;
  EXPECT_EQ(spawner.Owners(SpawnRecord::kParticle, 32072), (std::vector<OBJECT*>{bolt, bolt}))
      << "the fire of both colours";
  EXPECT_EQ(spawner.Owners(SpawnRecord::kParticle, 32101, 38), std::vector<OBJECT*>{bolt});
}

TEST_F(ArrowEffectsTest, TheProtectionAuraFollowsItsOwnerAndEndsWhenItCannotBeHit) {
  OBJECT owner;
  owner.Live = 1;
  owner.Targetable = 1;
  owner.Position[0] = 321.0f;
  OBJECT* aura = Shoot(393, 0, &owner);
  Frame(40.0);
  UpdateEffects();
  EXPECT_FLOAT_EQ(aura->Position[0], 321.0f);
  // Clearing the flag while the owner is still live shows that the aura ends because of the flag
  // alone.
  owner.Targetable = 0;
  Frame(40.0);
  UpdateEffects();
  EXPECT_FALSE(aura->Live);
}

// A frame length and the number of such frames that make up one second: 25 of 40 ms or 100 of 10
// ms.
struct RateCase {
  std::string name;
  double frameMs;
  int frames;  // one second
};

class ArrowFlight : public ArrowEffectsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ArrowFlight, CoversTheSameGroundAndEndsAfterItsTicksAtAnyRate) {
  const RateCase& c = GetParam();
  // The clock runs 400 frames at this rate before the shot, so the arrow does not start on a
  // change of frame length.
  for (int i = 0; i < 400; ++i) Frame(c.frameMs);
  OBJECT* arrow = Shoot(385, 0);
  ASSERT_NE(arrow, nullptr);
  for (int f = 0; f < c.frames; ++f) {
    Frame(c.frameMs);
    UpdateEffects();
  }
  ASSERT_TRUE(arrow->Live);
  // 25 ticks of 70 units along -y from the hand.
  EXPECT_NEAR(arrow->Position[1], 1000.0f - 60.0f - 25.0f * 70.0f, 1.0f);
  int more = 0;
  // The limit of 1000 frames ends the loop even if the arrow does not die, and the count below
  // then fails.
  while (arrow->Live && more < 1000) {
    Frame(c.frameMs);
    UpdateEffects();
    ++more;
  }
  // Five of the 30 ticks are left after one second, which is 200 ms: 25 / 5 = 5 frames of 40 ms,
  // or 100 / 5 = 20 frames of 10 ms.
  EXPECT_EQ(more, c.frames / 5) << "30 ticks in all";
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowFlight,
                         ::testing::Values(RateCase{"At25", 40.0, 25}, RateCase{"At100", 10.0, 100}),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace arrow_effects_test
}  // namespace qx::world::effects
