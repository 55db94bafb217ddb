#include "assets/BonePose.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

struct PoseCase {
  const char* name;
  int bones, actions, keys;
  int headBone;
  uint16_t action, priorAction;
  float frame, priorFrame;
  bool translate, parent, withHead;
};

// Chains of bones with a dummy every fourth, odd actions with root
// positions; actions and frames inside, at the edge and outside the model.
const PoseCase kCases[] = {
    {"ThreeBonesMidFrame", 3, 2, 3, -1, 1, 0, 1.25f, 0.0f, false, false, true},
    {"ChainWithDummiesBlendsPrior", 9, 4, 5, 2, 2, 3, 3.5f, 4.0f, false, false, true},
    {"ForkOfFortyTranslated", 40, 3, 4, 5, 0, 1, 2.75f, 1.0f, true, false, true},
    {"HeadWithoutTurn", 9, 2, 4, 1, 1, 1, 0.5f, 2.0f, false, false, false},
    {"HungOnParentMatrix", 9, 3, 3, -1, 2, 0, 1.5f, 0.0f, false, true, true},
    {"ActionOutsideModel", 5, 2, 3, -1, 7, 9, 1.5f, 0.0f, false, false, true},
    {"FramesOutsideKeys", 5, 2, 3, -1, 1, 0, 6.5f, -3.0f, false, false, true},
    {"NegativeFrame", 5, 2, 3, -1, 0, 1, -0.5f, 9.0f, true, false, true},
};

// Numbers that differ per bone and row, standing for a used buffer.
void FillPattern(Matrix34* bones, float seed, int count = kMaxModelBones) {
  for (int b = 0; b < count; ++b)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) bones[b][r][c] = seed + 0.001f * static_cast<float>(b * 12 + r * 4 + c);
}

struct ModelState {
  uint16_t action;
  float rootAngle[3];
  float lastKeyPosition;
  int16_t lastKeyIndex;
  Matrix34 root;
};

ModelState Capture(const BMD& m) {
  ModelState s{m.CurrentAction, {m.RootAngle[0], m.RootAngle[1], m.RootAngle[2]}, m.LastKeyPosition,
               m.LastKeyIndex, {}};
  std::memcpy(s.root, RootMatrix, sizeof(Matrix34));
  return s;
}

bool SameState(const ModelState& a, const ModelState& b) {
  return a.action == b.action && std::memcmp(a.rootAngle, b.rootAngle, sizeof(a.rootAngle)) == 0 &&
         std::memcmp(&a.lastKeyPosition, &b.lastKeyPosition, sizeof(float)) == 0 &&
         a.lastKeyIndex == b.lastKeyIndex && std::memcmp(a.root, b.root, sizeof(Matrix34)) == 0;
}

class BonePoseTest : public ::testing::TestWithParam<PoseCase> {
 protected:
  void SetUp() override {
    const PoseCase& c = GetParam();
    test::ModelSpec spec = test::SampleModelSpec(1, c.bones, c.actions, c.keys);
    if (c.bones == 40)
      for (int b = 1; b < 40; ++b) spec.bones[static_cast<size_t>(b)].parent = static_cast<int16_t>((b - 1) / 2);
    folder_.WriteFile("Data/Test/Pose.bmd", test::WritePlainModelFile(spec));
    client::data::ClearPathCache();
    ASSERT_TRUE(model_.Open("Data\\Test\\", "Pose.bmd"));
  }

  // The model as a drawer leaves it just before it asks for the pose.
  void Reset() {
    const PoseCase& c = GetParam();
    model_.CurrentAction = c.action;
    model_.HeadBone = c.headBone;
    model_.RootHeight = 3.5f;
    model_.ModelScale = 1.25f;
    const float origin[3] = {120.0f, -40.0f, 7.0f};
    std::copy_n(origin, 3, model_.BodyOrigin);
    const float rootAngle[3] = {5.0f, 0.0f, 30.0f};
    std::copy_n(rootAngle, 3, model_.RootAngle);
    model_.LastKeyPosition = -1.0f;
    model_.LastKeyIndex = -1;
    FillPattern(&RootMatrix, 0.5f);
  }

