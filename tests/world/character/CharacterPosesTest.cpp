/*
 * Checks that posing characters ahead of time on several lanes gives the same bones as posing them
 * on one lane or at the moment of drawing. PoseCharacters fills a stored pose per character,
 * CalcObjectAnimation copies it while it still fits the object's state, and ForgetCharacterPoses
 * invalidates it. The fixture loads generated models from a temporary folder and spreads them over
 * the whole pool.
 */
#include "world/character/CharacterPoses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/BonePose.h"
#include "assets/ModelManager.h"
#include "graphics/ThreadLanePool.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/ObjectAnimation.h"
#include "world/character/CharacterCreation.h"

namespace qx::world {
namespace character_poses_test {

// Three generated models (a chain with dummies, a fork of 40 bones with a
// head, a short one) worn by the whole pool in varied actions and frames.
class CharacterPosesTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    // The models are loaded without a graphics context, and this callback tells the model manager
    // so.
    assets::CGMModelManager::SetGLContextCheck([] { return false; });
    const int shapes[3][3] = {{9, 4, 5}, {40, 3, 6}, {3, 2, 3}};
    for (int m = 0; m < 3; ++m) {
      test::ModelSpec spec = test::SampleModelSpec(1, shapes[m][0], shapes[m][1], shapes[m][2]);
      // Parent (b - 1) / 2 makes a binary tree: bones 1 and 2 hang on bone 0, bones 3 and 4 on
      // bone 1.
      if (m == 1)
        for (int b = 1; b < 40; ++b) spec.bones[static_cast<size_t>(b)].parent = static_cast<int16_t>((b - 1) / 2);
      folder_.WriteFile("Data/Test/Pose0" + std::to_string(m + 1) + ".bmd", test::WritePlainModelFile(spec));
    }
    client::data::ClearPathCache();
    for (int m = 0; m < 3; ++m) assets::CGMModelManager::GetInstance().OpenModel(kTypes[m], "Data\\Test\\", "Pose", m + 1);
    // Gives one of the models a head bone, so that the head turns set below have something to act
    // on.
    assets::CGMModelManager::GetInstance().TableRecord(kTypes[1])->HeadBone = 5;
    // Different divisors keep neighbours from sharing a state. Character 100 gets model 1, cell
    // (10, 11), a heading of 180 degrees, frame 15 * 0.37 = 5.55 and head turns of 6 and -1.
    for (int i = 0; i < kMaxCharacters; ++i) {
      CHARACTER& c = *GetCharacter(i);
      const int m = i % 3;
      SetupCharacter(c, kTypes[m], 10 + i % 100, 10 + i / 100, static_cast<float>(i % 8) * 45.0f);
      OBJECT& o = c.Object;
      const assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(kTypes[m]);
      o.CurrentAction = static_cast<uint16_t>(i % model.NumActions);
      o.PriorAction = static_cast<uint16_t>((i / 3) % model.NumActions);
      o.AnimationFrame = static_cast<float>(i % 17) * 0.37f;
      o.PriorAnimationFrame = static_cast<float>(i % 5);
      o.HeadTurn[0] = static_cast<float>(i % 7) * 3.0f;
      o.HeadTurn[1] = -static_cast<float>(i % 11);
      list_.push_back(&c);
    }
  }
  void TearDown() override {
    // The model table belongs to a singleton that outlives the fixture, so the three models are
    // released by hand.
    for (int t : kTypes) assets::CGMModelManager::GetInstance().TableRecord(t)->Release();
    assets::CGMModelManager::SetGLContextCheck(nullptr);
    test::FreshPool::TearDown();
  }

  // The stored poses of every character, written bones only.
  std::vector<std::vector<float>> StoredBones() const {
    std::vector<std::vector<float>> all;
    for (const CHARACTER* c : list_) {
      std::vector<float>& bones = all.emplace_back();
      const assets::StoredPose* store = c->Object.PrecomputedPose.get();
      // Leaves an empty entry for a character without a valid pose. The entries stay in step with
      // list_, and the test can tell an unposed character from a wrong one.
      if (store == nullptr || !store->valid) continue;
      for (int b = 0; b < store->capacity; ++b)
        if (store->written[b]) bones.insert(bones.end(), &store->bones[b][0][0], &store->bones[b][0][0] + 12);
    }
    return all;
  }

