/*
 * Tests the joint pool itself: taking and freeing slots, the search hint, the first tail point,
 * tail pushes and their batching, and the conversion of ticks to frames. Most tests use a type
 * without creation settings, so only the common reset shows in the record. TailCount is the index
 * of the last tail point, not a number of points: -1 is an empty tail and 0 holds one point. The
 * tail fixtures build on the pool fixture and push through the lane state, where points can wait
 * until they are flushed.
 */
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "world/fx/JointPool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world::fx {
namespace joint_pool_test {

// A type without creation settings: the common reset and the first point only.
constexpr int kPlain = 32000;
constexpr float kAt[3] = {100.0f, 200.0f, 300.0f};

class JointPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
  }
  void TearDown() override {
    ClearJoints();
    // The frame clock and low spec mode are global too; a rate of 144 or a cap of 20 left behind
    // would change tail capacities and spawns in later tests.
    client::ResetFrameClock();
    client::ResetLowSpecMode();
  }
  // The slot the creation took, or -1.
  static int Spawn(int type = kPlain, int subType = 0, OBJECT* owner = nullptr, const float* target = nullptr,
                   float scale = 10.0f) {
    // SpawnJoint's result isn't used; the new slot is found by comparing the live flags before and
    // after. A refused creation changes no flag and gives -1.
    std::vector<bool> wasLive(kMaxJoints);
    for (int i = 0; i < kMaxJoints; ++i) wasLive[i] = Joint(i).Live;
    SpawnJoint(type, kAt, target, nullptr, subType, owner, scale);
    for (int i = 0; i < kMaxJoints; ++i)
      if (Joint(i).Live && !wasLive[i]) return i;
    return -1;
  }
  static void Fill(int n) {
    for (int i = 0; i < n; ++i) Spawn();
  }
  // A frame clock showing about fps frames a second.
  void RunAt(double fps) {
    // The first tick gives the clock a starting time. The 300 frames after it let the displayed
    // rate settle; at 60 they cover five seconds of fake time.
    client::SDKChrono::Instance().Tick();
    for (int i = 0; i < 300; ++i) {
      clock_.Advance(1000.0 / fps);
      client::SDKChrono::Instance().Tick();
    }
  }
  test::TempGameFolder folder_;
  test::FakeClockSource clock_;
};

TEST_F(JointPoolTest, AFreedSlotBelowTheHintIsTakenNextAndAFullPoolNeverWraps) {
  Fill(kMaxJoints);
  EXPECT_EQ(Spawn(), -1);
  // A hint equal to the pool size means there is no slot left to try, so creation fails until a
  // free lowers it.
  EXPECT_EQ(JointHint(), kMaxJoints);
  FreeJoint(&Joint(7));
  EXPECT_EQ(JointHint(), 7);
  EXPECT_EQ(Spawn(), 7);
  // A slot cleared behind the hint's back is not found: no wrap-around.
  Joint(3).Live = false;
  // Slot 7 has been taken again, so the hint is past slot 3. Clearing Live by hand doesn't lower
  // it; code that wants the slot reused has to go through FreeJoint.
  EXPECT_EQ(Spawn(), -1);
  ClearJoints();
  EXPECT_EQ(Spawn(), 0);
}

TEST_F(JointPoolTest, TheLowSpecMaximumCapsCreationButNotRemoval) {
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "1").Key("MaxJoints", "20");
  folder_.WriteText("Data/Custom/config.ini", ini.Text());
  // The settings file is written first, because the decision has to find Enable and MaxJoints in
  // it.
  client::DecideLowSpecMode("GPU X", "4.6", 4096, false);
  ASSERT_TRUE(client::IsLowSpecActive());
  Fill(20);
  EXPECT_EQ(Spawn(), -1) << "the 21st fails though 480 slots are free";
  Joint(30).Live = true;  // left from before the limit
  Joint(30).Type = kPlain;
  // Slot 30 lies beyond the cap of 20. Removal has to walk the whole pool, or joints created
  // before the cap applied would never be removed.
  RemoveJoints(kPlain, nullptr, -1);
  EXPECT_FALSE(Joint(30).Live);
  EXPECT_FALSE(Joint(0).Live);
  EXPECT_EQ(JointHint(), 0);
}

