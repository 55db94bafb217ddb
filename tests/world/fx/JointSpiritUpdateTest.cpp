/*
 * Checks three behaviours of joint type 32220: steering by height, a burst into child joints and
 * an early end through fading light. Each test spawns into an emptied pool, runs UpdateJoints and
 * reads slot 0 or counts the live joints of one subtype.
 */
#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"

namespace qx::world::fx {
namespace joint_spirit_update_test {

class JointSpiritUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    OverrideJointSettings(0, 1, 1);
    client::SeedRandom(2);
    owner_.Live = 1;
  }
  void TearDown() override {
    ClearJoints();
    OverrideJointSettings(-1, -1, -1);
  }
  static int Live(int subType) {
    int n = 0;
    for (int i = 0; i < kMaxJoints; ++i) n += Joint(i).Live && Joint(i).Type == 32220 && Joint(i).SubType == subType;
    return n;
  }
  test::FakeClockService clock_;
  OBJECT owner_;
};

TEST_F(JointSpiritUpdateTest, AHuntingSpiritKeepsToItsHeightBand) {
  for (const auto& [height, pitch] : {std::pair{20.0f, -5.0f}, {900.0f, 5.0f}}) {
    // Emptying the pool puts the second spirit in slot 0 too, where the pitch is read.
    ClearJoints();
    const float at[3] = {1000.0f, 1000.0f, height};
    SpawnJoint(32220, at, at, nullptr, 0, &owner_, 40.0f);
    UpdateJoints();
    EXPECT_EQ(Joint(0).Angle[0], pitch) << height;
  }
  ClearJoints();
  const float at[3] = {1000.0f, 1000.0f, 100.0f};
  SpawnJoint(32220, at, at, nullptr, 0, nullptr, 40.0f);
  UpdateJoints();
  EXPECT_FALSE(Joint(0).Live) << "a hunting spirit without an owner ends";
}

TEST_F(JointSpiritUpdateTest, AStarburstMakesItsHundredTwentyChildrenOnce) {
  const float at[3] = {1000.0f, 1000.0f, 100.0f};
  SpawnJoint(32220, at, at, nullptr, 17, nullptr, 1.0f);
  // Running past the burst shows that it does not repeat: a second one would leave 240 children.
  for (int frame = 0; frame < 5; ++frame) UpdateJoints();
  // The children live 50 ticks; five frames in none has died.
  EXPECT_EQ(Live(16), 120);
}

TEST_F(JointSpiritUpdateTest, AShiningSpiritIsFreedOnceItsRedFallsBelowAFifth) {
  const float at[3] = {1000.0f, 1000.0f, 100.0f};
  SpawnJoint(32220, at, at, nullptr, 25, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  j.Life = 9.0;
  // The red starts above the limit of 0.2 and falls to about 0.17 within this update, so the limit
  // is tested after the fade. A life of 9 rules out death by age.
  j.Light[0] = 0.25f;
  UpdateJoints();
  EXPECT_FALSE(j.Live) << "0.25 / 1.45 is below 0.2";
}

}  // namespace joint_spirit_update_test
}  // namespace qx::world::fx
