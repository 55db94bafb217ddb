/*
 * Checks the joint update that types share: the heading step, tail growth, life countdown and slot
 * release, then the split of lightning joints over worker lanes. On a lane, side effects are
 * recorded as commands and replayed later, so a parallel run has to match an inline one byte for
 * byte. The fixture starts with joint threads off; tests that need lanes hand in their own pool
 * and switch them on.
 */
#include "assets/BitmapIdsLoading.h"
#include "world/fx/JointUpdate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/LowSpecMode.h"
#include "graphics/ThreadLanePool.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticlePool.h"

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
    // The lane pools are locals of the test bodies, so the pointer is dropped here before another
    // test can update joints through it.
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
  // PrevLife is the life before the latest decrement: 10, 9, 8, then 7 with 8 remembered.
  EXPECT_DOUBLE_EQ(j.PrevLife, 8.0);
}

TEST_F(JointUpdateTest, TheHeadingStepMovesAlongMinusYScaledByTheFrameTime) {
  SpawnJoint(kPlain, kAt, nullptr, nullptr, 0, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Life = 10.0;
  j.Speed = 10.0f;
  clock_.tickFactor = 0.5;
  UpdateJoints();
  // Speed 10 times a tick factor of 0.5 gives 5 units, and with no angle set they all go to minus
  // y.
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
  // The life goes from 0 to -1 here, and falling below zero is what frees the slot.
  UpdateJoints();
  EXPECT_FALSE(j.Live);
  EXPECT_EQ(JointHint(), 0);
}

TEST_F(JointUpdateTest, ABoltWithLifeZeroIsRemovedByItsFirstUpdate) {
  const float target[3] = {300.0f, 0.0f, 100.0f};
  // Creation leaves this subtype with life zero, so the first decrement already takes it below
  // zero.
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, target, nullptr, 14, nullptr, 10.0f);
  ASSERT_TRUE(Joint(0).Live);
  UpdateJoints();
  EXPECT_FALSE(Joint(0).Live);
}

TEST_F(JointUpdateTest, RepeatingFlaresRunUpdatesUpToTheNextTwelveFrameMark) {
  OBJECT owner;  // this flare takes its owner's colour
  owner.Live = 1;
  for (int type : {32131, 32229}) {
    ClearJoints();
    SpawnJoint(type, kAt, nullptr, nullptr, 4, &owner, 10.0f);
    JointRecord& j = Joint(0);
    j.Life = 30.0;
    // From 20 the next multiple of twelve down is 12, so the first frame runs 8 updates and life
    // drops from 30 to 22. The second runs 12, down to 10. In the third, the eleventh update takes
    // the life below zero before the twelve are done.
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

// Copies chosen fields one by one, so padding and pointer values cannot make equal pools look
// different. Live is written for dead slots too, which keeps a difference in liveness visible,
// while their stale contents are left out.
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
    // TailCount is the index of the last point, not a number of points: 0 means one point to copy
    // and -1 means none.
    if (j.TailCount >= 0) put(j.Tail, sizeof(TailPoint) * static_cast<size_t>(j.TailCount + 1));
  }
  return s;
}

// Many lightning joints of lane subtypes and a few kept on the main thread,
// over several frames.
PoolSnapshot RunBolts(int threads) {
  // Both runs have to start alike, so the pool, the run counter and the random seed are all reset
  // and the thread setting alone differs.
  ClearJoints();
  OverrideJointSettings(threads, 1, 1);
  ResetJointRunCounter();
  client::SeedRandom(77);
  for (int i = 0; i < 60; ++i) {
    const float angle[3] = {static_cast<float>(i * 7 % 90), 0.0f, static_cast<float>(i * 37 % 360)};
    const int subTypes[] = {1, 17, 26, 12, 25, 0};
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, angle, subTypes[i % 6], nullptr, 10.0f);
  }
  PoolSnapshot all;
  for (int frame = 0; frame < 12; ++frame) {
    UpdateJoints();
    // Taking a snapshot after each frame also catches a difference that has vanished again by the
    // last one.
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

TEST_F(JointUpdateTest, TheLaneRunAddsItsTimeAndLaneCountToTheFrameReport) {
  client::graphics::ThreadLanePool lanes(4);
  SetJointLanePoolForTests(&lanes);
  client::FrameProfilerConfig& profiler = client::GetFrameProfilerConfig();
  const bool wasOn = profiler.enabled;
  profiler.enabled = true;
  struct Case {
    const char* name;
    int bolts;
    int threads;
    double lanes;
  };
  const Case cases[] = {
      {"eight bolts go to the pool's four lanes", 8, 1, 4.0},
      {"seven bolts stay on the calling thread", 7, 1, 1.0},
      {"without joint threads the calling thread moves them", 12, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearJoints();
    OverrideJointSettings(c.threads, 1, 1);
    // The table is emptied per case, so the entries found below come from this one update.
    client::ClearFrameStageTable();
    for (int i = 0; i < c.bolts; ++i) SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, nullptr, 0, nullptr, 10.0f);
    UpdateJoints();
    const client::FrameStageEntry* par = nullptr;
    const client::FrameStageEntry* count = nullptr;
    for (const client::FrameStageEntry& e : client::GetFrameStageTable()) {
      // Unfilled entries have a null label, which must not reach strcmp.
      if (e.label != nullptr && std::strcmp(e.label, "j_par") == 0) par = &e;
      if (e.label != nullptr && std::strcmp(e.label, "j_lanes") == 0) count = &e;
    }
    ASSERT_NE(par, nullptr);
    EXPECT_TRUE(par->used) << "j_par is a time";
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(count->used) << "j_lanes is a count";
    // For a count entry, totalMs holds the plain number and not milliseconds.
    EXPECT_DOUBLE_EQ(count->totalMs, c.lanes);
  }
  // No joint on a lane, or the profiler off: nothing is added.
  ClearJoints();
  // Two updates share this table: one with the profiler on but no joints, one with a bolt but the
  // profiler off. Neither may fill even the first entry.
  client::ClearFrameStageTable();
  UpdateJoints();
  profiler.enabled = false;
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, nullptr, 0, nullptr, 10.0f);
  UpdateJoints();
  EXPECT_EQ(client::GetFrameStageTable()[0].label, nullptr);
  profiler.enabled = wasOn;
  client::ClearFrameStageTable();
}

