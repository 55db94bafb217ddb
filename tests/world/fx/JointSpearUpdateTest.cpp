/*
 * Spawns joint type 440 in subtypes 0, 2, 4 and 5 and checks what UpdateJoints does to their
 * position, life, scale and spawned effects. The fixture empties the pool, so a first spawn lands
 * in slot 0 and tests reach it through Joint(0). It also seeds the random source, which makes the
 * paths repeatable. Some tests overwrite fields between spawn and update to jump straight to the
 * moment they check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointUpdate.h"

namespace qx::world::fx {
namespace joint_spear_update_test {

constexpr float kAt[3] = {2000.0f, 2000.0f, 100.0f};

class JointSpearUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    OverrideJointSettings(0, 1, 1);
    client::SeedRandom(6);
    owner_.Live = 1;
    std::copy(kAt, kAt + 3, owner_.Position);
  }
  void TearDown() override {
    ClearJoints();
    OverrideJointSettings(-1, -1, -1);
  }
  test::FakeClockService clock_;
  OBJECT owner_;
};

TEST_F(JointSpearUpdateTest, WispsOfOneOwnerAtNeighbouringSlotsFollowDifferentPaths) {
  for (int i = 0; i < 6; ++i) Joint(i).Live = true;  // the wisps take slots 6 and 7
  SpawnJoint(440, kAt, kAt, nullptr, 0, &owner_, 10.0f);
  SpawnJoint(440, kAt, kAt, nullptr, 0, &owner_, 10.0f);
  // The placeholders are freed before the update, so UpdateJoints does not move six records that
  // were marked live without being spawned.
  for (int i = 0; i < 6; ++i) Joint(i).Live = false;
  UpdateJoints();
  const JointRecord &a = Joint(6), &b = Joint(7);
  ASSERT_TRUE(a.Live && b.Live);
  EXPECT_GT(std::hypot(a.Position[0] - b.Position[0], a.Position[1] - b.Position[1], a.Position[2] - b.Position[2]),
            1.0f);
  for (const JointRecord* j : {&a, &b}) {
    EXPECT_LE(std::hypot(j->Position[0] - kAt[0], j->Position[1] - kAt[1]), 80.0f * 1.01f) << "within its orbit";
  }
}

TEST_F(JointSpearUpdateTest, ABuffWispLivesWhileItsOwnerHasTheBuffAndDiesWithoutIt) {
  owner_.Buffs.RegisterBuff(3);
  SpawnJoint(440, kAt, kAt, nullptr, 4, &owner_, 10.0f);
  JointRecord& j = Joint(0);
  for (int frame = 0; frame < 5; ++frame) UpdateJoints();
  EXPECT_TRUE(j.Live);
  // An update takes one tick off the life, so 99 after five frames means it was refilled on the
  // way and not just counted down.
  EXPECT_EQ(j.Life, 99.0) << "kept alive";
  owner_.Buffs.UnregisterBuff(3);
  UpdateJoints();
  EXPECT_FALSE(j.Live) << "dies in the first frame without buff 2 or 3";
}

TEST_F(JointSpearUpdateTest, AThrownSpearWithLifeFifteenStandsHalfwayBack) {
  const float target[3] = {kAt[0] + 1000.0f, kAt[1], kAt[2]};
  SpawnJoint(440, kAt, target, nullptr, 2, &owner_, 10.0f);
  JointRecord& j = Joint(0);
  // The near end is the owner's StrikePoint at x 2000 and the target is at 3000, so halfway is
  // 2500.
  for (int k = 0; k < 3; ++k) owner_.StrikePoint[k] = kAt[k];
  j.Life = 15.0;
  UpdateJoints();
  // Halfway between the owner's point and the wobbling point by the target.
  EXPECT_NEAR(j.Position[0], kAt[0] + 500.0f, 150.0f + 1.0f);
  EXPECT_FLOAT_EQ(j.Scale, 45.0f);
}

TEST_F(JointSpearUpdateTest, RisingRingsMakeTheirShockWaveOnceAsTheCountPassesForty) {
  int waves = 0;
  // The lambda holds a reference to the local count, so the inspector is removed before the test
  // ends.
  effects::SetSpawnInspector([&waves](int kind, int type, int, const float*) { waves += kind == 2 && type == 32279; });
  SpawnJoint(440, kAt, kAt, nullptr, 5, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  int waveFrames = 0;
  for (int frame = 0; frame < 400 && j.Live; ++frame) {
    clock_.logicTick = frame % 3 != 2;
    // The count before and after the update brackets the crossing: at most 40 before, at least 41
    // after.
    const int before = j.Counter, wavesBefore = waves;
    UpdateJoints();
    if (waves == wavesBefore) continue;
    ++waveFrames;
    EXPECT_TRUE(clock_.logicTick) << frame;
    EXPECT_LE(before, 40) << frame;
    EXPECT_GE(static_cast<int>(j.Counter), 41) << frame;
  }
  effects::SetSpawnInspector(nullptr);
  EXPECT_EQ(waves, 1);
  EXPECT_EQ(waveFrames, 1);
}

}  // namespace joint_spear_update_test
}  // namespace qx::world::fx
