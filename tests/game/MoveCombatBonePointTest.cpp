// The skill answers' random bone point: a place on one of the caster's posed
// bones, or nothing (the point left as it was) when the caster's model cannot
// give one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/MoveCombatService.h"
#include "tests/support/EffectBench.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace {

constexpr int kCasterModel = 801;

class MoveCombatBonePointTest : public ::testing::Test {
 protected:
  // Bone b's matrix lifts its origin by 10 b; the caster stands at x 500.
  void Pose(int bones) {
    test::InstallFakeEffectModel(kCasterModel, bones);
    caster_.Object.Type = kCasterModel;
    caster_.Object.Position[0] = 500.0f;
    client::Matrix34* m = caster_.Object.AllocateBoneTransform(bones);
    for (int b = 0; b < bones; ++b) {
      std::memset(m[b], 0, sizeof(client::Matrix34));
      for (int i = 0; i < 3; ++i) m[b][i][i] = 1.0f;
      m[b][2][3] = 10.0f * static_cast<float>(b);
    }
  }
  void TearDown() override { test::ReleaseFakeEffectModel(kCasterModel); }

  world::CHARACTER caster_;
  MoveCombatService services_;
};

TEST_F(MoveCombatBonePointTest, APointLiesOnOneOfTheCastersBones) {
  Pose(4);
  for (int i = 0; i < 20; ++i) {
    float p[3] = {1.0f, 2.0f, 3.0f};
    ASSERT_TRUE(services_.RandomBonePoint(caster_, p));
    EXPECT_FLOAT_EQ(p[0], 500.0f) << "at the caster";
    EXPECT_NEAR(std::fmod(p[2], 10.0f), 0.0f, 1e-4f) << "on a bone's origin";
    EXPECT_LE(p[2], 30.0f);
  }
}

TEST_F(MoveCombatBonePointTest, ACasterWithoutPosedBonesLeavesThePoint) {
  float p[3] = {1.0f, 2.0f, 3.0f};
  EXPECT_FALSE(services_.RandomBonePoint(caster_, p)) << "no model";
  EXPECT_FLOAT_EQ(p[0], 1.0f);
  Pose(2);
  caster_.Object.BoneTransform.reset();
  EXPECT_FALSE(services_.RandomBonePoint(caster_, p)) << "no matrices";
  EXPECT_FLOAT_EQ(p[2], 3.0f);
  EXPECT_FALSE(services_.RandomBonePoint(caster_, nullptr));
}

}  // namespace
}  // namespace qx::game
