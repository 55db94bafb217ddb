// The weapon-trail pools on a clock that moves only when told: how trails
// grow and shrink at 25 and 100 frames a second, when they are freed, how
// pairs find their trail, and the edges of a trail started without a point.
#include "world/effects/BlurTrails.h"
#include "world/effects/JointEffectServices.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/world/effects/EffectTestSupport.h"
#include "world/CharacterLookup.h"

namespace qx::world::effects {
namespace blur_trails_test {

class BlurTrailsTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    // The trail pools are shared by the whole process, so they are emptied before and after each
    // test. Slot numbers such as 0 and 1 below depend on starting empty.
    ResetBlurTrails();
  }
  void TearDown() override {
    ResetBlurTrails();
    test::EffectTest::TearDown();
  }
  // Frames of ms until the displayed rate follows them.
  void SettleAt(double ms) {
    // TicksToFrames follows the displayed rate, so a life worked out before the rate settles would
    // not match the frames that follow.
    for (int i = 0; i < 400; ++i) Frame(ms);
  }
  static CHARACTER* Owner(int slot) { return GetCharacter(slot); }
  // An upright pair 100 units high. Its x is a marker that lets a test tell which pair ended up at
  // which place in the trail.
  static void Pair(CHARACTER* owner, float x, int id = 0, int kind = 0, uint8_t shortLife = 0) {
    const float a[3] = {x, 0.0f, 0.0f}, b[3] = {x, 0.0f, 100.0f};
    AddBlurPoint(owner, a, b, nullptr, kind, shortLife, id);
  }
  // The kind is fixed at 3, and a life of -1 asks for the default one.
  static void ObjectPair(OBJECT* owner, float x, int id = 0, int life = -1, uint8_t shortLife = 0) {
    const float a[3] = {x, 0.0f, 0.0f}, b[3] = {x, 0.0f, 100.0f};
    AddObjectBlurPoint(owner, a, b, nullptr, 3, shortLife, id, life);
  }
};

struct GrowthCase {
  std::string name;
  double frameMs;
  int pairsPerFrame;
  int frames;
  int count;  // after the last frame's ageing
};

class TrailGrowth : public BlurTrailsTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(TrailGrowth, EachPairLengthensAndEachTickShortens) {
  const GrowthCase& c = GetParam();
  SettleAt(c.frameMs);
  float x = 0.0f;
  for (int f = 0; f < c.frames; ++f) {
    // The order within a frame matters for the counts: the clock moves, the pairs are added, then
    // the update takes off what the ticks shorten.
    Frame(c.frameMs);
    // x goes up with every pair, so its last value marks the newest one.
    for (int p = 0; p < c.pairsPerFrame; ++p) Pair(Owner(1), x += 1.0f);
    UpdateBlurs();
  }
  const BlurTrail& t = BlurTrailSlot(0);
  ASSERT_TRUE(t.Live);
  EXPECT_EQ(t.Count, c.count);
  // The ageing shift leaves the newest point twice at the head.
  EXPECT_FLOAT_EQ(t.EdgeA[0][0], x);
  if (t.Count > 1) {
    EXPECT_FLOAT_EQ(t.EdgeA[1][0], x);
  }
}

// At 25 fps each frame adds one pair and loses one, leaving 0. At 100 fps eight frames hold two
// ticks, so 8 - 2 = 6, and four frames of two pairs give 8 - 1 = 7. Ten pairs a frame give 9, 18
// and 27 until the trail fills at 29, and the tick leaves 28.
INSTANTIATE_TEST_SUITE_P(Table, TrailGrowth,
                         ::testing::Values(GrowthCase{"OnePairAt25", 40.0, 1, 8, 0},
                                           GrowthCase{"OnePairAt100", 10.0, 1, 8, 6},
                                           GrowthCase{"TwoPairsAt100", 10.0, 2, 4, 7},
                                           GrowthCase{"TenPairsAt25ReachTheCap", 40.0, 10, 5, 28}),
                         [](const auto& entry) { return entry.param.name; });

