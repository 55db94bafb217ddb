/*
 * Covers ribbon joints: streaks that lay points while young, ribbons pinned to an owner, the
 * weapon blur and lava on a bone. The pose tests swap a small synthetic model into a real model
 * slot, with bones that move 10 units along x for each key, so a position can be read back as an
 * animation frame. Blur points leave through the hit services, where a capturing class collects
 * them. Each test spawns into a cleared pool and reads slot 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "app/FrameClock.h"
#include "assets/ModelManager.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/support/FakeClockService.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointHitServices.h"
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
  // Each type is tried at a life that still lays points and at one just too old: 20 and 16 for
  // type 32002, 10 and 9 for type 32276. The light has to fall in all four cases.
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
    // The owner goes back to a type the ribbon accepts before each spawn, since the case before
    // may have left it changed or dead. The case's own type and live flag are set only afterwards,
    // so the update has to detect them.
    owner_.Type = 741;
    owner_.Live = 1;
    if (c.type == 32476) owner_.Type = 750;
    SpawnJoint(c.type, kAt, kAt, nullptr, 0, &owner_, 10.0f);
    ASSERT_TRUE(Joint(0).Live) << c.type;
    // Type 32473 accepts owners 741 and 742, and 32476 accepts 750 but not 751. Type 32474
    // survives the change from 741 to 1 and ends only with a dead owner.
    owner_.Type = c.ownerType;
    owner_.Live = c.live ? 1 : 0;
    UpdateJoints();
    EXPECT_EQ(Joint(0).Live, c.survives) << c.type << " owner " << c.ownerType << " live " << c.live;
  }
}

// The blur points a weapon blur lays, captured.
class CapturedBlur final : public IJointHitServices {
 public:
  void AddObjectBlurPoint(OBJECT& /*object*/, const float p1[3], const float p2[3], const float /*light*/[3],
                          int /*texture*/, bool /*flag*/, int kind) override {
    points.push_back({{p1[0], p1[1], p1[2]}, {p2[0], p2[1], p2[2]}, kind});
  }
  struct Pair {
    std::array<float, 3> a, b;
    int kind;
  };
  std::vector<Pair> points;
};

// A moving model in a model slot: boneCount root bones on one action of 20
// keys, every bone at (10 k, 0, 0) on key k but bone 6, at (10 k, 0, 50).
class SwingModel {
 public:
  // Construction swaps the model into the slot and destruction swaps it out. A copy would swap a
  // second time, so copying is disabled.
  explicit SwingModel(int slot = 756, int boneCount = 7) : slot_(slot) {
    assets::ModelAction action;
    action.NumKeys = 20;
    action.PlaySpeed = 0.5f;
    model_.Actions.push_back(action);
    model_.NumActions = 1;
    for (int b = 0; b < boneCount; ++b) {
      assets::ModelBone bone;
      const int keys[] = {20};
      // One action of 20 keys is laid out before the loop writes into the key arrays.
      bone.BoneKeys.Layout(keys);
      for (int k = 0; k < 20; ++k) {
        bone.BoneKeys.Positions(0)[static_cast<size_t>(k)] = {10.0f * static_cast<float>(k), 0.0f,
                                                              b == 6 ? 50.0f : 0.0f};
        bone.BoneKeys.Rotations(0)[static_cast<size_t>(k)] = {0.0f, 0.0f, 0.0f};
        bone.BoneKeys.Quaternions(0)[static_cast<size_t>(k)] = {0.0f, 0.0f, 0.0f, 1.0f};
      }
      model_.Bones.push_back(std::move(bone));
    }
    model_.NumBones = static_cast<int16_t>(boneCount);
    model_.Loaded = true;
    // The swap comes last, so the slot receives a finished model.
    Swap();
  }
  ~SwingModel() { Swap(); }
  SwingModel(const SwingModel&) = delete;
  SwingModel& operator=(const SwingModel&) = delete;

 private:
  void Swap() {
    assets::BMD& slot = *assets::GetModel(slot_);
    std::swap(slot.Actions, model_.Actions);
    std::swap(slot.Bones, model_.Bones);
    std::swap(slot.NumActions, model_.NumActions);
    std::swap(slot.NumBones, model_.NumBones);
    std::swap(slot.Loaded, model_.Loaded);
  }
  int slot_;
  assets::BMD model_;
};

