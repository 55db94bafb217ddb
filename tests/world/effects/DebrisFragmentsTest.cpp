// The debris fragments over a flat ground, a step and cells a meteor cannot
// land on, at 25 and 100 frames a second: falling fragments never stay below
// the ground and lose life on every bounce, the big meteor bursts into five
// small ones with a shake (and, over the gap cells, ends below the ground
// instead of falling for ever), and the follow and chip subtypes keep to
// their owner and their scale argument.
#include "world/effects/DebrisFragments.h"

#include <gtest/gtest.h>

#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/TerrainHeight.h"

namespace qx::world::effects {
namespace debris_fragments_test {

class DebrisFragments : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterDebrisFragments();
  }
};

TEST_P(DebrisFragments, FallingFragmentsNeverRestBelowTheGroundAndEachBounceCostsLife) {
  // A step 60 high from cell 51 on: the fragments start on the low side
  // just before it and fly off in every direction.
  StepAt(51, 60.0f);
  for (int type : {353, 355, 399, 407}) {
    ClearEffects();
    OBJECT* f = Make(type, 0);
    ASSERT_NE(f, nullptr);
    const double life = f->LifeTime.current;
    int ticks = 0;
    float lowest = 0.0f;
    while (f->Live && ticks < 200) {
      Ticks(1, [&] {
        if (f->Live) lowest = std::min(lowest, f->Position[2] - GetTerrainHeight(f->Position[0], f->Position[1]));
      });
      ++ticks;
    }
    EXPECT_FALSE(f->Live) << type;
    EXPECT_LT(ticks, life) << type << ": a bounce costs four ticks of life";
    // The step's own move may carry a frame's travel under the ground before
    // the next frame lifts it out; a fragment never stays there.
    EXPECT_GT(lowest, -10.0f) << type;
  }
}

TEST_P(DebrisFragments, ARisingFragmentOfSubtypeOneHasNoHorizontalSpeed) {
  OBJECT* f = Make(353, 1);
  EXPECT_FLOAT_EQ(f->Direction[0], 0.0f);
  EXPECT_FLOAT_EQ(f->Direction[1], 0.0f);
  const float z = f->Position[2];
  Ticks(5);
  EXPECT_FLOAT_EQ(f->Position[0], 5050.0f);
  EXPECT_GT(f->Position[2], z + 40.0f);
}

TEST_P(DebrisFragments, ABigMeteorBurstsIntoFiveSmallOnesAndShakesTheCamera) {
  const float at[3] = {5050.0f, 5050.0f, 600.0f};
  OBJECT* m = Make(397, 0, nullptr, at);
  EXPECT_EQ(m->SubType, 1);
  while (m->Live) Ticks(1);
  EXPECT_EQ(Live(399) + Live(400), 5);
  EXPECT_LE(GetCameraShake(), -0.1f + 1e-6f);
  EXPECT_GE(GetCameraShake(), -0.8f - 1e-6f);
}

TEST_P(DebrisFragments, ABigMeteorOverCellsItCannotLandOnEndsBelowTheGround) {
  CellBits(0, 0, 256, 256, 0x0008);
  const float at[3] = {5050.0f, 5050.0f, 600.0f};
  OBJECT* m = Make(396, 0, nullptr, at);
  int ticks = 0;
  float last = m->Position[2];
  while (m->Live && ticks < 400) {
    last = m->Position[2];
    Ticks(1);
    ++ticks;
  }
  EXPECT_FALSE(m->Live) << "it fell for ever";
  EXPECT_LT(last, -250.0f) << "it went on below the ground first";
  EXPECT_EQ(Live(399) + Live(400), 0);
  EXPECT_FLOAT_EQ(GetCameraShake(), 0.0f);
}

TEST_P(DebrisFragments, TheFollowSubtypeKeepsToItsOwner) {
  OBJECT owner;
  owner.Live = 1;
  owner.Position[0] = 700.0f;
  const float offset[3] = {10.0f, 20.0f, 30.0f};
  OBJECT* bone = Make(394, 5, &owner, offset);
  OBJECT* stone = Make(353, 5, &owner, nullptr);
  stone->StartPosition[0] = 5.0f;
  owner.Position[0] = 800.0f;
  Ticks(1);
  EXPECT_FLOAT_EQ(bone->Position[0], 810.0f);
  EXPECT_FLOAT_EQ(bone->Position[2], 30.0f);
  EXPECT_FLOAT_EQ(stone->Position[0], 805.0f);
  owner.Live = 0;
  Ticks(1);
  EXPECT_FALSE(bone->Live) << "a big stone ends with its owner";
  EXPECT_TRUE(stone->Live) << "a stone keeps its last place";
}

TEST_P(DebrisFragments, AChipTakesItsScaleFromTheSpawnArgumentAndFadesOnTheGround) {
  OBJECT* none = Make(354, 13, nullptr, nullptr, 0.0f);
  EXPECT_FLOAT_EQ(none->Scale, 0.0f);
  OBJECT* chip = Make(354, 14, nullptr, nullptr, 2.0f);
  EXPECT_GT(chip->Scale, 0.0f);
  Ticks(12);
  EXPECT_LT(chip->Alpha, 1.0f);
  EXPECT_GE(chip->Position[2], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, DebrisFragments, test::kBothRates, test::RateName);

}  // namespace debris_fragments_test
}  // namespace qx::world::effects