TEST_F(JointPoolTest, FreeJointOnAPointerThatIsNoSlotDoesNothing) {
  Fill(5);
  JointRecord outside;
  outside.Live = true;
  FreeJoint(&outside);
  EXPECT_TRUE(outside.Live);
  // Inside the pool but off a slot boundary.
  FreeJoint(reinterpret_cast<JointRecord*>(reinterpret_cast<char*>(&Joint(2)) + 4));
  // Had the shifted pointer been rounded down to slot 2, that joint would be gone and the hint
  // would be 2.
  EXPECT_EQ(JointHint(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Joint(i).Live) << i;
  FreeJoint(nullptr);
}

TEST_F(JointPoolTest, ASlotTakenAgainKeepsNothingOfItsLastOccupant) {
  const int slot = Spawn();
  JointRecord& j = Joint(slot);
  j.Life = 99.0;
  j.Counter = 7;
  j.AuxInts[2] = 5;
  j.TailCount = 40;
  j.Tail[30][1][2] = 123.0f;
  j.Heading[1] = 45.0f;
  // The reference stays bound to the slot, so after the next spawn it reads the new occupant.
  FreeJoint(&j);
  ASSERT_EQ(Spawn(), slot);
  EXPECT_EQ(j.Life, 0.0);
  EXPECT_EQ(j.Counter, 0);
  EXPECT_EQ(j.AuxInts[2], 0);
  EXPECT_EQ(j.TailCount, 0);
  // Point 30 is far past the new tail's end, so this shows the whole array is cleared and not just
  // the points in use.
  EXPECT_EQ(j.Tail[30][1][2], 0.0f);
  EXPECT_EQ(j.Heading[1], 0.0f);
  // The empty value here is -1, since 0 is a valid character index.
  EXPECT_EQ(j.CharacterRef, -1);
}

TEST_F(JointPoolTest, ResetAndFirstPointSpreadTheCornersAroundTheHead) {
  const float light[3] = {0.2f, 0.4f, 0.6f};
  SpawnJoint(kPlain, kAt, nullptr, nullptr, 3, nullptr, 10.0f, 4, 5, 6, 7, light, 8);
  const JointRecord& j = Joint(0);
  EXPECT_TRUE(j.Live);
  EXPECT_EQ(j.TextureIndex, kPlain);
  EXPECT_EQ(j.BlendKind, 1);
  EXPECT_EQ(j.FaceMask, 3);
  EXPECT_TRUE(j.DrawTail);
  EXPECT_EQ(j.ParamA, 4);
  EXPECT_EQ(j.ParamB, 5);
  EXPECT_EQ(j.ParamC, 6);
  EXPECT_EQ(j.ParamD, 8);
  EXPECT_FLOAT_EQ(j.Light[2], 0.6f);
  EXPECT_EQ(j.TailCount, 0);
  // Angle 0: corners 0/1 on x, 2/3 on z, half the scale away.
  const float expected[4][3] = {{95, 200, 300}, {105, 200, 300}, {100, 200, 295}, {100, 200, 305}};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(j.Tail[0][c][k], expected[c][k], 1e-4f) << c << "," << k;
}

// A tailCount of -1 expects no first point and 0 expects one. Type 32223 appears with both, so the
// subtype matters as well as the type.
struct FirstPointCase {
  const char* name;
  int type;
  int subType;
  int tailCount;
};

class JointFirstPoint : public JointPoolTest, public ::testing::WithParamInterface<FirstPointCase> {};

TEST_P(JointFirstPoint, TypesWithoutAFirstPointStartEmpty) {
  const FirstPointCase& c = GetParam();
  SpawnJoint(c.type, kAt, nullptr, nullptr, c.subType, nullptr, 10.0f);
  EXPECT_EQ(Joint(0).TailCount, c.tailCount);
}

INSTANTIATE_TEST_SUITE_P(Table, JointFirstPoint,
                         ::testing::Values(FirstPointCase{"Flare8", 32132, 8, -1},
                                           FirstPointCase{"ScorpionTail", 32256, 3, -1},
                                           FirstPointCase{"Energy55", 32223, 55, -1},
                                           FirstPointCase{"Energy12", 32223, 12, 0},
                                           FirstPointCase{"Blur", 32499, 0, -1},
                                           FirstPointCase{"ForceFlare6", 32230, 6, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(JointPoolTest, HasJointMatchesTheOwnerExactlyAndRemoveJointsWithNullTakesAny) {
  OBJECT owner;
  Spawn(kPlain, 1, &owner);
  Spawn(kPlain, 2, nullptr);
  EXPECT_TRUE(HasJoint(kPlain, &owner, 1));
  EXPECT_TRUE(HasJoint(kPlain, &owner, -1));
  // The owned joint has subtype 1 and the ownerless one subtype 2. Owner and subtype must match on
  // the same joint.
  EXPECT_FALSE(HasJoint(kPlain, &owner, 2));
  EXPECT_TRUE(HasJoint(kPlain, nullptr, 2));
  EXPECT_FALSE(HasJoint(kPlain, nullptr, 1)) << "null finds only joints without an owner";
  // Nothing goes here, as neither joint has both this owner and subtype 2. The null in the next
  // removal means any owner, unlike in HasJoint, where it means none.
  RemoveJoints(kPlain, &owner, 2);
  EXPECT_TRUE(Joint(0).Live && Joint(1).Live);
  RemoveJoints(kPlain, nullptr, -1);
  EXPECT_FALSE(Joint(0).Live || Joint(1).Live);
}

TEST_F(JointPoolTest, TailCapacityFollowsTheFrameRateUpToTheCap) {
  // Type 32134 subtype 19 asks for a 30-tick tail.
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, nullptr, 19, nullptr, 10.0f);
  EXPECT_EQ(Joint(0).TailCapacity, 30) << "25 frames a second";
  RunAt(60.0);
  const double fps = client::GetFrameTiming().displayedFps;
  ASSERT_GT(fps, 55.0);
  ASSERT_LT(fps, 65.0);
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, nullptr, 19, nullptr, 10.0f);
  // The expectation uses the measured rate, which only comes close to 60. At exactly 60 it would
  // be 60 * 30 / 25 = 72 points, which keeps the tail as long in time as 30 points at 25.
  EXPECT_EQ(Joint(1).TailCapacity, static_cast<int>(fps * 30 / 25));
  RunAt(144.0);
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, nullptr, 19, nullptr, 10.0f);
  // At 144 the same sum gives 172, which is above the cap.
  EXPECT_EQ(Joint(2).TailCapacity, kMaxTailPoints);
}

TEST_F(JointPoolTest, AnEternalLifeAtAHighFrameRateSaturatesInsteadOfOverflowing) {
  RunAt(144.0);
  ASSERT_GT(client::GetFrameTiming().displayedFps, 100.0);
  // 3.0e9 is already beyond the 32-bit maximum of 2147483647 before any scaling. Converting an
  // out-of-range double to int is undefined in C++, so the value has to be limited first.
  EXPECT_EQ(JointTicksToFrames(3.0e9), INT32_MAX);
  EXPECT_EQ(JointTicksToFrames(1.0e300), INT32_MAX);
  EXPECT_EQ(JointTicksToFrames(-3.0e9), INT32_MIN);
  EXPECT_GT(JointTicksToFrames(100.0), 100);
}

// Pushes on a bare joint at the origin, moving the head along x.
class JointTailTest : public JointPoolTest {
 protected:
  // A scale of 2 puts corner 1 one unit above the head's x and corner 0 one unit below it. The
  // creation has already laid a first point at x 100.
  JointRecord& Bare(int capacity) {
    SpawnJoint(kPlain, kAt, nullptr, nullptr, 0, nullptr, 2.0f);
    JointRecord& j = Joint(0);
    j.TailCapacity = capacity;
    client::EulerDegreesToMatrix(j.Angle, rotation_);
    return j;
  }
  void PushAt(JointRecord& j, float x, bool smooth = false) {
    j.Position[0] = x;
    PushJointTail(j, rotation_, smooth);
  }
  client::Matrix34 rotation_;
};

TEST_F(JointTailTest, ACapacityOfOneOverwritesPointZero) {
  JointRecord& j = Bare(1);
  for (float x : {1.0f, 2.0f, 3.0f}) PushAt(j, x);
  // The index stays 0 while the single point is replaced by each push.
  EXPECT_EQ(j.TailCount, 0);
  EXPECT_FLOAT_EQ(j.Tail[0][0][0], 3.0f - 1.0f);
}

TEST_F(JointTailTest, AFullTailDropsItsOldestPoint) {
  JointRecord& j = Bare(3);
  for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) PushAt(j, x);
  // Points 4, 3 and 2 remain, newest first; 1 and the creation's point at 100 have dropped off the
  // end.
  EXPECT_EQ(j.TailCount, 2);
  EXPECT_FLOAT_EQ(j.Tail[0][1][0], 5.0f);
  EXPECT_FLOAT_EQ(j.Tail[2][1][0], 3.0f);
}

