// The edition arrows, feathers and piercing glows on the effect pool: which
// shots make a glow and when, the holy arrow that stays where it was made,
// the feathers' unit drift, and the glow that ends the frame after its arrow.
#include "world/effects/ArrowFeatherEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/CharacterAttribute.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace arrow_feather_effects_test {

// TearDown clears the setup and step handlers of these types. A type that is registered but left
// out of this list would keep its handlers for whatever test runs next.
constexpr int kTypes[] = {412, 413, 414, 415, 416, 417, 418, 430, 431, 439, 442, 453};

class ArrowFeatherEffectsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    RegisterArrowFeatherEffects();
    // The global points into the fixture itself, so TearDown has to null it before the fixture is
    // destroyed.
    assets::CharacterAttr = &attribute_;
  }
  void TearDown() override {
    for (int type : kTypes) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    assets::CharacterAttr = nullptr;
    test::EffectTest::TearDown();
  }
  // Fires with no owner from a fixed spot at heading 0, then returns the pool's record of the last
  // spawn. The test therefore holds the live slot itself and sees every later change to it.
  static OBJECT* Shoot(int type, int subType) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    SpawnEffect(type, at, angle, nullptr, subType, nullptr);
    return LastSpawnedEffect();
  }
  static int Live(int type) {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live && EffectSlot(i).Type == type ? 1 : 0;
    return n;
  }
  // Type 430 is the glow. A negative subType counts glows of every subtype, while 0 or more counts
  // that subtype alone.
  static int Glows(int subType = -1) {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) {
      const OBJECT& e = EffectSlot(i);
      n += e.Live && e.Type == 430 && (subType < 0 || e.SubType == subType) ? 1 : 0;
    }
    return n;
  }
  // The clock moves before the update, so each UpdateEffects works with the step of the frame it
  // belongs to.
  void Frames(int n, double ms) {
    for (int i = 0; i < n; ++i) {
      Frame(ms);
      UpdateEffects();
    }
  }
  assets::CharacterAttribute attribute_;
};

struct GlowCase {
  std::string name;
  int type;
  int subType;
  // Also the expected Flag of the arrow, which must be 1 exactly when a glow was made.
  int glows;
};

class PiercingAtLaunch : public ArrowFeatherEffectsTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(PiercingAtLaunch, MakesTheGlowOnlyForItsPiercingSubtypes) {
  const GlowCase& c = GetParam();
  OBJECT* arrow = Shoot(c.type, c.subType);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(Glows(), c.glows);
  EXPECT_EQ(arrow->Flag, c.glows);
}

// The subtype that glows differs by type: 412 glows at subtype 1, but 414 at subtype 1 does not
// and needs 2. Type 413 makes nothing at launch even at subtype 2, because its glow comes later in
// its life.
INSTANTIATE_TEST_SUITE_P(Table, PiercingAtLaunch,
                         ::testing::Values(GlowCase{"DoubleAnyOtherSubtype", 412, 1, 1}, GlowCase{"DoublePlain", 412, 0, 0},
                                           GlowCase{"BestCrossbow", 439, 3, 1}, GlowCase{"SparkOne", 414, 1, 0},
                                           GlowCase{"SparkTwo", 414, 2, 1}, GlowCase{"Ring", 415, 2, 1},
                                           GlowCase{"Stinger", 416, 2, 1}, GlowCase{"Drill", 442, 2, 1},
                                           GlowCase{"Lace", 453, 2, 1}, GlowCase{"Holy", 413, 2, 0}),
                         [](const auto& entry) { return entry.param.name; });

struct RateCase {
  std::string name;
  double frameMs;
  // A tick is 40 ms, so this is 40 / frameMs: 1 at 25 frames a second, 4 at 100. Waits written in
  // ticks then cover the same time at both rates.
  int framesPerTick;
};