struct LifeCase {
  std::string name;
  double frameMs;
  uint8_t shortLife;
  // The expected life in 40 ms ticks: 30, or 15 with the short flag. The test turns it into frames
  // at the settled rate.
  unsigned ticks;
};

class TrailLife : public BlurTrailsTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(TrailLife, AFedTrailShrinksAwayAndIsFreedWhenItsLifeInFramesEnds) {
  const LifeCase& c = GetParam();
  SettleAt(c.frameMs);
  const int life = static_cast<int>(client::TicksToFrames(c.ticks));
  if (c.frameMs < 40.0) {
    // At 100 fps 30 ticks are about 120 frames, so a life wrongly counted in ticks would fall well
    // below the bound of 90.
    EXPECT_GT(life, static_cast<int>(c.ticks) * 3) << "the life follows the frame rate";
  }
  Frame(c.frameMs);
  // Twelve pairs are fewer than even the short life of 15 ticks, so the trail runs empty before it
  // is freed and the check for a count below zero has something to catch.
  for (int p = 0; p < 12; ++p) Pair(Owner(1), static_cast<float>(p), 0, 0, c.shortLife);
  int lived = 0;
  int lastCount = BlurTrailSlot(0).Count;
  // The limit of 1000 ends the loop if the trail is never freed, and the comparison below then
  // fails.
  while (BlurTrailSlot(0).Live && lived < 1000) {
    UpdateBlurs();
    ++lived;
    EXPECT_LE(BlurTrailSlot(0).Count, lastCount) << "no pairs came, so it never grows";
    EXPECT_GE(BlurTrailSlot(0).Count, 0) << "frame " << lived;
    lastCount = BlurTrailSlot(0).Count;
    Frame(c.frameMs);
  }
  EXPECT_EQ(lived, life);
  // The owner's next pair starts a fresh trail with a full life.
  Pair(Owner(1), 1.0f, 0, 0, c.shortLife);
  EXPECT_TRUE(BlurTrailSlot(0).Live);
  EXPECT_EQ(BlurTrailSlot(0).Count, 1);
  // A new trail in the same slot gets its whole life again, not what the freed one had left.
  EXPECT_EQ(BlurTrailSlot(0).LifeTime, static_cast<int>(client::TicksToFrames(c.ticks)));
}