TEST_F(JointTailTest, ASmoothedPushAddsTheMidpointThenTheNewPoint) {
  JointRecord& j = Bare(10);
  PushAt(j, 10.0f);  // points: 10, 100 (the first point)
  PushAt(j, 20.0f, true);
  // Three pushes on top of the first point make four points, at x 20, 15, 10 and 100, so the last
  // index is 3.
  EXPECT_EQ(j.TailCount, 3);
  EXPECT_FLOAT_EQ(j.Tail[0][1][0], 21.0f);
  EXPECT_FLOAT_EQ(j.Tail[1][1][0], 16.0f) << "midway between 20 and 10";
  EXPECT_FLOAT_EQ(j.Tail[2][1][0], 11.0f);
}

TEST_F(JointTailTest, ASmoothedPushOnAOnePointTailPushesTheNewPointTwice) {
  JointRecord& j = Bare(10);
  PushAt(j, 20.0f, true);
  // The tail holds 20, 20 and 100. With one earlier point no midpoint is taken, or index 1 would
  // read 61.
  EXPECT_EQ(j.TailCount, 2);
  EXPECT_FLOAT_EQ(j.Tail[0][1][0], 21.0f);
  EXPECT_FLOAT_EQ(j.Tail[1][1][0], 21.0f);
}

