/*
 * Checks the pool of floating damage numbers without drawing them, by creating points, moving a
 * fake clock and reading the records back. The style functions map a hit type to colour, size and
 * pop length; ShowDamagePoints turns a hit into one or more layers, or into a word code when the
 * amount is zero. CreatePoint takes the first free slot, and UpdatePoints then raises, resizes and
 * ends the point by its age. The pool is global, so it is cleared before and after each test, and
 * the clock must move before the update runs.
 */
#include "world/fx/DamagePoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakeClockSource.h"

namespace qx::world::fx {
namespace {

// The colour of a type 0 hit on someone other than the hero. Its blue of 0 lets the layer test see
// a channel go negative.
constexpr float kOrange[3] = {1.0f, 0.6f, 0.0f};

class DamagePointsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearPoints(); }
  void TearDown() override { ClearPoints(); }

  // Returns the indices in ascending order, so a comparison checks which slots were taken and not
  // just how many.
  std::vector<int> LiveSlots() {
    std::vector<int> live;
    for (int i = 0; i < kMaxPoints; ++i)
      if (Point(i).Live) live.push_back(i);
    return live;
  }
  // Moves the clock on and runs the update stage.
  void After(double ms) {
    clock_.Advance(ms);
    UpdatePoints();
  }

  test::FakeClockSource clock_{5000.0};
  // At height 0 a point's z equals its lift, so 140 is the base height in the tests below.
  const float at_[3] = {1000.0f, 2000.0f, 0.0f};
};

// The field popAtBase is the pop length at the style's own size, not at a size common to all
// types.
struct StyleCase {
  int type;
  bool onHero;
  float r, g, b, size, popAtBase;
};

class DamageStyles : public DamagePointsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(DamageStyles, GiveColourSizeAndPop) {
  const StyleCase& c = GetParam();
  // No style uses -1, so a channel that GetDamageStyle fails to write shows up.
  float colour[3] = {-1, -1, -1};
  EXPECT_FLOAT_EQ(GetDamageStyle(c.type, c.onHero, colour), c.size);
  EXPECT_FLOAT_EQ(colour[0], c.r);
  EXPECT_FLOAT_EQ(colour[1], c.g);
  EXPECT_FLOAT_EQ(colour[2], c.b);
  // The size is available through two functions, and they have to agree for each type.
  EXPECT_FLOAT_EQ(GetDamageBaseSize(c.type), c.size);
  EXPECT_NEAR(GetPointPopDuration(c.type, c.size), c.popAtBase, 1e-6f);
}

// In this table the hero flag changes the colour of type 0, red on the hero and orange elsewhere.
// The pop follows from the size above 45: type 1 gives ((90 - 45) / 125 + 0.22) * 1.2 = 0.624. The
// types of size 15 have no pop at all.
INSTANTIATE_TEST_SUITE_P(Table, DamageStyles,
                         ::testing::Values(StyleCase{0, true, 1.0f, 0.0f, 0.0f, 45, 0.264f},
                                           StyleCase{0, false, 1.0f, 0.6f, 0.0f, 45, 0.264f},
                                           StyleCase{1, false, 0.0f, 1.0f, 1.0f, 90, 0.624f},
                                           StyleCase{2, false, 0.0f, 1.0f, 0.6f, 80, 0.54f},
                                           StyleCase{3, true, 0.0f, 0.6f, 1.0f, 70, 0.408f},
                                           StyleCase{4, false, 1.0f, 0.0f, 1.0f, 15, 0.0f},
                                           StyleCase{6, false, 0.7f, 0.4f, 1.0f, 15, 0.0f},
                                           StyleCase{9, true, 1.0f, 1.0f, 1.0f, 15, 0.0f},
                                           StyleCase{11, false, 1.0f, 1.0f, 1.0f, 100, 0.78f},
                                           StyleCase{15, false, 1.0f, 1.0f, 1.0f, 15, 0.0f}));

TEST_F(DamagePointsTest, PopLengthGrowsWithTheSizeAboveTheBase) {
  // 170 lies 125 above the base of 45, which gives 1.22 * 1.2 = 1.464.
  EXPECT_NEAR(GetPointPopDuration(0, 170.0f), (125.0f / 125.0f + 0.22f) * 1.2f, 1e-6f);
  EXPECT_NEAR(GetPointPopDuration(0, 10.0f), 0.264f, 1e-6f) << "below the base counts as the base";
}