class HolyArrow : public ArrowFeatherEffectsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(HolyArrow, OfSubtypeTwoGlowsOnceAtLife13AndOfSubtypeZeroStaysWithoutAGlow) {
  const RateCase& c = GetParam();
  // The long run of equal frames lets the measured frame rate settle before anything is shot.
  for (int i = 0; i < 400; ++i) Frame(c.frameMs);
  OBJECT* plain = Shoot(413, 0);
  // The position is copied out because the slot is updated in place and could not be compared with
  // itself later.
  const float made[3] = {plain->Position[0], plain->Position[1], plain->Position[2]};
  const float startY = plain->StartPosition[1];
  OBJECT* piercing = Shoot(413, 2);
  Frames(c.framesPerTick, c.frameMs);
  EXPECT_EQ(piercing->Flag, 1) << "self-reporting once its life passed 30";
  // Adds up to 17 ticks since the shot, which is 68 frames in the 100 fps row. The next two waits
  // bring it to 19 and then 27 ticks.
  Frames(16 * c.framesPerTick, c.frameMs);
  EXPECT_EQ(Glows(0), 0) << "not yet at life 14";
  Frames(2 * c.framesPerTick, c.frameMs);
  EXPECT_EQ(Glows(0), 1);
  Frames(8 * c.framesPerTick, c.frameMs);
  EXPECT_EQ(Glows(0), 1) << "once";
  ASSERT_TRUE(plain->Live);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(plain->Position[i], made[i]);
  // The arrow keeps its flight in StartPosition while Position stands still, so both are checked:
  // one must move more than 1000 units along -Y, the other not at all.
  EXPECT_LT(plain->StartPosition[1], startY - 1000.0f) << "the travelling point flew on";
}

INSTANTIATE_TEST_SUITE_P(Table, HolyArrow,
                         ::testing::Values(RateCase{"At25", 40.0, 1}, RateCase{"At100", 10.0, 4}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(ArrowFeatherEffectsTest, AFeatherDriftsAlongAUnitDirection) {
  for (int subType = 0; subType < 4; ++subType) {
    OBJECT* f = Shoot(417, subType);
    ASSERT_NE(f, nullptr);
    const float len = std::sqrt(f->Direction[0] * f->Direction[0] + f->Direction[1] * f->Direction[1] +
                                f->Direction[2] * f->Direction[2]);
    // A feather may have no drift at all. Only a direction that is not zero has to be of length
    // one.
    if (len > 0.0f) {
      EXPECT_NEAR(len, 1.0f, 1e-5f) << "subtype " << subType;
    }
    // Both sides collapse to 100 or 0, so one line checks that subtypes 2 and 3 start with a life
    // of at least 100 and that subtypes 0 and 1 start below it.
    EXPECT_DOUBLE_EQ(f->LifeTime.current >= 100.0 ? 100.0 : 0.0, subType >= 2 ? 100.0 : 0.0);
  }
}

TEST_F(ArrowFeatherEffectsTest, TheDarkStingerShedsFeatherPairsAtLife30And24OnlyWithItsModel) {
  for (bool model : {false, true}) {
    ClearEffects();
    // The spawner's records are kept apart from the effect pool, so clearing the effects alone
    // would leave the first pass's spawns to be counted again.
    spawner_.records.clear();
    if (model) test::InstallFakeEffectModel(416, 4);
    for (int i = 0; i < 6; ++i) Shoot(416, 0);
    int flares = 0;
    int feathersAfterFirst = -1;
    for (int f = 0; f < 8; ++f) {
      Frame(40.0);
      UpdateEffects();
      // The count after the first frame holds the first shedding alone. What is added by the
      // eighth frame belongs to the second.
      if (f == 0) feathersAfterFirst = Live(417);
    }
    for (const test::SpawnRecord& r : spawner_.records)
      if (r.what == test::SpawnRecord::kJoint && r.type == 32132 && r.subType == 18) {
        ++flares;
        EXPECT_EQ(r.targetKey, 40) << "the flare's first value";
      }
    const int feathers = Live(417);
    if (!model) {
      EXPECT_EQ(feathers, 0);
      EXPECT_EQ(flares, 0);
      continue;
    }
    EXPECT_EQ(flares, 6) << "once each, at life 30";
    EXPECT_EQ(feathersAfterFirst % 2, 0) << "in pairs";
    // Six stingers with at most four feathers each, so no more than 24 for one shedding.
    EXPECT_LE(feathersAfterFirst, 6 * 4);
    EXPECT_EQ(feathers % 2, 0);
    EXPECT_GT(feathers, feathersAfterFirst) << "the second shedding at life 24";
    EXPECT_LE(feathers - feathersAfterFirst, 6 * 4);
    // Only EXPECT checks run between installing and releasing the fake model, so a failed check
    // cannot skip the release.
    test::ReleaseFakeEffectModel(416);
  }
}

TEST_F(ArrowFeatherEffectsTest, AGlowEndsTheFrameAfterItsArrowIsFreed) {
  OBJECT* arrow = Shoot(414, 2);
  ASSERT_EQ(Glows(), 1);
  Frames(2, 40.0);
  // The glow is still there after two frames with a live arrow, so its end below can only come
  // from the arrow being freed.
  ASSERT_EQ(Glows(), 1);
  arrow->Live = 0;
  Frames(1, 40.0);
  EXPECT_EQ(Glows(), 0);
}

}  // namespace arrow_feather_effects_test
}  // namespace qx::world::effects
