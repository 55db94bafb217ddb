/*
 * Checks the pool of marks laid on the ground: how a slot is given up when the pool is full, and
 * how a blood mark ages. CreatePointer draws the life from the game's random generator, so the
 * tests force that generator to get a known life and release it straight after. UpdatePointersBy
 * takes the tick factor directly, so no clock is needed.
 */
#include "assets/BitmapIdsLoading.h"
#include "world/fx/GroundPointers.h"

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace qx::world::fx {
namespace ground_pointers_test {

constexpr float kAt[3] = {1000.0f, 2000.0f, 0.0f};
constexpr float kRed[3] = {1.0f, 0.2f, 0.2f};

class GroundPointersTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearPointers(); }
  void TearDown() override {
    // The generator is shared by the whole program; a value left forced would reach the tests that
    // follow.
    client::GameRandom().Release();
    ClearPointers();
  }
};

TEST_F(GroundPointersTest, AFullPoolFreesTheWeakestMarkAndPlacesNothing) {
  for (int i = 0; i < kMaxPointers; ++i) CreatePointer(assets::BITMAP_BLOOD, kAt, 0.0f, kRed, 1.0f);
  // Lives of 60 to 66 keep the other slots well above the two that are set by hand below.
  for (int i = 0; i < kMaxPointers; ++i) Pointer(i).Life = 60.0 + i % 7;
  Pointer(40).Life = 20.9;
  Pointer(70).Life = 20.2;  // the same whole life: the lower slot goes
  // Slot 70 has less life left by the fraction, yet 40 is freed: both count as 20 and the first
  // one found wins.
  CreatePointer(assets::BITMAP_BLOOD, kAt, 0.0f, kRed, 2.0f);
  EXPECT_FALSE(Pointer(40).Live);
  EXPECT_TRUE(Pointer(70).Live);
  int live = 0;
  for (int i = 0; i < kMaxPointers; ++i) live += Pointer(i).Live;
  EXPECT_EQ(live, kMaxPointers - 1) << "the request itself is dropped";
  CreatePointer(assets::BITMAP_BLOOD, kAt, 0.0f, kRed, 2.0f);
  EXPECT_TRUE(Pointer(40).Live);
  EXPECT_EQ(Pointer(40).Scale, 2.0f) << "the following request fills that slot";
}

TEST_F(GroundPointersTest, ABloodMarkTurnsDarkRedHoldsThenFadesAndGrows) {
  client::GameRandom().Force(client::RandomGenerator::kMax);  // 32767 % 32 = 31: the longest life
  CreatePointer(assets::BITMAP_BLOOD, kAt, 30.0f, kRed, 1.0f);
  client::GameRandom().Release();
  PointerRecord& p = Pointer(0);
  EXPECT_EQ(p.Life, 81.0);
  EXPECT_EQ(p.Alpha, 1.0f);
  EXPECT_EQ(p.Light[0], 1.0f) << "the colour given until the first update";
  UpdatePointersBy(1.0f);
  EXPECT_EQ(p.Light[0], 0.1f);
  EXPECT_EQ(p.Light[1], 0.0f);
  // The first update left 80 of the 81 ticks, so these 30 end exactly on 50.
  for (int f = 0; f < 30; ++f) UpdatePointersBy(1.0f);
  EXPECT_EQ(p.Alpha, 1.0f) << "fully opaque while 50 ticks or more are left";
  UpdatePointersBy(1.0f);  // 49 left
  // 49 of 50 ticks gives 0.98. The growth of 0.004 per tick has run for all 32 updates, not just
  // since the fade began.
  EXPECT_NEAR(p.Alpha, 0.98f, 1e-6f);
  EXPECT_NEAR(p.Scale, 1.0f + 0.004f * 32, 1e-5f);
  // Leaves one tick, the last on which the mark is live.
  for (int f = 0; f < 48; ++f) UpdatePointersBy(1.0f);
  EXPECT_TRUE(p.Live);
  UpdatePointersBy(1.0f);
  EXPECT_FALSE(p.Live);
}

TEST_F(GroundPointersTest, TheSameLifeRunsOutAtEveryTickFactor) {
  for (float t : {0.4f, 1.0f, 2.5f}) {
    ClearPointers();
    client::GameRandom().Force(0);  // life 50
    CreatePointer(assets::BITMAP_BLOOD, kAt, 0.0f, kRed, 1.0f);
    client::GameRandom().Release();
    int frames = 0;
    while (Pointer(0).Live) {
      UpdatePointersBy(t);
      ++frames;
    }
    // At 0.4 the life takes about 125 frames, at 2.5 about 20. The tolerance is one frame's worth
    // of ticks.
    EXPECT_NEAR(frames * t, 50.0f, t) << t;
  }
}

}  // namespace ground_pointers_test
}  // namespace qx::world::fx
