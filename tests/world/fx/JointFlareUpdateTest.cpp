/*
 * Runs flare joints of types 32131 and 32230 through UpdateJoints and checks the state each update
 * leaves behind. The fixture clears the pool and fixes the settings and random seed, so a spawn
 * lands in slot 0, and tests edit that record directly before updating. The fake clock decides
 * which frames carry a logic tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"

namespace qx::world::fx {
namespace joint_flare_update_test {

constexpr float kAt[3] = {2000.0f, 2000.0f, 100.0f};

class JointFlareUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    OverrideJointSettings(0, 1, 1);
    client::SeedRandom(8);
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

TEST_F(JointFlareUpdateTest, ASpiralFlareTakesItsPhaseFromParamAOrATenth) {
  for (int16_t paramA : {int16_t{5}, int16_t{-1}}) {
    ClearJoints();
    SpawnJoint(32131, kAt, kAt, nullptr, 0, &owner_, 8.0f, paramA);
    JointRecord& j = Joint(0);
    // Zero drift keeps this out of the expected position; the life is read before the update
    // because the phase comes from that value. A life of 20 gives an angle of 4 for paramA 5 and 2
    // for -1.
    j.Drift[1] = 0.0f;
    const float life = static_cast<float>(j.Life);
    UpdateJoints();
    const float a = paramA == 5 ? life / 5.0f : life * 0.1f;
    EXPECT_NEAR(j.Position[0], kAt[0] + std::cos(a) * j.Speed, 1e-2f) << paramA;
    EXPECT_NEAR(j.Position[1], kAt[1] - std::sin(a) * j.Speed, 1e-2f) << paramA;
  }
}

TEST_F(JointFlareUpdateTest, ANarrowSpiralCollapsesWhenItsOwnerAttacks) {
  for (float scale : {30.0f, 50.0f}) {
    ClearJoints();
    owner_.CurrentAction = 0;
    SpawnJoint(32131, kAt, kAt, nullptr, 0, &owner_, scale);
    JointRecord& j = Joint(0);
    // This update runs under action 0, so the next one meets the change to 20.
    UpdateJoints();
    owner_.CurrentAction = 20;
    UpdateJoints();
    EXPECT_EQ(j.SubType, scale == 30.0f ? 1 : 0) << scale;
    if (scale == 30.0f) {
      EXPECT_LE(j.Life, 10.0);
      EXPECT_FALSE(j.DrawTail);
    }
  }
}

TEST_F(JointFlareUpdateTest, ARisingPinFlareIsFreedWhereItReachesFourHundred) {
  const float low[3] = {kAt[0], kAt[1], 390.0f};
  SpawnJoint(32131, low, low, nullptr, 44, &owner_, 8.0f);
  JointRecord& j = Joint(0);
  // A life of 20 rules out ageing as the cause of the end.
  j.Life = 20.0;
  j.Drift[2] = 20.0f;
  UpdateJoints();
  EXPECT_FALSE(j.Live);
}

TEST_F(JointFlareUpdateTest, AFlareForceBoltWaitsOutItsStartDelayOnTickingFrames) {
  SpawnJoint(32230, kAt, kAt, nullptr, 1, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Counter = 3;
  for (int frame = 0; frame < 6; ++frame) {
    clock_.logicTick = frame % 2 == 0;  // three ticking frames of six
    UpdateJoints();
    // The third tick comes on frame 4, so frame 5 may already grow and is left unchecked.
    if (frame < 5) {
      EXPECT_EQ(j.TailCount, 0) << frame;
    }
  }
  EXPECT_EQ(j.Counter, 0);
  UpdateJoints();
  EXPECT_GT(j.TailCount, 0) << "it grows once the delay ran out";
}

}  // namespace joint_flare_update_test
}  // namespace qx::world::fx