TEST_F(JointUpdateTest, ALaneJointThatDiesWaitsForTheReplay) {
  client::graphics::ThreadLanePool lanes(4);
  SetJointLanePoolForTests(&lanes);
  OverrideJointSettings(1, 1, 1);
  // In the second half of a world-time second an arriving bolt makes no
  // further bolt that could take a freed slot.
  const double worldTime = client::WorldTimeMs;
  client::WorldTimeMs = 600.0;
  for (int i = 0; i < 10; ++i) SpawnJoint(assets::BITMAP_JOINT_THUNDER, kAt, kAt, nullptr, 0, nullptr, 10.0f);  // life 2
  UpdateJoints();
  // Ten bolts are above the eight needed for the lanes. Their life goes 2, 1, 0 over these two
  // updates, so they are still live and die in the third.
  UpdateJoints();
  EXPECT_TRUE(Joint(0).Live);
  UpdateJoints();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Joint(i).Live) << i;
  EXPECT_EQ(JointHint(), 0) << "the replay lowered the hint";
  client::WorldTimeMs = worldTime;
}

TEST_F(JointUpdateTest, OnALaneParticlesAndTerrainLightsAreRecordedNotMade) {
  ClearParticles();
  static TerrainRgbMap lightMap{};
  const float at[3] = {1000.0f, 2000.0f, 50.0f};
  const float blue[3] = {0.0f, 0.0f, 1.0f};
  std::vector<JointCommand> commands;
  JointLaneState& lane = ThisJointLane();
  // This pointer is the switch: while it is set, the deferred calls append to the vector, and once
  // it is null they act at once. It has to be cleared before the vector goes away.
  lane.Commands = &commands;
  SpawnParticleDeferred(32000, at, nullptr, blue);
  AddTerrainLightDeferred(at[0], at[1], blue, 2, lightMap);
  lane.Commands = nullptr;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].Kind, JointCommandKind::kParticle);
  EXPECT_EQ(commands[0].Position[1], 2000.0f);
  EXPECT_EQ(commands[0].Light[2], 1.0f);
  // The particle call sets neither ParamA nor CharacterRef, so both still show the -1 of a new
  // command.
  EXPECT_EQ(commands[0].ParamA, -1) << "a fresh command";
  EXPECT_EQ(commands[0].CharacterRef, -1);
  EXPECT_EQ(commands[1].Kind, JointCommandKind::kTerrainLight);
  EXPECT_EQ(commands[1].LightMap, &lightMap);
  EXPECT_EQ(ParticleHint(), 0) << "nothing was created on the lane";
  // A terrain cell is 100 units wide, so the light at (1000, 2000) falls in cell (10, 20). Index 2
  // is the blue channel, the one this light has.
  EXPECT_EQ(lightMap[GetTerrainIndexWrapped(10, 20)][2], 0.0f);
  // Off a lane both act at once.
  SpawnParticleDeferred(32000, at, nullptr, blue);
  EXPECT_TRUE(Particle(0).Live);
  AddTerrainLightDeferred(at[0], at[1], blue, 2, lightMap);
  EXPECT_GT(lightMap[GetTerrainIndexWrapped(10, 20)][2], 0.0f);
  ClearParticles();
}

}  // namespace joint_update_test
}  // namespace qx::world::fx