  PoseRequest Request() const {
    const PoseCase& c = GetParam();
    return MakePoseRequest(model_, model_.CurrentAction, model_.ModelScale, model_.BodyOrigin, c.frame,
                           c.priorFrame, c.priorAction, kAngle, c.withHead ? kHead : nullptr, c.translate);
  }

  // Animates into animated_ from the pattern; the model's state after it.
  ModelState AnimateReference() {
    const PoseCase& c = GetParam();
    Reset();
    FillPattern(animated_, 2.0f);
    Animation(model_, animated_, c.frame, c.priorFrame, c.priorAction, kAngle, c.withHead ? kHead : nullptr,
              c.parent, c.translate);
    return Capture(model_);
  }

  // Stores the request's pose on a copy of posed_ (the pattern), the buffer
  // it is later taken into.
  void StoreOnPattern(StoredPose& store) {
    Reset();
    FillPattern(posed_, 2.0f);
    ReserveStoredPose(store, model_, posed_);
    StorePose(store, model_, Request());
  }

  static constexpr float kAngle[3] = {10.0f, -20.0f, 135.0f};
  static constexpr float kHead[2] = {15.0f, -25.0f};
  test::TempGameFolder folder_;
  BMD model_;
  Matrix34 animated_[kMaxModelBones];
  Matrix34 posed_[kMaxModelBones];
};

TEST_P(BonePoseTest, ComputedPoseMatchesAnimationBitForBit) {
  const ModelState afterAnimation = AnimateReference();

  Reset();
  FillPattern(posed_, 2.0f);
  const PoseRequest request = Request();
  Matrix34 parentRoot;
  std::memcpy(parentRoot, RootMatrix, sizeof(Matrix34));
  const PoseOutcome outcome =
      ComputePose(model_, request, posed_, nullptr, GetParam().parent ? &parentRoot : nullptr, nullptr);
  ApplyPoseOutcome(model_, request, outcome);

  EXPECT_EQ(std::memcmp(animated_, posed_, sizeof(animated_)), 0);
  EXPECT_TRUE(SameState(afterAnimation, Capture(model_)));
}

TEST_P(BonePoseTest, StoredPoseIsTakenOnlyForTheSameRequest) {
  if (GetParam().parent) GTEST_SKIP() << "stored poses hang on their own root";
  const ModelState afterAnimation = AnimateReference();
  StoredPose store;
  StoreOnPattern(store);
  FillPattern(store.bones.get(), 9.0f, store.capacity);  // the store's own numbers must not leak where the pose set none
  StoreOnPattern(store);

  PoseRequest moved = Request();
  moved.frame += 0.25f;
  EXPECT_FALSE(ApplyStoredPose(store, model_, moved, posed_)) << "another frame";
  PoseRequest turned = Request();
  turned.rootAngle[2] += 1.0f;
  EXPECT_FALSE(ApplyStoredPose(store, model_, turned, posed_)) << "another heading";
  BMD other;
  EXPECT_FALSE(ApplyStoredPose(store, other, Request(), posed_)) << "another model";

  ASSERT_TRUE(ApplyStoredPose(store, model_, Request(), posed_));
  EXPECT_EQ(std::memcmp(animated_, posed_, sizeof(animated_)), 0);
  EXPECT_TRUE(SameState(afterAnimation, Capture(model_)));
}

TEST_P(BonePoseTest, StoredPoseOnDummyParentsNeedsTheSameParents) {
  if (GetParam().parent) GTEST_SKIP() << "stored poses hang on their own root";
  StoredPose store;
  StoreOnPattern(store);
  if (!store.outcome.readsUnposed) GTEST_SKIP() << "no bone hangs on an unposed one";
  posed_[3][0][3] += 1.0f;  // bone 3 is a dummy with a child
  Matrix34 before[kMaxModelBones];
  std::memcpy(before, posed_, sizeof(before));
  EXPECT_FALSE(ApplyStoredPose(store, model_, Request(), posed_));
  EXPECT_EQ(std::memcmp(before, posed_, sizeof(before)), 0) << "a refused pose leaves the buffer";
}

INSTANTIATE_TEST_SUITE_P(Models, BonePoseTest, ::testing::ValuesIn(kCases), test::CaseName{});

}  // namespace
}  // namespace qx::assets
