// The force and piercing waves on the effect pool: the ring's growth bound,
// the rings a slowing piercing wave leaves, the spear's fixed heading, the
// gust that goes with its owner and the piercing strike's homing parts, at
// 25 and 100 frames a second.
#include "world/effects/ForceWaveEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace force_wave_effects_test {

// TearDown clears these types. One that RegisterForceWaveEffects sets and this list lacks would
// stay registered for later tests.
constexpr int kTypes[] = {432, 440, 443, 444, 445, 446, 447};

// frameMs times framesPerTick must come to 40, so that Ticks(n) covers the same time at both
// rates.
struct RateCase {
  std::string name;
  double frameMs;
  int framesPerTick;
};

class ForceWaves : public test::EffectTest, public ::testing::WithParamInterface<RateCase> {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    RegisterForceWaveEffects();
    // Runs the clock at the tested rate for a while before anything is spawned.
    for (int i = 0; i < 400; ++i) Frame(GetParam().frameMs);
  }
  void TearDown() override {
    // The base fixture clears the types set through its own Setup and Step. These were registered
    // directly, so they are cleared here.
    for (int type : kTypes) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::EffectTest::TearDown();
  }
  // The heading of 30 degrees matters to the spear test, which works out its path from it. The
  // returned pointer is the pool's last spawned effect, so it must be taken before anything else
  // spawns.
  static OBJECT* Make(int type, int subType, int16_t characterIndex = -1, OBJECT* owner = nullptr) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    const float angle[3] = {0.0f, 0.0f, 30.0f};
    SpawnEffect(type, at, angle, nullptr, subType, owner, characterIndex);
    return LastSpawnedEffect();
  }
  static int Live(int type) {
    int n = 0;
    // Looks at the plain pool slots alone, unlike a walk over the draw slots.
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live && EffectSlot(i).Type == type ? 1 : 0;
    return n;
  }
  void Ticks(int n) {
    for (int i = 0; i < n * GetParam().framesPerTick; ++i) {
      Frame(GetParam().frameMs);
      UpdateEffects();
    }
  }
};

TEST_P(ForceWaves, ARingOfSubtypeTwoStartsAtItsIndexScaleAndNeverShowsAboveItsBound) {
  OBJECT* small = Make(445, 2, 0);
  OBJECT* large = Make(445, 2, 28);
  EXPECT_FLOAT_EQ(small->Scale, 0.0f);
  // The character index serves as the starting size here: 28 gives 1.4, which fits 0.05 per index,
  // and 0 gives 0.
  EXPECT_FLOAT_EQ(large->Scale, 1.4f);
  for (int i = 0; i < 14 * GetParam().framesPerTick; ++i) {
    Frame(GetParam().frameMs);
    UpdateEffects();
    // Checked on each frame, not just at the end, so a brief overshoot between ticks fails too.
    ASSERT_LE(large->Scale, 1.5f);
  }
  EXPECT_GT(small->Scale, 0.0f) << "it grows through its speed";
  EXPECT_FLOAT_EQ(large->Scale, 1.5f);
}

TEST_P(ForceWaves, APiercingWaveLeavesRingsWhileItsLifeIsAboveItsFloor) {
  for (int subType : {1, 0}) {
    // Rings from the first subtype would otherwise be counted with those of the second.
    ClearEffects();
    Make(446, subType);
    Ticks(11);
    EXPECT_EQ(Live(446), 0);
    // The wave is gone after 11 ticks but its rings are still live. Five are expected at both
    // rates, so they must be made by time and not by frame.
    EXPECT_EQ(Live(445), 5) << "subtype " << subType;
  }
}

TEST_P(ForceWaves, TheSpearKeepsItsCreationHeading) {
  OBJECT* spear = Make(440, 0);
  // Turned after creation to show that the flight ignores it. The path follows the first 30
  // degrees: 10 ticks of 5 make 50 units, 25 along x and about 43.3 back along y.
  spear->Angle[2] = 200.0f;
  Ticks(10);
  EXPECT_NEAR(spear->Position[0], 1000.0f + 10.0f * 5.0f * 0.5f, 0.01f);
  EXPECT_NEAR(spear->Position[1], 1000.0f - 10.0f * 5.0f * 0.8660254f, 0.01f);
}