TEST_F(JointRibbonUpdateTest, AWeaponBlurLaysTenPairsAlongTheLastStepOfTheSwing) {
  // SwingModel dereferences the slot without a check, so its existence is asserted first.
  ASSERT_NE(assets::GetModel(756), nullptr);
  SwingModel swing;
  CapturedBlur blur;
  // The capture is a local object, so the services are reset to null before the test returns.
  SetJointHitServices(&blur);
  owner_.Type = 756;
  owner_.Scale = 1.0f;
  owner_.AnimationFrame = 10.0f;
  owner_.Position[0] = 1000.0f;
  owner_.Position[1] = 1000.0f;
  SpawnJoint(32499, kAt, kAt, nullptr, 0, &owner_, 10.0f);
  ASSERT_TRUE(Joint(0).Live);
  for (int frame = 0; frame < 2; ++frame) {
    blur.points.clear();
    UpdateJoints();
    ASSERT_EQ(blur.points.size(), 10u) << frame;
    // The steps of the frames that lead to the owner's frame, blended from
    // the frame before: bone 5 lies at 10 (frame - 1).
    const float u = 0.5f + 0.5f;
    for (size_t k = 0; k < 10; ++k) {
      // This reads the owner's frame after the update. At frame 12 the steps run from 11.0 to 11.9
      // and stop short of 12 itself; the first pair then lies at x 1000 + 10 * (11 - 1) = 1100.
      const float at = owner_.AnimationFrame - u + static_cast<float>(k) * u / 10.0f;
      EXPECT_NEAR(blur.points[k].a[0], 1000.0f + 10.0f * (at - 1.0f), 1e-3) << frame << "/" << k;
      EXPECT_NEAR(blur.points[k].b[2], 50.0f, 1e-3);
      EXPECT_EQ(blur.points[k].kind, 2);
    }
  }
  EXPECT_GT(owner_.AnimationFrame, 10.0f) << "the blur plays its owner's swing on as its life runs down";
  // The frame is set by hand, as playing on from 10 would take many more updates.
  owner_.AnimationFrame = 18.0f;
  blur.points.clear();
  UpdateJoints();
  EXPECT_TRUE(blur.points.empty()) << "past frame 18 the swing lays no more points";
  SetJointHitServices(nullptr);
}

TEST_F(JointRibbonUpdateTest, LavaSitsOnItsBonePosedBehindTheOwnersFrame) {
  constexpr int kOwnerType = 300;
  ASSERT_NE(assets::GetModel(kOwnerType), nullptr);
  // All 37 bones share the same x on every key, so the expected x doesn't depend on which bone a
  // subtype uses.
  SwingModel model(kOwnerType, 37);
  owner_.Type = kOwnerType;
  owner_.Scale = 1.0f;
  owner_.Position[0] = 1000.0f;
  owner_.AnimationFrame = 12.0f;
  owner_.PriorAnimationFrame = 10.0f;
  // Speed 0.5 puts subtype 0 five tenths and subtype 8 four tenths behind:
  // frames 11.5 and 11.6, blended from key 10 toward key 11.
  for (const auto& [subType, x] : {std::pair{0, 1105.0f}, {8, 1106.0f}}) {
    ClearJoints();
    SpawnJoint(32238, kAt, kAt, nullptr, subType, &owner_, 10.0f);
    ASSERT_TRUE(Joint(0).Live) << subType;
    // The lag depends on the speed, so it is fixed here instead of relying on the creation's
    // value.
    Joint(0).Speed = 0.5f;
    UpdateJoints();
    // Frame 11.5 blends halfway from key 10 to key 11, at 100 + 5, which with the owner at 1000
    // gives 1105. Frame 11.6 gives 1106 in the same way. Without the lag, frame 12 would give
    // 1110.
    EXPECT_NEAR(Joint(0).Position[0], x, 1e-3) << subType;
  }
}

}  // namespace joint_ribbon_update_test
}  // namespace qx::world::fx
