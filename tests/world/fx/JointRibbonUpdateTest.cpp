#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointUpdate.h"

namespace qx::world::fx {
namespace joint_ribbon_update_test {

constexpr float kAt[3] = {2000.0f, 2000.0f, 100.0f};

class JointRibbonUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    OverrideJointSettings(0, 1, 1);
    client::SeedRandom(4);
    owner_.Live = 1;
  }
  void TearDown() override {
    ClearJoints();
    OverrideJointSettings(-1, -1, -1);
  }
  test::FakeClockService clock_;
  OBJECT owner_;
};

TEST_F(JointRibbonUpdateTest, StreaksLayTheirPointsOnlyWhileYoungAndAlwaysFade) {
  struct Case {
    int type;
    int subType;
    double life;
    int pointsAdded;  // in one frame, before the tail's own push (DrawTail is off)
  } cases[] = {{32002, 0, 20.0, 10}, {32002, 0, 16.0, 0}, {32276, 0, 10.0, 29}, {32276, 0, 9.0, 0}};
  for (const Case& c : cases) {
    ClearJoints();
    SpawnJoint(c.type, kAt, kAt, nullptr, c.subType, nullptr, 10.0f);
    JointRecord& j = Joint(0);
    j.Life = c.life;
    const int before = j.TailCount;
    const float red = j.Light[0];
    UpdateJoints();
    EXPECT_EQ(j.TailCount - before, c.pointsAdded) << c.type << " life " << c.life << " (a tail of 30 holds 29 more)";
    EXPECT_LT(j.Light[0], red) << c.type;
  }
}

TEST_F(JointRibbonUpdateTest, PinnedRibbonsEndWhenTheirOwnerChangesOrGoes) {
  struct Case {
    int type;
    int ownerType;
    bool live;
    bool survives;
  } cases[] = {{32473, 741, true, true}, {32473, 742, true, true}, {32473, 700, true, false},
               {32473, 741, false, false}, {32476, 750, true, true}, {32476, 751, true, false},
               {32474, 1, true, true},     {32474, 1, false, false}, {32256, 1, false, false}};
  for (const Case& c : cases) {
    ClearJoints();
    owner_.Type = 741;
    owner_.Live = 1;
    if (c.type == 32476) owner_.Type = 750;
    SpawnJoint(c.type, kAt, kAt, nullptr, 0, &owner_, 10.0f);
    ASSERT_TRUE(Joint(0).Live) << c.type;
    owner_.Type = c.ownerType;
    owner_.Live = c.live ? 1 : 0;
    UpdateJoints();
    EXPECT_EQ(Joint(0).Live, c.survives) << c.type << " owner " << c.ownerType << " live " << c.live;
  }
}

}  // namespace joint_ribbon_update_test
}  // namespace qx::world::fx