TEST_P(ForceWaves, TheGustRidesAheadOfItsOwnerAndGoesWithoutOne) {
  OBJECT owner;
  owner.Live = 1;
  owner.Position[0] = 500.0f;
  OBJECT* gust = Make(444, 1, -1, &owner);
  Ticks(1);
  // The owner stands at (500, 0, 0), so the gust is 70 along -y and 100 above it.
  EXPECT_FLOAT_EQ(gust->Position[1], -70.0f);
  EXPECT_FLOAT_EQ(gust->Position[2], 100.0f);
  gust->Owner = nullptr;
  Ticks(1);
  EXPECT_FALSE(gust->Live);
}

float Distance(const float a[3], const float b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST_P(ForceWaves, AHomingPartClosesOnItsPointAndItsFlamesEndWithIt) {
  OBJECT owner;
  owner.Live = 1;
  owner.Position[0] = 1300.0f, owner.Position[1] = 1000.0f, owner.Position[2] = 0.0f;
  // The creator hands the point's offset from the owner as the light.
  const float at[3] = {1000.0f, 1000.0f, 0.0f};
  const float angle[3] = {0.0f, 0.0f, 30.0f};
  const float offset[3] = {0.0f, 0.0f, 120.0f};
  SpawnEffect(447, at, angle, offset, 0, &owner);
  OBJECT* part = LastSpawnedEffect();
  ASSERT_NE(part, nullptr);
  // The owner's position plus the offset. The part starts about 323 from this point, the root of
  // 300 squared plus 120 squared, so it must be within about 223 after nine ticks.
  const float target[3] = {1300.0f, 1000.0f, 120.0f};
  const float before = Distance(part->Position, target);
  Ticks(1);
  // Part and flame share type 447, so this is one of each. At 100 frames a second four frames have
  // passed, still with one step.
  EXPECT_EQ(Live(447), 2) << "one homing step in the first tick, and its flame";
  Ticks(8);
  EXPECT_LT(Distance(part->Position, target), before - 100.0f) << "it flies toward the point";
  // Nine steps leave nine flames, and the part itself makes ten.
  EXPECT_GT(Live(447), 9) << "a flame for every step";
  Ticks(12);
  EXPECT_FALSE(part->Live);
  EXPECT_EQ(Live(447), 0) << "every flame lives as long as its part had left";
}

TEST_P(ForceWaves, AHomingForceTurnsToItsOwnerWithAJointEveryThirdTickAndNothingWithoutOne) {
  OBJECT owner;
  owner.Live = 1;
  owner.Position[0] = 1000.0f, owner.Position[1] = 1400.0f;
  // Ties the recorder's pacing to ticks, so that the joint count can be the same at both rates.
  spawner_.pacedOnTicksOnly = true;
  OBJECT* force = Make(447, 2, -1, &owner);
  ASSERT_NE(force, nullptr);
  // Subtype 2 starts 20 below the height it was given.
  EXPECT_FLOAT_EQ(force->Position[2], -20.0f);
  Ticks(9);
  int joints = 0;
  for (const auto& r : spawner_.records) joints += r.type == 32215 ? 1 : 0;
  // Nine ticks with a joint every third make three, whether they took 9 frames or 36.
  EXPECT_EQ(joints, 3);
  EXPECT_LT(Distance(force->Position, owner.Position), 400.0f) << "it closes on its owner";
  OBJECT* lost = Make(447, 0);
  const float kept[3] = {lost->Position[0], lost->Position[1], lost->Position[2]};
  // The force from above has the same type and may still be live, so the count is compared with
  // this one rather than with 1.
  const int live = Live(447);
  Ticks(3);
  EXPECT_EQ(Distance(lost->Position, kept), 0.0f) << "no owner: it stays where it is";
  EXPECT_EQ(Live(447), live) << "and leaves no flames";
}

INSTANTIATE_TEST_SUITE_P(Table, ForceWaves,
                         ::testing::Values(RateCase{"At25", 40.0, 1}, RateCase{"At100", 10.0, 4}),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace force_wave_effects_test
}  // namespace qx::world::effects