INSTANTIATE_TEST_SUITE_P(Table, TrailLife,
                         ::testing::Values(LifeCase{"At25", 40.0, 0, 30}, LifeCase{"ShortAt25", 40.0, 1, 15},
                                           LifeCase{"At100", 10.0, 0, 30}, LifeCase{"ShortAt100", 10.0, 1, 15}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(BlurTrailsTest, PairsArrivingAfterTheLifeStillShrinkTheTrailUntilItIsFreed) {
  SettleAt(10.0);
  const int life = static_cast<int>(client::TicksToFrames(30));
  int frames = 0, countAtLifeEnd = 0;
  while (frames < 1000) {
    Frame(10.0);
    Pair(Owner(1), static_cast<float>(frames));
    UpdateBlurs();
    ++frames;
    // Read after the update of the last frame of the life. By then about 120 pairs have come in
    // against some 30 ticks, far more than the trail can hold, so it must be full.
    if (frames == life) countAtLifeEnd = BlurTrailSlot(0).Count;
    if (frames > life) {
      // Measured against the count at the end of the life, so pairs that keep coming may not make
      // the trail longer than that again.
      EXPECT_LE(BlurTrailSlot(0).Count, countAtLifeEnd) << "frame " << frames;
    }
    if (!BlurTrailSlot(0).Live) break;
  }
  EXPECT_EQ(countAtLifeEnd, kBlurTrailPoints - 1) << "one pair a frame outgrows the ticks at 100 fps";
  EXPECT_GT(frames, life);
  EXPECT_LT(frames, 1000) << "a fed trail still ends";
}

TEST_F(BlurTrailsTest, TheCountNeverFallsBelowZeroAndTheNextPairCountsFromZero) {
  SettleAt(40.0);
  Frame(40.0);
  Pair(Owner(1), 1.0f);
  // Three ticks meet a single pair. If the count sank to -2, the next pair would bring it to -1
  // and not to 1.
  for (int i = 0; i < 3; ++i) {
    UpdateBlurs();
    Frame(40.0);
  }
  // An empty trail is not a freed one: it keeps its slot until its life ends, so the owner's next
  // pair goes back to the same place.
  EXPECT_TRUE(BlurTrailSlot(0).Live);
  EXPECT_EQ(BlurTrailSlot(0).Count, 0);
  Pair(Owner(1), 2.0f);
  EXPECT_EQ(BlurTrailSlot(0).Count, 1);
}

// Owner and id are matched together, so owner 2's id 24 opens slot 2 beside owner 1's slot 0. Ids
// 0 and -1 add to slot 0, the first trail owner 1 has, and the second 25 returns to slot 1.
TEST_F(BlurTrailsTest, AnIdBelowOneJoinsTheOwnersFirstTrailAndOtherIdsTheirOwn) {
  Pair(Owner(1), 1.0f, 24);
  Pair(Owner(1), 2.0f, 25);
  Pair(Owner(2), 3.0f, 24);
  Pair(Owner(1), 4.0f, 0);
  Pair(Owner(1), 5.0f, -1);
  Pair(Owner(1), 6.0f, 25);
  EXPECT_EQ(BlurTrailSlot(0).Id, 24);
  EXPECT_EQ(BlurTrailSlot(0).Count, 3) << "ids 24, 0 and -1";
  EXPECT_EQ(BlurTrailSlot(1).Count, 2);
  EXPECT_FLOAT_EQ(BlurTrailSlot(1).EdgeA[0][0], 6.0f);
  EXPECT_EQ(BlurTrailSlot(2).Owner, Owner(2));
  // No fourth slot is in use, so none of the six pairs opened a trail it should not have.
  EXPECT_FALSE(BlurTrailSlot(3).Live);
}

TEST_F(BlurTrailsTest, TheWeaponBlurJointsPairsJoinTheirOwnersObjectTrailOfTheirKindWithTheirTexture) {
  // The joint hands its texture where the trail takes its kind, and its kind
  // (1 or 2) where the trail takes its identity.
  JointEffectServices joints;
  OBJECT owner;
  const float light[3] = {0.5f, 0.6f, 0.7f};
  for (float x : {1.0f, 2.0f, 3.0f}) {
    const float a[3] = {x, 0.0f, 0.0f}, b[3] = {x, 0.0f, 100.0f};
    // The texture 32085 comes before the joint's kind 2 in this call.
    joints.AddObjectBlurPoint(owner, a, b, light, 32085, false, 2);
  }
  const float a[3] = {9.0f, 0.0f, 0.0f}, b[3] = {9.0f, 0.0f, 100.0f};
  joints.AddObjectBlurPoint(owner, a, b, light, 32085, false, 1);
  const ObjectBlurTrail& second = ObjectBlurTrailSlot(0);
  ASSERT_TRUE(second.Live);
  EXPECT_EQ(second.Owner, &owner);
  EXPECT_EQ(second.Id, 2);
  EXPECT_EQ(second.Count, 3);
  // The texture number is stored as the trail's kind and comes back unchanged as the texture to
  // draw with.
  EXPECT_EQ(ObjectBlurTrailTexture(second.BlurKind), 32085);
  EXPECT_FLOAT_EQ(second.Colour[2], 0.7f);
  // The pair of kind 1 opens its own trail although owner and texture are the same.
  EXPECT_EQ(ObjectBlurTrailSlot(1).Id, 1);
  EXPECT_EQ(ObjectBlurTrailSlot(1).Count, 1);
}

TEST_F(BlurTrailsTest, AFullPoolDropsANewOwnersPairsUntilASlotFrees) {
  // Ids start at 1 because an id of 0 would join the owner's first trail and leave the pool almost
  // empty.
  for (int i = 0; i < kMaxBlurTrails; ++i) Pair(Owner(1), 1.0f, i + 1);
  Pair(Owner(2), 1.0f);
  // The new owner's pair was dropped. It neither pushed out a live trail nor took over one of its
  // slots.
  for (int i = 0; i < kMaxBlurTrails; ++i) ASSERT_EQ(BlurTrailSlot(i).Owner, Owner(1));
  // The slot is freed by hand in the middle of the pool to show that the search finds a gap
  // wherever it is.
  BlurTrailSlot(40).Live = 0;
  Pair(Owner(2), 1.0f);
  EXPECT_EQ(BlurTrailSlot(40).Owner, Owner(2));
}

TEST_F(BlurTrailsTest, ATrailStartedWithoutAPointFillsThatEdgeFromItsFirstPoint) {
  // A previous trail leaves its points in the slot.
  for (int p = 0; p < 10; ++p) Pair(Owner(1), 500.0f + static_cast<float>(p));
  BlurTrailSlot(0).Live = 0;
  const float b[3] = {7.0f, 7.0f, 7.0f};
  // Two pairs arrive with no first edge before any point is known for it. The slot still holds 500
  // to 509 from the earlier trail, which must not show through.
  AddBlurPoint(Owner(2), nullptr, b, nullptr, 0, 0, 0);
  AddBlurPoint(Owner(2), nullptr, b, nullptr, 0, 0, 0);
  const float a[3] = {3.0f, 3.0f, 3.0f};
  AddBlurPoint(Owner(2), a, b, nullptr, 0, 0, 0);
  const BlurTrail& t = BlurTrailSlot(0);
  ASSERT_EQ(t.Owner, Owner(2));
  ASSERT_EQ(t.Count, 3);
  // The loop goes one entry past the count on purpose, so four entries are checked for three pairs
  // and no old point is left right behind the tail.
  for (int i = 0; i <= t.Count; ++i) {
    EXPECT_FLOAT_EQ(t.EdgeA[i][0], 3.0f) << "slot " << i;
    EXPECT_FLOAT_EQ(t.EdgeB[i][0], 7.0f) << "slot " << i;
  }
}

TEST_F(BlurTrailsTest, AMissingColourKeepsTheLastOneGiven) {
  const float red[3] = {1.0f, 0.0f, 0.0f};
  const float a[3] = {}, b[3] = {};
  AddBlurPoint(Owner(1), a, b, red, 2, 0, 0);
  // The id of 0 brings this pair to the same trail. Green must still read 0 from the red given
  // before, where a reset to white would read 1.
  AddBlurPoint(Owner(1), a, b, nullptr, 6, 0, 0);
  EXPECT_FLOAT_EQ(BlurTrailSlot(0).Colour[1], 0.0f);
  EXPECT_EQ(BlurTrailSlot(0).BlurKind, 6) << "every pair rewrites the kind";
}

struct ObjectLifeCase {
  std::string name;
  double frameMs;
  int life;  // -1: the default
  uint8_t shortLife;
  // Counted in frames at every rate, unlike the character trails above, whose life is given in
  // ticks.
  int lived;
};

class ObjectTrailLife : public BlurTrailsTest, public ::testing::WithParamInterface<ObjectLifeCase> {};

TEST_P(ObjectTrailLife, LivesItsFramesAtAnyRateAndEndsAtOnce) {
  const ObjectLifeCase& c = GetParam();
  SettleAt(c.frameMs);
  OBJECT owner;
  int lived = 0;
  Frame(c.frameMs);
  // The first pair opens the trail, so the loop below has a live slot to start from, and fixes its
  // life.
  ObjectPair(&owner, 0.0f, 0, c.life, c.shortLife);
  while (ObjectBlurTrailSlot(0).Live && lived < 1000) {
    // Five more pairs each frame carry the same life again, yet must not renew it.
    for (int p = 0; p < 5; ++p) ObjectPair(&owner, static_cast<float>(p), 0, c.life, c.shortLife);
    UpdateBlurs();
    ++lived;
    Frame(c.frameMs);
  }
  EXPECT_EQ(lived, c.lived);
  // The trail ends while still being fed, so its points go all at once and do not shrink away.
  EXPECT_EQ(ObjectBlurTrailSlot(0).Count, 0);
}

// The default is 30 frames at both 25 and 100 fps. A life that is given wins over the short flag:
// 0 with the flag set lasts one update, not 15.
INSTANTIATE_TEST_SUITE_P(Table, ObjectTrailLife,
                         ::testing::Values(ObjectLifeCase{"DefaultAt25", 40.0, -1, 0, 30},
                                           ObjectLifeCase{"DefaultAt100", 10.0, -1, 0, 30},
                                           ObjectLifeCase{"ShortAt100", 10.0, -1, 1, 15},
                                           ObjectLifeCase{"GivenAt25", 40.0, 7, 0, 7},
                                           ObjectLifeCase{"GivenZero", 40.0, 0, 1, 1}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(BlurTrailsTest, ObjectTrailsGoPerOwnerAndAllAtOnce) {
  OBJECT first, second;
  ObjectPair(&first, 1.0f, 113);
  // The second trail has a different id, so the removal below has to go by owner and take both.
  ObjectPair(&first, 1.0f, 140);
  ObjectPair(&second, 1.0f, 113);
  RemoveObjectBlurs(&first);
  EXPECT_FALSE(ObjectBlurTrailSlot(0).Live);
  EXPECT_FALSE(ObjectBlurTrailSlot(1).Live) << "the owner alone is matched";
  EXPECT_TRUE(ObjectBlurTrailSlot(2).Live);
  ClearObjectBlurs();
  EXPECT_FALSE(ObjectBlurTrailSlot(2).Live);
}

struct LookCase {
  int kind;
  // Stands for an owner whose look variant is set, which turns the blend subtractive whatever the
  // kind.
  bool variant;
  int texture;
  bool subtract;
  int objectTexture;
};

// The look depends on its arguments alone, so no effect pool or clock is set up.
class TrailLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(TrailLooks, KindPicksTextureAndBlend) {
  const LookCase& c = GetParam();
  const TrailLook look = BlurTrailLook(c.kind, c.variant);
  EXPECT_EQ(look.texture, c.texture);
  EXPECT_EQ(look.subtract, c.subtract);
  EXPECT_EQ(ObjectBlurTrailTexture(c.kind), c.objectTexture);
}

// The texture is mostly 32018 plus the kind, so 8 gives 32026. Kind 3 uses 32243, and kind 4
// shares 32018 with kind 0 but subtracts. Object trails differ for kind 5, which uses 32238, and
// for a kind that is itself a texture number, as 32131 is, which is used as it stands.
INSTANTIATE_TEST_SUITE_P(Table, TrailLooks,
                         ::testing::Values(LookCase{0, false, 32018, false, 32018}, LookCase{2, false, 32020, false, 32020},
                                           LookCase{3, false, 32243, false, 32243}, LookCase{4, false, 32018, true, 32018},
                                           LookCase{5, false, 32021, false, 32238}, LookCase{8, false, 32026, false, 32026},
                                           LookCase{10, false, 32028, false, 32028}, LookCase{13, false, 32031, true, 32031},
                                           LookCase{1, true, 32019, true, 32019},
                                           LookCase{32131, false, 32018 + 32131, true, 32131}));

}  // namespace blur_trails_test
}  // namespace qx::world::effects