// The amount is zero in all rows. The negative codes stand for words, and grey is the value of all
// three colour channels: 1 on the hero, 0.5 on others.
struct ZeroCase {
  int type;
  bool onHero;
  int code;  // 0: nothing is shown
  float grey;
};

class ZeroAmounts : public DamagePointsTest, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroAmounts, ShowWords) {
  const ZeroCase& c = GetParam();
  ShowDamagePoints(at_, 0, c.type, c.onHero, kOrange, 45.0f, false, false);
  if (c.code == 0) {
    EXPECT_TRUE(LiveSlots().empty());
    return;
  }
  ASSERT_EQ(LiveSlots(), std::vector<int>{0});
  const PointRecord& p = Point(0);
  EXPECT_EQ(p.Value, c.code);
  // The word ignores the size of 45 and the orange passed in: it starts at 1 and grows later.
  EXPECT_FLOAT_EQ(p.Scale, 1.0f);
  EXPECT_TRUE(p.GroundClip);
  for (float channel : p.Light) EXPECT_FLOAT_EQ(channel, c.grey);
}

INSTANTIATE_TEST_SUITE_P(Table, ZeroAmounts,
                         ::testing::Values(ZeroCase{12, true, 0, 0}, ZeroCase{9, true, -5, 1.0f},
                                           ZeroCase{9, false, -5, 0.5f}, ZeroCase{7, false, -3, 0.5f},
                                           ZeroCase{8, true, -4, 1.0f}, ZeroCase{10, false, -6, 0.5f},
                                           ZeroCase{0, false, -1, 0.5f}, ZeroCase{11, true, -1, 1.0f}));

TEST_F(DamagePointsTest, TripleHitMakesThreeLayersLowestDarkest) {
  ShowDamagePoints(at_, 77, 0, false, kOrange, 50.0f, false, true);
  ASSERT_EQ(LiveSlots(), (std::vector<int>{0, 1, 2}));
  // The layers add 0, 15 and 25 to the given size and are stacked 7 units apart. The shade is
  // subtracted from each channel, so the lowest layer has a red of 1 - 0.4 = 0.6 and a blue of
  // -0.4.
  const float sizes[3] = {50, 65, 75};
  const float shade[3] = {0.4f, 0.2f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    const PointRecord& p = Point(i);
    EXPECT_EQ(p.Value, 77);
    EXPECT_FLOAT_EQ(p.Scale, sizes[i]);
    EXPECT_FLOAT_EQ(p.Position[2], 140.0f + 7.0f * i);
    EXPECT_FLOAT_EQ(p.Light[0], 1.0f - shade[i]);
    EXPECT_FLOAT_EQ(p.Light[2], 0.0f - shade[i]) << "channels may fall below 0";
    EXPECT_FALSE(p.GroundClip);
  }
}

