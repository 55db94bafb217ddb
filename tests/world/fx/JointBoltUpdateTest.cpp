/*
 * Checks how lightning-like joints move, by spawning one, running UpdateJoints and reading back
 * its head, tail, life and the particles or further joints it made. Many bolts run their whole
 * path inside a single update, so one call is often enough to see them arrive. Where a bolt heads
 * depends on type and subtype: its owner, a target point, or a character found by key. Pools,
 * settings and world time are global, so the fixture fixes them before each test and puts them
 * back after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "assets/BitmapIdsLoading.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {
namespace joint_bolt_update_test {

// The start of the bolts. It lies 100 above the ground plane, so aiming at an owner on the ground
// also shows in z.
constexpr float kFrom[3] = {1000.0f, 1000.0f, 100.0f};

class JointBoltUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    ClearParticles();
    // Pins the settings so the results do not depend on the player's options; the -1 values in
    // TearDown lift the override.
    OverrideJointSettings(0, 1, 1);
    worldTime_ = client::WorldTimeMs;
    client::WorldTimeMs = 600.0;  // no extra bolts on arrival unless a test asks
    // A fixed seed makes the jitter of the bolts the same on each run.
    client::SeedRandom(5);
    owner_.Live = 1;
  }
  void TearDown() override {
    ClearJoints();
    ClearParticles();
    OverrideJointSettings(-1, -1, -1);
    client::WorldTimeMs = worldTime_;
  }
  // Walks the particle slots and counts live ones of one type; slots that have ended may still
  // hold an old type, hence the test of Live.
  static int LiveParticles(int type) {
    int n = 0;
    for (int i = 0; i < 3000; ++i) n += Particle(i).Live && Particle(i).Type == type;
    return n;
  }
  static int LiveJoints(int type, int subType) {
    int n = 0;
    for (int i = 0; i < kMaxJoints; ++i) n += Joint(i).Live && Joint(i).Type == type && Joint(i).SubType == subType;
    return n;
  }
  // The distance in all three axes, so a bolt that arrives at the wrong height does not pass.
  static float HeadDistance(const JointRecord& j, const float to[3]) {
    return std::hypot(j.Position[0] - to[0], j.Position[1] - to[1], j.Position[2] - to[2]);
  }
  test::FakeClockService clock_;
  OBJECT owner_;
  double worldTime_ = 0.0;
};

struct HomingCase {
  const char* name;
  int type;
  int subType;
  float scale;
  double tickFactor;
};

class BoltsHomeOnTheirOwner : public JointBoltUpdateTest, public ::testing::WithParamInterface<HomingCase> {};

// The owner is the struck character: the bolt lays a path from where it
// stands to 80 units above the owner and ends its loop there.
TEST_P(BoltsHomeOnTheirOwner, TheTailRunsFromTheStartToAboveTheOwner) {
  const HomingCase& c = GetParam();
  clock_.tickFactor = c.tickFactor;
  owner_.Position[0] = 2200.0f;
  owner_.Position[1] = 1400.0f;
  owner_.Position[2] = 0.0f;
  // The owner's position with 80 added to its height.
  const float aim[3] = {2200.0f, 1400.0f, 80.0f};
  SpawnJoint(c.type, kFrom, owner_.Position, nullptr, c.subType, &owner_, c.scale);
  JointRecord& j = Joint(0);
  ASSERT_TRUE(j.Live);
  // A single update has to cover the full way of over 1200 units.
  UpdateJoints();
  ASSERT_TRUE(j.Live);
  // The loop stops once within reach of the aim, not exactly on it, so the slack is given in steps
  // of the bolt's own speed.
  EXPECT_LT(HeadDistance(j, aim), 2.0f * j.Speed) << "arrived";
  EXPECT_GT(j.TailCount, 5) << "a path of many points";
  // The newest point is at the head, the oldest near the start.
  const float* newest = j.Tail[0][0];
  // TailCount is the index of the oldest point, so the tail holds one point more than that number.
  const float* oldest = j.Tail[j.TailCount][0];
  EXPECT_LT(std::hypot(newest[0] - aim[0], newest[1] - aim[1]), 2.0f * j.Speed + j.Scale);
  EXPECT_LT(std::hypot(oldest[0] - kFrom[0], oldest[1] - kFrom[1]), 2.0f * j.Speed + j.Scale);
}

// The row with a tick factor of 0.4167 shows that a shorter frame does not cut the path short.
INSTANTIATE_TEST_SUITE_P(Table, BoltsHomeOnTheirOwner,
                         ::testing::Values(HomingCase{"Thunder", assets::BITMAP_JOINT_THUNDER, 0, 50.0f, 1.0},
                                           HomingCase{"ThunderThin", assets::BITMAP_JOINT_THUNDER, 0, 10.0f, 1.0},
                                           HomingCase{"ThunderShort", assets::BITMAP_JOINT_THUNDER, 16, 20.0f, 1.0},
                                           HomingCase{"ThunderAtSixtyFps", assets::BITMAP_JOINT_THUNDER, 0, 50.0f, 0.4167},
                                           HomingCase{"Fenrir", 508, 0, 50.0f, 1.0},
                                           HomingCase{"Thrown", 32019, 0, 50.0f, 1.0},
                                           HomingCase{"ThrownTiled", 32138, 1, 50.0f, 1.0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(JointBoltUpdateTest, AFenrirBoltOfWidthFiftySparksOnArrivalAndOfFortyNineDoesNot) {
  for (float scale : {50.0f, 49.0f}) {
    ClearJoints();
    // The particles must go too, or the spark of the first width would be counted for the second.
    ClearParticles();
    owner_.Position[0] = 1100.0f;
    SpawnJoint(508, kFrom, nullptr, nullptr, 0, &owner_, scale);
    UpdateJoints();
    EXPECT_EQ(LiveParticles(32054), scale == 50.0f ? 1 : 0) << scale;
  }
}

TEST_F(JointBoltUpdateTest, ABoltOfSubtypeSixStandsStillUntilItsLastFourTicks) {
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, kFrom, nullptr, 6, &owner_, 20.0f);
  JointRecord& j = Joint(0);
  // Each update spends one tick, so the three frames of the loop start with lives of 8, 7 and 6.
  j.Life = 8.0;
  const int tail = j.TailCount;
  for (int frame = 0; frame < 3; ++frame) {
    UpdateJoints();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(j.Position[k], kFrom[k]) << frame;
    EXPECT_EQ(j.TailCount, tail);
  }
  UpdateJoints();  // life 5 → 4: still
  UpdateJoints();  // life 4: it strikes
  EXPECT_GT(j.TailCount, tail);
}

TEST_F(JointBoltUpdateTest, ABoltOfSubtypeThreeDiesOnceItStraysBeyondOneHundredFifty) {
  // The two distances lie on either side of 150: at 100 the bolt lives on, at 400 the first update
  // ends it.
  for (const auto& [distance, survives] : {std::pair{100.0f, true}, {400.0f, false}}) {
    ClearJoints();
    const float target[3] = {kFrom[0] + distance, kFrom[1], kFrom[2]};
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, target, nullptr, 3, nullptr, 10.0f, 40, 1);
    UpdateJoints();
    EXPECT_EQ(Joint(0).Live, survives) << distance;
  }
}

TEST_F(JointBoltUpdateTest, ArrivingBoltsBranchOnlyInTheFirstHalfOfEachWorldSecond) {
  owner_.Position[0] = 1100.0f;
  for (const auto& [worldTime, branches] : {std::pair{600.0, false}, {100.0, true}}) {
    client::WorldTimeMs = worldTime;
    int made = 0;
    // Branching is a matter of chance, so one run could miss it. Over 200 runs the late moment
    // must give none and the early one at least one.
    for (int run = 0; run < 200; ++run) {
      ClearJoints();
      SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, nullptr, nullptr, 0, &owner_, 20.0f);
      UpdateJoints();
      // Subtype 28 marks the branches, so the arriving bolt itself, of subtype 0, is not counted.
      made += LiveJoints(assets::BITMAP_JOINT_THUNDER, 28);
    }
    EXPECT_EQ(made > 0, branches) << worldTime;
  }
}

TEST_F(JointBoltUpdateTest, AFireBoltIsFreedWhereItArrivesAndBursts) {
  // Straight ahead (-y) and lifted by 130 at creation: the heading step
  // brings it within its speed.
  const float target[3] = {kFrom[0], kFrom[1] - 70.0f, kFrom[2] - 130.0f};
  SpawnJoint(32221, kFrom, target, nullptr, 0, nullptr, 10.0f);
  UpdateJoints();
  EXPECT_FALSE(Joint(0).Live);
  // The bolt's slot is freed within the same update, so the burst particle is what shows that it
  // arrived.
  EXPECT_EQ(LiveParticles(32095), 1);
}

TEST_F(JointBoltUpdateTest, ALaserGetsFiveMoreTicksOnceItReachesItsOwner) {
  // 60 units is near enough for the second update to arrive; the first one only picks up the
  // target.
  owner_.Position[0] = kFrom[0] + 60.0f;
  owner_.Position[1] = kFrom[1];
  SpawnJoint(32137, kFrom, nullptr, nullptr, 0, &owner_, 10.0f);
  JointRecord& j = Joint(0);
  UpdateJoints();  // takes its target from the owner
  EXPECT_FALSE(j.Triggered);
  UpdateJoints();
  EXPECT_TRUE(j.Triggered);
  EXPECT_DOUBLE_EQ(j.Life, 4.0) << "five ticks, one spent";
  EXPECT_FLOAT_EQ(j.Light[0], 0.5f);
}

TEST_F(JointBoltUpdateTest, AChainSkipsStoredIndicesOutsideThePool) {
  SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, kFrom, nullptr, 15, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Counter = 30;
  j.Aux = 30.0f;
  // One past the last valid index, and the line after it one below the first, so both ends of the
  // range are tried.
  j.AuxInts[0] = kMaxCharacters;  // "none"
  j.AuxInts[1] = -1;
  j.LifeTicks = 4;
  UpdateJoints();
  // The links to stored characters are dropped, but the update still makes its two bolts to the
  // anchor.
  EXPECT_EQ(LiveJoints(assets::BITMAP_JOINT_THUNDER, 0), 2) << "only the two bolts to the anchor";
}

TEST_F(JointBoltUpdateTest, SkyBoltsEndOnTheirTarget) {
  const float target[3] = {kFrom[0] + 40.0f, kFrom[1] - 30.0f, 0.0f};
  for (int subType : {1, 2, 3, 5, 7, 8, 9, 10, 12}) {
    ClearJoints();
    SpawnJoint(32135, kFrom, target, nullptr, subType, nullptr, 20.0f);
    JointRecord& j = Joint(0);
    UpdateJoints();
    ASSERT_TRUE(j.Live) << subType;
    // Compared with the joint's own target, because that may lie up to 10 units beside the one
    // asked for.
    EXPECT_NEAR(j.Position[0], j.TargetPoint[0], 1e-3f) << subType;
    EXPECT_NEAR(j.Position[2], j.TargetPoint[2], 1e-3f) << subType;
    EXPECT_LT(std::hypot(j.TargetPoint[0] - target[0], j.TargetPoint[1] - target[1]), 10.0f) << subType;
    // With TailCount being the index of the oldest point, capacity minus one means a full tail.
    EXPECT_EQ(j.TailCount, j.TailCapacity - 1) << subType << ": the whole tail is laid anew";
  }
}

TEST_F(JointBoltUpdateTest, AStrikeFromTheOwnerStartsOnlyWithItsOwnerAndItsCharacter) {
  constexpr int kSlot = 21, kKey = 4321;
  // A slot of the global character table, so the test clears Live and Key again at its end.
  CHARACTER& struck = *GetCharacter(kSlot);
  struck.Object.Live = 1;
  struck.Key = kKey;
  struck.Object.Position[0] = kFrom[0] + 300.0f;
  struck.Object.Position[1] = kFrom[1];
  struck.Object.Position[2] = 0.0f;
  owner_.Position[0] = kFrom[0] - 300.0f;
  owner_.Position[1] = kFrom[1];
  owner_.Position[2] = 0.0f;
  const struct {
    const char* name;
    bool owner;
    int key;
    bool starts;
  } rows[] = {{"owner and character", true, kKey, true},
              {"no owner", false, kKey, false},
              {"no such character", true, kKey + 1, false}};
  for (const auto& r : rows) {
    ClearJoints();
    // The last argument is the key of the struck character, passed as 16 bits; 4321 and 4322 both
    // fit.
    SpawnJoint(assets::BITMAP_JOINT_THUNDER, kFrom, kFrom, nullptr, 24, &owner_, 10.0f, -1, 0, 0, -1, nullptr,
               static_cast<int16_t>(r.key));
    JointRecord& j = Joint(0);
    // The owner is taken away after the spawn, so creation is the same in all rows and only the
    // update sees the difference.
    if (!r.owner) j.Owner = nullptr;
    UpdateJoints();
    ASSERT_TRUE(j.Live) << r.name;
    // The struck character stands at height 0, so a target height of 80 means the bolt aims above
    // it.
    const bool aimsAtTheCharacter = j.TargetPoint[0] == struck.Object.Position[0] && j.TargetPoint[2] == 80.0f;
    EXPECT_EQ(aimsAtTheCharacter, r.starts) << r.name;
    // The oldest point is where the frame's loop began: above the owner
    // (300 to the left) only when the strike could start there.
    EXPECT_EQ(j.Tail[j.TailCount][0][0] < kFrom[0] - 250.0f, r.starts) << r.name;
  }
  struck.Object.Live = 0;
  struck.Key = 0;
}

}  // namespace joint_bolt_update_test
}  // namespace qx::world::fx