  static constexpr int kTypes[3] = {601, 602, 603};
  test::TempGameFolder folder_;
  std::vector<CHARACTER*> list_;
};

TEST_F(CharacterPosesTest, LanesPoseTheWholePoolAsOneLaneDoes) {
  client::graphics::ThreadLanePool oneLane(1);
  PoseCharacters(list_, oneLane);
  const std::vector<std::vector<float>> single = StoredBones();
  ForgetCharacterPoses(list_);
  // Forgetting only marks the stored pose invalid; the store itself remains and can still be read
  // through the pointer.
  for (const CHARACTER* c : list_) ASSERT_FALSE(c->Object.PrecomputedPose->valid);

  client::graphics::ThreadLanePool lanes(8);
  for (int pass = 0; pass < 3; ++pass) {  // the pool settles its lane count over calls
    PoseCharacters(list_, lanes);
    const std::vector<std::vector<float>> spread = StoredBones();
    ASSERT_EQ(spread.size(), single.size());
    for (size_t i = 0; i < single.size(); ++i) {
      ASSERT_FALSE(single[i].empty()) << "character " << i << " was posed";
      ASSERT_EQ(spread[i].size(), single[i].size());
      // Compares bytes, with no tolerance: spreading the work over lanes may not change even the
      // last bit of a float.
      EXPECT_EQ(std::memcmp(spread[i].data(), single[i].data(), single[i].size() * sizeof(float)), 0)
          << "character " << i << " pass " << pass;
    }
  }
}

TEST_F(CharacterPosesTest, DrawingTakesTheStoredPoseAndMatchesPosingOnTheSpot) {
  std::vector<std::vector<float>> onTheSpot;
  for (CHARACTER* c : list_) {
    // The reference has to be taken before PoseCharacters runs, or it could be a copy of the
    // stored poses it is meant to check.
    ASSERT_TRUE(CalcObjectAnimation(c->Object, 1));
    const float* bones = &c->Object.GetBoneBuffer()[0][0][0];
    // Each bone is a matrix of 12 floats, so this copies the whole bone buffer.
    onTheSpot.emplace_back(bones, bones + 12 * c->Object.BoneBufferCount());
  }

  client::graphics::ThreadLanePool lanes(8);
  PoseCharacters(list_, lanes);
  // A mark in one stored pose shows the drawing copies instead of posing.
  list_[1]->Object.PrecomputedPose->bones[0][0][0] = 12345.0f;
  for (size_t i = 0; i < list_.size(); ++i) {
    OBJECT& o = list_[i]->Object;
    ASSERT_TRUE(CalcObjectAnimation(o, 1));
    const float* bones = &o.GetBoneBuffer()[0][0][0];
    if (i == 1) {
      EXPECT_EQ(bones[0], 12345.0f);
      // The marked character differs from its reference on purpose.
      continue;
    }
    EXPECT_EQ(std::memcmp(bones, onTheSpot[i].data(), onTheSpot[i].size() * sizeof(float)), 0) << "character " << i;
  }

  // A character that moved on after the lanes posed it is posed again.
  list_[1]->Object.AnimationFrame += 0.5f;
  // The frame no longer matches the one the pose was stored for, so the mark must vanish from the
  // bones.
  ASSERT_TRUE(CalcObjectAnimation(list_[1]->Object, 1));
  EXPECT_NE(list_[1]->Object.GetBoneBuffer()[0][0][0], 12345.0f);
  ForgetCharacterPoses(list_);
  // The mark goes into a pose that is already invalid; it would reach the bones only if the
  // drawing ignored the valid flag.
  list_[2]->Object.PrecomputedPose->bones[0][0][0] = 12345.0f;
  ASSERT_TRUE(CalcObjectAnimation(list_[2]->Object, 1));
  EXPECT_NE(list_[2]->Object.GetBoneBuffer()[0][0][0], 12345.0f) << "a forgotten pose is not taken";
}

}  // namespace character_poses_test
}  // namespace qx::world
