/*
 * Steps energy and spark joints through UpdateJoints and checks how they move, follow their owner,
 * fade and end. The fixture supplies a live owner with known bone anchors, a fixed random seed and
 * empty joint and particle pools. Joints keep following the owner object itself, so a test changes
 * the owner between updates and expects the joint to react.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingSounds.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"

namespace qx::world::fx {
namespace joint_energy_update_test {

constexpr float kAt[3] = {2000.0f, 2000.0f, 100.0f};

class JointEnergyUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    ClearParticles();
    OverrideJointSettings(0, 1, 1);
    client::SeedRandom(9);
    owner_.Live = 1;
    std::copy(kAt, kAt + 3, owner_.Position);
    // Gives each anchor its own coordinates, such as (400, 401, 402) for index 3, so a joint
    // sitting on the wrong anchor or mixing up axes is noticed.
    for (int a = 0; a < 6; ++a)
      for (int k = 0; k < 3; ++k) owner_.BoneAnchor[a][k] = 100.0f * static_cast<float>(a + 1) + static_cast<float>(k);
  }
  void TearDown() override {
    ClearJoints();
    ClearParticles();
    OverrideJointSettings(-1, -1, -1);
  }
  static int LiveParticles(int type) {
    int n = 0;
    for (int i = 0; i < kMaxParticles; ++i) n += Particle(i).Live && Particle(i).Type == type;
    return n;
  }
  test::FakeClockService clock_;
  OBJECT owner_;
};

// Covers both phases of the homing joint: the climb while its life is still high, and the chase
// once the life is below 100.
TEST_F(JointEnergyUpdateTest, HomingEnergyClimbsAtFirstThenIsCaughtNearItsOwner) {
  test::RecordingSounds sounds;
  const float start[3] = {kAt[0], kAt[1], kAt[2] + 100.0f};
  SpawnJoint(32223, start, start, nullptr, 0, &owner_, 10.0f);
  JointRecord& j = Joint(0);
  ASSERT_EQ(j.Life, 120.0);
  const float heightBefore = j.Position[2];
  UpdateJoints();
  EXPECT_FLOAT_EQ(j.Position[2], heightBefore + 6.0f + 0.0f) << "climbs 6 a tick (speed 3 forward is flat)";
  EXPECT_TRUE(sounds.Ids().empty());
  // Below 100 it homes on the owner, 120 above its feet: the head starts
  // within the catch distance, so it is freed this frame with its particle.
  j.Life = 99.0;
  std::copy(owner_.Position, owner_.Position + 3, j.Position);
  // The head is placed 110 above the feet and the homing point is at 120, so only 10 units remain.
  // Zero speed keeps the head from moving off before the catch is tested.
  j.Position[2] += 110.0f;
  j.Speed = 0.0f;
  ClearParticles();  // the trail of the first frame
  UpdateJoints();
  EXPECT_FALSE(j.Live);
  EXPECT_EQ(LiveParticles(32066), 1);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{35}) << "the catch sounds once";
}

TEST_F(JointEnergyUpdateTest, AttachedEnergySitsOnItsAnchorAndEndsWithItsOwner) {
  struct Case {
    int subType;
    // For subtype 54 paramA picks the anchor: 2 gives anchor 5 and 0 gives anchor 3.
    int16_t paramA;
    int anchor;
  } cases[] = {{2, -1, 0}, {3, -1, 1}, {20, -1, 2}, {21, -1, 3}, {26, -1, 4}, {27, -1, 5}, {54, 2, 5}, {54, 0, 3}};
  for (const Case& c : cases) {
    ClearJoints();
    SpawnJoint(32223, kAt, kAt, nullptr, c.subType, &owner_, 10.0f, c.paramA);
    // Shifting the anchor after the spawn separates a joint that follows it on update from one
    // that merely kept its starting position.
    owner_.BoneAnchor[c.anchor][2] += 1.0f;  // it moved since the creation
    UpdateJoints();
    const JointRecord& j = Joint(0);
    ASSERT_TRUE(j.Live) << c.subType;
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(j.Position[k], owner_.BoneAnchor[c.anchor][k]) << c.subType;
    owner_.BoneAnchor[c.anchor][2] -= 1.0f;
  }
  // The joint of the last row is still live in slot 0, so the owner's state is the only thing that
  // has changed.
  owner_.Live = 0;
  UpdateJoints();
  EXPECT_FALSE(Joint(0).Live) << "freed once its owner is not live";
}

TEST_F(JointEnergyUpdateTest, ThePoundingBallEndsAtItsOwnerOrWhenItStraysTooFar) {
  // At 20 units sideways the ball has arrived and at 600 it has strayed; only 300 lies between the
  // two limits.
  for (const auto& [distance, survives] : {std::pair{300.0f, true}, {600.0f, false}, {20.0f, false}}) {
    ClearJoints();
    const float at[3] = {kAt[0] + distance, kAt[1], kAt[2] + 100.0f};
    SpawnJoint(32223, at, at, nullptr, 43, &owner_, 10.0f);
    UpdateJoints();
    EXPECT_EQ(Joint(0).Live, survives) << distance;
  }
}

TEST_F(JointEnergyUpdateTest, SparksSpeedUpAndFade) {
  SpawnJoint(32222, kAt, kAt, nullptr, 1, nullptr, 10.0f);
  JointRecord& j = Joint(0);
  const float speed = j.Speed;
  UpdateJoints();
  EXPECT_FLOAT_EQ(j.Speed, speed + 0.3f);
  // Light starts at 1 and is divided by 1.4 in one tick, giving about 0.714.
  EXPECT_NEAR(j.Light[1], 1.0f / 1.4f, 1e-5f);
}

}  // namespace joint_energy_update_test
}  // namespace qx::world::fx