// The capacity, the points laid before the batch opens and the pushes made while it is open.
struct BatchCase {
  const char* name;
  int capacity;
  int startPoints;
  int pushes;
};

class JointTailBatch : public JointTailTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(JointTailBatch, AFlushEqualsTheSinglePushes) {
  const BatchCase& c = GetParam();
  JointRecord& j = Bare(c.capacity);
  for (int i = 0; i < c.startPoints; ++i) PushAt(j, static_cast<float>(i));
  // The copy lives at another address than the batched joint, so its pushes don't enter the batch
  // and serve as the reference.
  JointRecord pushed = j;  // pushed one by one, outside any batch
  for (int i = 0; i < c.pushes; ++i) {
    pushed.Position[0] = 1000.0f + static_cast<float>(i);
    PushJointTail(pushed, rotation_, false);
  }
  JointLaneState& lane = ThisJointLane();
  lane.BatchedJoint = &j;
  lane.BatchCount = 0;
  for (int i = 0; i < c.pushes; ++i) PushAt(j, 1000.0f + static_cast<float>(i));
  FlushJointTailBatch();
  lane.BatchedJoint = nullptr;
  // The counts must agree first, because they set how many bytes are compared. The comparison is
  // bitwise, so batching may not introduce even a rounding difference.
  ASSERT_EQ(j.TailCount, pushed.TailCount);
  EXPECT_EQ(std::memcmp(j.Tail, pushed.Tail, sizeof(TailPoint) * static_cast<size_t>(j.TailCount + 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, JointTailBatch,
                         ::testing::Values(BatchCase{"Few", 120, 3, 5}, BatchCase{"Overflowing", 10, 4, 25},
                                           BatchCase{"MoreThanTheBatch", 120, 0, 300},
                                           BatchCase{"CapacityOne", 1, 0, 4}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(JointTailTest, AStaleBatchIsDroppedWhenItsSlotIsTakenAgain) {
  JointRecord& j = Bare(50);
  JointLaneState& lane = ThisJointLane();
  lane.BatchedJoint = &j;
  for (float x : {1.0f, 2.0f, 3.0f}) PushAt(j, x);
  // The joint is freed with three points still waiting. The new joint gets the same slot and so
  // the same address, which means the pointer alone can't show that the batch is stale; creation
  // has to drop it.
  FreeJoint(&j);
  Spawn();
  EXPECT_EQ(lane.BatchedJoint, nullptr);
  EXPECT_EQ(lane.BatchCount, 0);
  FlushJointTailBatch();
  // Index 0 is the new joint's own first point.
  EXPECT_EQ(Joint(0).TailCount, 0) << "the old batch never reaches the new joint";
}

TEST_F(JointPoolTest, TheWobbleIsAUnitVector) {
  for (float seed : {0.0f, 12345.0f, 1.0e6f}) {
    float out[3];
    JointWobble(seed, out, 1.0f);
    EXPECT_NEAR(out[0] * out[0] + out[1] * out[1] + out[2] * out[2], 1.0f, 1e-4f) << seed;
  }
}

}  // namespace joint_pool_test
}  // namespace qx::world::fx
