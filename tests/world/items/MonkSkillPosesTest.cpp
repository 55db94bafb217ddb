/*
 * Checks how DrawSkillPose draws one body part for the skill actions and leaves other actions
 * alone. The action, frame and alpha are set on a plain object, and a recording draw target keeps
 * the passes, from which the body draws are picked out with their flags, alpha and light. The
 * chain pose also reads the key count of the player model, so the fixture fills in that shared
 * model's actions before each test and empties them afterwards.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "assets/ModelManager.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/items/MonkSystem.h"

namespace qx::world {
namespace monk_skill_poses_test {

using test::RecordedPass;

// A body part model drawn in the poses, and the player model whose action 250
// has ten keys.
constexpr int kPartModel = MODEL_PLAYER + 2;

class MonkSkillPosesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_.recordStates = true;
    assets::BMD& player = *assets::GetModel(MODEL_PLAYER);
    // 257 entries make indices 0 to 256 valid, which covers the highest action drawn here, 256.
    player.Actions.assign(257, {});
    player.NumActions = 257;
    // The pulse of the chain pose is measured against this count, so the expected 0.3 at frame 5
    // depends on it.
    player.Actions[250].NumKeys = 10;
    // The recorded passes are compared with this model index.
    assets::GetModel(kPartModel)->ModelIndex = kPartModel;
  }
  void TearDown() override {
    assets::BMD& player = *assets::GetModel(MODEL_PLAYER);
    // The model is shared by the whole program, so the actions must not stay behind for other
    // tests.
    player.Actions.clear();
    player.NumActions = 0;
  }
  // The body draws between the batch's begin and end.
  std::vector<RecordedPass> Bodies() const {
    // Keeps the draw order, which the flags of the two-body stance poses are checked against.
    std::vector<RecordedPass> bodies;
    for (const RecordedPass& p : target_.passes)
      if (p.kind == RecordedPass::kBody) bodies.push_back(p);
    return bodies;
  }

  test::RecordingMeshDrawTarget target_;
  CMonkSystem monk_;
  OBJECT o_;
};

TEST_F(MonkSkillPosesTest, OnlyTheSkillActionsDrawHereInsideOneBatch) {
  // 249 and 252 sit right beside the drawn pair 250 and 251, and 257 right after the stance action
  // 256, so a range that is one too wide is caught.
  for (int action : {0, 249, 252, 253, 257}) {
    o_.CurrentAction = static_cast<uint16_t>(action);
    EXPECT_FALSE(monk_.DrawSkillPose(o_, kPartModel)) << action;
  }
  EXPECT_TRUE(target_.passes.empty());
  o_.CurrentAction = 251;
  ASSERT_TRUE(monk_.DrawSkillPose(o_, kPartModel));
  // A begin, at least one body and an end.
  ASSERT_GE(target_.passes.size(), 3u);
  EXPECT_EQ(target_.passes.front().kind, RecordedPass::kBeginBatch);
  EXPECT_EQ(target_.passes.back().kind, RecordedPass::kEndBatch);
}

TEST_F(MonkSkillPosesTest, EachPoseDrawsItsBodyWithItsFlagsAlphaAndLight) {
  struct Case {
    const char* name;
    int action;
    float frame;
    float objectAlpha;
    // One entry for each body drawn, in order; the alpha and light below hold for all bodies of
    // the case.
    std::vector<int> flags;
    float alpha;
    float light;
  };
  // Action 250 at frame 5 of 10 keys: sin(270 degrees) x 0.7 + 1.
  const Case cases[] = {
      {"ChainPosePulsesOverThePlayersKeys", 250, 5.0f, 1.0f, {2}, 0.3f, 1.0f},
      {"ChainPoseAtItsFirstFrame", 250, 0.0f, 1.0f, {2}, 1.0f, 1.0f},
      {"DashAfterImageTakesTheObjectsAlpha", 251, 3.0f, 0.2f, {0x42}, 0.2f, 0.2f},
      {"StanceFadingOut", 255, 2.0f, 1.0f, {0x41, 2}, 0.8f, 1.0f},
      {"StanceGone", 256, 6.0f, 1.0f, {0x41, 2}, 0.0f, 1.0f},
      {"StanceComingBack", 255, 10.0f, 1.0f, {0x41, 2}, 0.8f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target_.passes.clear();
    o_.CurrentAction = static_cast<uint16_t>(c.action);
    o_.AnimationFrame = c.frame;
    o_.Alpha = c.objectAlpha;
    ASSERT_TRUE(monk_.DrawSkillPose(o_, kPartModel));
    const std::vector<RecordedPass> bodies = Bodies();
    // Must stop on a mismatch, since the loop indexes the flags by body.
    ASSERT_EQ(bodies.size(), c.flags.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
      EXPECT_EQ(bodies[i].flags, c.flags[i]);
      EXPECT_NEAR(bodies[i].alpha, c.alpha, 1e-4f);
      EXPECT_FLOAT_EQ(bodies[i].color[0], c.light);
      EXPECT_EQ(bodies[i].model, kPartModel);
    }
  }
  o_.CurrentAction = 250;
  // Any heading other than 45 would do; the pose writes its own into the object, and it is still
  // there after the call.
  o_.Angle[2] = 200.0f;
  monk_.DrawSkillPose(o_, kPartModel);
  EXPECT_FLOAT_EQ(o_.Angle[2], 45.0f) << "the chain pose faces 45 degrees";
}

}  // namespace monk_skill_poses_test
}  // namespace qx::world
