/*
 * Checks how healing, force and flash joints (types 32224, 32215 and 32236) move, end and spawn
 * effects. Tests spawn a joint into slot 0, often overwrite its life, owner or position, then step
 * UpdateJoints and read the same record. Spawned effects are observed in two ways: the fixture's
 * inspector counts them by type, and the shadow body test records them in full. Pool, effects and
 * settings are shared between tests, so both SetUp and TearDown reset them.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/PlayerModelLoads.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointUpdate.h"
#include "world/mesh/MeshEffects.h"

namespace qx::world::fx {
namespace joint_force_update_test {

// Healing, force and flash joints on flat ground at height 0, one logic tick
// a frame.
class JointForceUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    ClearJoints();
    effects::ClearEffects();
    OverrideJointSettings(0, 1, 1);
    client::SeedRandom(5);
    owner_.Live = 1;
    owner_.Scale = 1.0f;
    owner_.Position[0] = owner_.Position[1] = 1000.0f;
    // Only spawns of kind 2 are counted, keyed by effect type. The lambda holds this fixture's
    // pointer, so TearDown has to remove it before the fixture is destroyed.
    effects::SetSpawnInspector([this](int kind, int type, int, const float*) {
      if (kind != 2) return;
      ++spawned_[type];
    });
  }
  void TearDown() override {
    effects::SetSpawnInspector(nullptr);
    effects::ClearEffects();
    ClearJoints();
    OverrideJointSettings(-1, -1, -1);
  }
  // Frames until joint 0 ends, at most limit.
  static int FramesToEnd(int limit) {
    // Returning exactly the limit can mean the joint is still live, so callers that need its end
    // check Live as well or expect a smaller count.
    int frames = 0;
    while (Joint(0).Live && frames < limit) {
      UpdateJoints();
      ++frames;
    }
    return frames;
  }
  test::FakeClockService clock_;
  OBJECT owner_;
  std::map<int, int> spawned_;
};

TEST_F(JointForceUpdateTest, OwnerBoundSubtypesEndWithoutTheirOwner) {
  const struct {
    int type, subType;
    bool needsOwner;
  } rows[] = {{32224, 0, true},  {32224, 9, true},  {32224, 14, true},  {32224, 18, true},
              {32224, 6, false}, {32224, 12, false}, {32215, 1, true},  {32236, 4, true}};
  const float at[3] = {1000.0f, 1000.0f, 100.0f};
  for (const auto& r : rows) {
    ClearJoints();
    SpawnJoint(r.type, at, at, nullptr, r.subType, &owner_, 20.0f);
    ASSERT_TRUE(Joint(0).Live) << r.type << "/" << r.subType;
    // The owner is taken away after the spawn, so it is the update, not the creation, that has to
    // notice. One frame must be enough to end the bound subtypes.
    Joint(0).Owner = nullptr;
    UpdateJoints();
    EXPECT_EQ(Joint(0).Live, !r.needsOwner) << r.type << "/" << r.subType;
  }
}

TEST_F(JointForceUpdateTest, AnOrbitEndsWhenItsRadiusRunsOutWhateverItsLife) {
  const float at[3] = {1000.0f, 1000.0f, 100.0f};
  SpawnJoint(32224, at, at, nullptr, 9, &owner_, 20.0f);
  JointRecord& j = Joint(0);
  // With a life of 100 ageing can't end the joint inside the 60 frame limit. A radius of 10 has to
  // run out in 10 to 12 frames, so it shrinks by about one a frame.
  j.Life = j.PrevLife = 100.0;
  j.Drift[0] = 10.0f;
  const int frames = FramesToEnd(60);
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 12);
}

TEST_F(JointForceUpdateTest, AFlashFollowsItsOwner) {
  const float at[3] = {1000.0f, 1000.0f, 100.0f};
  SpawnJoint(32236, at, at, nullptr, 4, &owner_, 20.0f);
  owner_.Position[0] = 1300.0f;
  UpdateJoints();
  EXPECT_EQ(Joint(0).Position[0], 1300.0f);
}

TEST_F(JointForceUpdateTest, ARunnerFarFromItsMarkStopsAndSoonEnds) {
  const float at[3] = {1000.0f, 1000.0f, 0.0f};
  SpawnJoint(32215, at, at, nullptr, 7, nullptr, 20.0f);
  JointRecord& j = Joint(0);
  j.Life = j.PrevLife = 50.0;
  // The target stays at x 1000, which leaves the head 700 units away from it. The update must stop
  // the joint and cut its life from 50 to 4 or less, so it is gone within four more frames.
  j.Position[0] = 1700.0f;
  UpdateJoints();
  EXPECT_EQ(j.Speed, 0.0f);
  EXPECT_LE(j.Life, 4.0);
  EXPECT_LE(FramesToEnd(10), 4);
  EXPECT_FALSE(j.Live);
}

TEST_F(JointForceUpdateTest, MeteorsMeetTheGround) {
  const struct {
    const char* name;
    int subType;
    bool tailAfterContact;
    int shockWaves;
  } rows[] = {{"plain meteor", 0, false, 0}, {"blue meteor", 3, false, 1}, {"bouncing meteor", 5, true, 1}};
  for (const auto& r : rows) {
    ClearJoints();
    effects::ClearEffects();
    spawned_.clear();
    const float at[3] = {1000.0f, 1000.0f, 400.0f};
    const float down[3] = {90.0f, 0.0f, 0.0f};
    SpawnJoint(32236, at, at, down, r.subType, nullptr, 20.0f);
    JointRecord& j = Joint(0);
    ASSERT_TRUE(j.Live) << r.name;
    int frames = 0;
    // Contact is at height -Aux rather than at 0: with an Aux of 15 the loop would stop once the
    // head is at -15 or lower. The bound of 30 frames turns a meteor that never lands into a
    // failed assertion instead of an endless loop.
    while (j.Live && j.Position[2] > -j.Aux && frames < 30) {
      UpdateJoints();
      ++frames;
    }
    ASSERT_LE(j.Position[2], -j.Aux + 0.01f) << r.name << " never landed";
    EXPECT_EQ(j.DrawTail, r.tailAfterContact) << r.name;
    // The bouncing meteor lives on after contact: ParamA becomes 1 and the speed turns negative,
    // while its tail keeps being drawn.
    if (r.subType == 5) {
      EXPECT_EQ(j.ParamA, 1);
      EXPECT_EQ(j.Speed, -20.0f);
    }
    const int tail = j.TailCount;
    // Eight more frames show that contact is handled once: the shock wave count must not rise
    // again, and a meteor whose tail is off must not add points.
    for (int k = 0; k < 8 && j.Live; ++k) UpdateJoints();
    if (!r.tailAfterContact) {
      EXPECT_EQ(j.TailCount, tail) << r.name << " pushed tail points after contact";
    }
    // Reading a type that was never counted inserts a zero, which is what the plain meteor
    // expects.
    EXPECT_EQ(spawned_[32279], r.shockWaves) << r.name;
  }
}

TEST_F(JointForceUpdateTest, AnOwnedMeteorShedsShellsOfTheShadowBodyAroundItsOwner) {
  // The mesh is a flat grid of 6 by 6 squares, 10 units each, so it spans 0 to 60 in x and y at
  // height 50. An identity bone leaves those coordinates unchanged.
  test::MeshTestModel shadow(assets::MODEL_SHADOW_BODY);
  shadow.AddMesh(0, 1);
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 6; ++col)
      shadow.AddSquare(0, col * 10.0f, row * 10.0f, col * 10.0f + 10.0f, row * 10.0f + 10.0f, 50.0f);
  shadow.model.NumBones = 1;
  shadow.model.Bones.resize(1);
  const client::Matrix34 identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  std::copy(&identity[0][0], &identity[0][0] + 12, &assets::SharedBoneBuffer[0][0][0]);
  assets::BMD* slot = assets::GetModel(assets::MODEL_SHADOW_BODY);
  ASSERT_NE(slot, nullptr);
  // The shadow body's slot takes the test model's meshes and bone for the test.
  const auto swapIn = [&] {
    std::swap(slot->Meshs, shadow.model.Meshs);
    std::swap(slot->Bones, shadow.model.Bones);
    std::swap(slot->NumMeshs, shadow.model.NumMeshs);
    std::swap(slot->NumBones, shadow.model.NumBones);
    std::swap(slot->Loaded, shadow.model.Loaded);
  };
  swapIn();

  for (const bool owned : {false, true}) {
    ClearJoints();
    // A new recorder for each pass keeps the two passes' spawns apart.
    test::RecordingEffectSpawner spawner;
    const float at[3] = {1000.0f, 1000.0f, 300.0f};
    const float down[3] = {90.0f, 0.0f, 0.0f};
    SpawnJoint(32236, at, at, down, 1, owned ? &owner_ : nullptr, 20.0f);
    for (int frame = 0; frame < 12 && Joint(0).Live; ++frame) UpdateJoints();
    std::vector<test::SpawnRecord> shells;
    for (const test::SpawnRecord& r : spawner.records)
      if (r.what == test::SpawnRecord::kEffect && r.type == assets::MODEL_SKIN_SHELL) shells.push_back(r);
    if (!owned) {
      EXPECT_TRUE(shells.empty()) << "a meteor without an owner sheds nothing";
      continue;
    }
    ASSERT_FALSE(shells.empty());
    // The owner stands at (1000, 1000) with scale 1, so the grid covers 1000 to 1060 on both axes.
    // A height of exactly 50 ties the shells to the body's mesh and not to the meteor falling from
    // 300.
    for (const test::SpawnRecord& r : shells) {
      EXPECT_EQ(r.subType, 1);
      EXPECT_GE(r.position[0], 1000.0f);
      EXPECT_LE(r.position[0], 1060.0f);
      EXPECT_GE(r.position[1], 1000.0f);
      EXPECT_LE(r.position[1], 1060.0f);
      EXPECT_EQ(r.position[2], 50.0f);
    }
  }
  swapIn();
}

}  // namespace joint_force_update_test
}  // namespace qx::world::fx