TEST_F(DamagePointsTest, DoubleHitClipsOnlyTheUpperLayer) {
  ShowDamagePoints(at_, 5, 1, false, kOrange, 90.0f, true, false);
  ASSERT_EQ(LiveSlots(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(Point(0).GroundClip);
  EXPECT_TRUE(Point(1).GroundClip);
  // The upper layer is 20 larger than the size given. The lower one is darkened by 0.2, which
  // takes its green from 0.6 to 0.4.
  EXPECT_FLOAT_EQ(Point(1).Scale, 110.0f);
  EXPECT_FLOAT_EQ(Point(0).Light[1], 0.4f);
}

struct AgeCase {
  double ms;
  float rise;   // above the base height
  float scale;  // for a start size of 45 without pop
  bool live;
};

class PointAges : public DamagePointsTest, public ::testing::WithParamInterface<AgeCase> {};

// Ticks of 40 ms: the speed starts at 10 and loses 0.3 a tick; the size steps
// down by 5 a tick to 15.
TEST_P(PointAges, RiseShrinkAndDie) {
  const AgeCase& c = GetParam();
  CreatePoint(at_, 120, kOrange, 45.0f, true, false, 0.0f);
  // One update covers the whole age, so the result must not depend on how many frames were drawn.
  // At 100 ms, 2.5 ticks, the rise is 10 + 9.7 + 0.5 * 9.4 = 24.4 and the size 45 - 12.5 = 32.5.
  After(c.ms);
  const PointRecord& p = Point(0);
  EXPECT_EQ(p.Live, c.live);
  EXPECT_NEAR(p.Position[2] - 140.0f, c.rise, 1e-3f);
  EXPECT_NEAR(p.Scale, c.scale, 1e-4f);
}

// The life is 34 ticks or 1360 ms: one millisecond earlier the point is still live. After that the
// record stays readable and its rise stops at 171.7, even when the update comes as late as 5000
// ms.
INSTANTIATE_TEST_SUITE_P(Table, PointAges,
                         ::testing::Values(AgeCase{0, 0.0f, 45.0f, true}, AgeCase{20, 5.0f, 42.5f, true},
                                           AgeCase{40, 10.0f, 40.0f, true}, AgeCase{100, 24.4f, 32.5f, true},
                                           AgeCase{400, 86.5f, 15.0f, true}, AgeCase{1359, 171.6975f, 15.0f, true},
                                           AgeCase{1360, 171.7f, 15.0f, false}, AgeCase{5000, 171.7f, 15.0f, false}));

TEST_F(DamagePointsTest, SmallStartGrowsToFifteenAndHitMarkKeepsItsSize) {
  // The three points take slots 0 to 2: a small clipped word, a hit mark that does not rise, and a
  // rising hit mark larger than 15.
  CreatePoint(at_, -1, kOrange, 1.0f, true, true, 0.0f);
  CreatePoint(at_, kHitMarkCode, kOrange, 15.0f, false, false, 0.0f);
  CreatePoint(at_, kHitMarkCode, kOrange, 30.0f, true, false, 0.0f);
  After(20);
  // Half a tick takes it halfway from 1 to 15.
  EXPECT_FLOAT_EQ(Point(0).Scale, 8.0f);
  After(200);
  EXPECT_FLOAT_EQ(Point(0).Scale, 15.0f);
  EXPECT_FLOAT_EQ(Point(1).Position[2], 140.0f) << "a point that does not rise stays at its base";
  // An ordinary number of size 30 would be down to 15 after three ticks; here 5.5 ticks have
  // passed.
  EXPECT_FLOAT_EQ(Point(2).Scale, 30.0f);
}

TEST_F(DamagePointsTest, PopCountsFromTheFirstDrawingNotTheCreation) {
  CreatePoint(at_, 120, kOrange, 45.0f, true, true, GetPointPopDuration(0, 45.0f));
  After(500);
  // Without a pop, 12.5 ticks would have shrunk it to 15, so the unused pop is what holds the
  // size.
  EXPECT_FLOAT_EQ(Point(0).Scale, 45.0f) << "never drawn, so still the start size";
}

TEST_F(DamagePointsTest, FullPoolDropsTheNewPointAndAWorldClearFreesAll) {
  // Each value equals its slot index, so the check below finds any slot that the extra point 999
  // has overwritten.
  for (int i = 0; i < kMaxPoints; ++i) CreatePoint(at_, i, kOrange, 15.0f, true, false, 0.0f);
  CreatePoint(at_, 999, kOrange, 15.0f, true, false, 0.0f);
  for (int i = 0; i < kMaxPoints; ++i) ASSERT_EQ(Point(i).Value, i);
  After(1400);
  EXPECT_TRUE(LiveSlots().empty()) << "all died of age";
  CreatePoint(at_, 5, kOrange, 15.0f, true, false, 0.0f);
  EXPECT_EQ(LiveSlots(), std::vector<int>{0}) << "the first free slot is taken again";
  ClearPoints();
  EXPECT_TRUE(LiveSlots().empty());
}

TEST_F(DamagePointsTest, ASlotTakenAgainStartsFresh) {
  // The first occupant gets the opposite of the second in rise, clip and pop, so whatever the slot
  // fails to reset becomes visible.
  CreatePoint(at_, 10, kOrange, 45.0f, false, true, 0.3f);
  After(1400);
  const float high[3] = {0.0f, 0.0f, 500.0f};
  CreatePoint(high, 20, kOrange, 90.0f, true, false, 0.0f);
  const PointRecord& p = Point(0);
  EXPECT_TRUE(p.Live);
  EXPECT_EQ(p.Value, 20);
  EXPECT_FLOAT_EQ(p.Scale, 90.0f);
  EXPECT_FLOAT_EQ(p.RiseSpeed, 10.0f);
  // The new start height of 500 plus the lift of 140.
  EXPECT_FLOAT_EQ(p.Position[2], 640.0f);
  EXPECT_FALSE(p.GroundClip);
  After(40);
  EXPECT_FLOAT_EQ(p.Scale, 85.0f) << "no pop is left over from the last occupant";
}

}  // namespace
}  // namespace qx::world::fx
