#include "world/fx/JointUpdate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "graphics/ThreadLanePool.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"

namespace qx::world::fx {
namespace joint_update_test {

// A type without a type case: the heading step, the tail push and the life only.
constexpr int kPlain = 32000;
constexpr float kAt[3] = {0.0f, 0.0f, 100.0f};

class JointUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    OverrideJointSettings(0, 1, 1);
  }
  void TearDown() override {
    ClearJoints();
    OverrideJointSettings(-1, -1, -1);
    SetJointLanePoolForTests(nullptr);
  }
  test::FakeClockService clock_;
};

TEST_F(JointUpdateTest, AStillJointWithoutACaseStaysAndStillGrowsItsTail) {
  SpawnJoint(kPlain, kAt, nullptr, nullptr, 0, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Life = 10.0;
  j.TailCapacity = 20;
  for (int frame = 0; frame < 3; ++frame) UpdateJoints();
  EXPECT_EQ(j.TailCount, 3);
  EXPECT_FLOAT_EQ(j.Position[2], 100.0f);
  EXPECT_DOUBLE_EQ(j.Life, 7.0);
  EXPECT_DOUBLE_EQ(j.PrevLife, 8.0);
}

TEST_F(JointUpdateTest, TheHeadingStepMovesAlongMinusYScaledByTheFrameTime) {
  SpawnJoint(kPlain, kAt, nullptr, nullptr, 0, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Life = 10.0;
  j.Speed = 10.0f;
  clock_.tickFactor = 0.5;
  UpdateJoints();
  EXPECT_NEAR(j.Position[1], -5.0f, 1e-4f);
  EXPECT_NEAR(j.Position[0], 0.0f, 1e-4f);
}

TEST_F(JointUpdateTest, ALifeOfExactlyZeroLivesOneMoreFrameAndBelowZeroDies) {
  SpawnJoint(kPlain, kAt, nullptr, nullptr, 0, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Life = 1.0;
  UpdateJoints();
  EXPECT_TRUE(j.Live);
  EXPECT_EQ(j.Life, 0.0);
  UpdateJoints();
  EXPECT_FALSE(j.Live);
  EXPECT_EQ(JointHint(), 0);
}

TEST_F(JointUpdateTest, ABoltWithLifeZeroIsRemovedByItsFirstUpdate) {
  const float target[3] = {300.0f, 0.0f, 100.0f};
  SpawnJoint(kJointThunder, kAt, target, nullptr, 14, nullptr, 10.0f);
  ASSERT_TRUE(Joint(0).Live);
  UpdateJoints();
  EXPECT_FALSE(Joint(0).Live);
}

TEST_F(JointUpdateTest, RepeatingFlaresRunUpdatesUpToTheNextTwelveFrameMark) {
  for (int type : {32131, 32229}) {
    ClearJoints();
    SpawnJoint(type, kAt, nullptr, nullptr, 4, nullptr, 10.0f);
    JointRecord& j = Joint(0);
    j.Life = 30.0;
    j.LifeFrames = 20;
    UpdateJoints();
    EXPECT_EQ(j.LifeFrames, 12) << type;
    EXPECT_DOUBLE_EQ(j.Life, 22.0) << "eight updates in the first frame";
    UpdateJoints();
    EXPECT_EQ(j.LifeFrames, 0);
    EXPECT_DOUBLE_EQ(j.Life, 10.0) << "twelve in the next";
    UpdateJoints();
    EXPECT_FALSE(j.Live) << "it dies within the third frame";
  }
}

// Everything of the pool that a frame can change.
struct PoolSnapshot {
  std::vector<char> bytes;
  bool operator==(const PoolSnapshot&) const = default;
};

PoolSnapshot Snapshot() {
  PoolSnapshot s;
  for (int i = 0; i < kMaxJoints; ++i) {
    const JointRecord& j = Joint(i);
    auto put = [&s](const void* p, size_t n) {
      const char* c = static_cast<const char*>(p);
      s.bytes.insert(s.bytes.end(), c, c + n);
    };
    put(&j.Live, sizeof j.Live);
    if (!j.Live) continue;
    put(j.Position, sizeof j.Position);
    put(&j.Life, sizeof j.Life);
    put(&j.LifeFrames, sizeof j.LifeFrames);
    put(&j.TailCount, sizeof j.TailCount);
    if (j.TailCount >= 0) put(j.Tail, sizeof(TailPoint) * static_cast<size_t>(j.TailCount + 1));
  }
  return s;
}

// Many lightning joints of lane subtypes and a few kept on the main thread,
// over several frames.
PoolSnapshot RunBolts(int threads) {
  ClearJoints();
  OverrideJointSettings(threads, 1, 1);
  client::SeedRandom(77);
  for (int i = 0; i < 60; ++i) {
    const float angle[3] = {static_cast<float>(i * 7 % 90), 0.0f, static_cast<float>(i * 37 % 360)};
    const int subTypes[] = {1, 17, 26, 12, 25, 0};
    SpawnJoint(kJointThunder, kAt, kAt, angle, subTypes[i % 6], nullptr, 10.0f);
  }
  PoolSnapshot all;
  for (int frame = 0; frame < 12; ++frame) {
    UpdateJoints();
    const PoolSnapshot s = Snapshot();
    all.bytes.insert(all.bytes.end(), s.bytes.begin(), s.bytes.end());
  }
  return all;
}

TEST_F(JointUpdateTest, TheParallelUpdateGivesTheInlineResult) {
  client::graphics::ThreadLanePool lanes(4);
  SetJointLanePoolForTests(&lanes);
  const PoolSnapshot inlineRun = RunBolts(0);
  const PoolSnapshot parallelRun = RunBolts(1);
  EXPECT_EQ(lanes.LaneCount(), 4u);
  EXPECT_TRUE(inlineRun == parallelRun);
}

TEST_F(JointUpdateTest, ALaneJointThatDiesWaitsForTheReplay) {
  client::graphics::ThreadLanePool lanes(4);
  SetJointLanePoolForTests(&lanes);
  OverrideJointSettings(1, 1, 1);
  for (int i = 0; i < 10; ++i) SpawnJoint(kJointThunder, kAt, kAt, nullptr, 0, nullptr, 10.0f);  // life 2
  UpdateJoints();
  UpdateJoints();
  EXPECT_TRUE(Joint(0).Live);
  UpdateJoints();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Joint(i).Live) << i;
  EXPECT_EQ(JointHint(), 0) << "the replay lowered the hint";
}

}  // namespace joint_update_test
}  // namespace qx::world::fx
