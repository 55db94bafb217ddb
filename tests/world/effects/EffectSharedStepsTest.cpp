/*
 * Checks three shared helpers by their results: a random point on an owner's bone, a paced fire
 * particle and a point on a ring. The fixture gives the owner a fake model and bone matrices that
 * differ in height alone, so the height of a returned point tells which bone was drawn. A test
 * that needs bones calls MakeOwner first, and TearDown releases that model before the base fixture
 * resets the pool and clock.
 */
#include "world/effects/EffectSharedSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/world/effects/EffectTestSupport.h"

namespace qx::world::effects {
namespace effect_shared_steps_test {

using test::SpawnRecord;

class EffectSharedStepsTest : public test::EffectTest {
 protected:
  // An owner of `bones` bones, each bone's matrix a lift of 10 per bone index.
  void MakeOwner(int bones) {
    test::InstallFakeEffectModel(kOwnerModel, bones);
    owner_.Type = kOwnerModel;
    owner_.Position[0] = 500.0f;
    client::Matrix34* m = owner_.AllocateBoneTransform(bones);
    for (int b = 0; b < bones; ++b) {
      std::memset(m[b], 0, sizeof(client::Matrix34));
      for (int i = 0; i < 3; ++i) m[b][i][i] = 1.0f;
      // Row 2, column 3 is the z shift, so with four bones the lifts are 0, 10, 20 and 30.
      m[b][2][3] = 10.0f * static_cast<float>(b);
    }
    effect_.Owner = &owner_;
  }
  void TearDown() override {
    test::ReleaseFakeEffectModel(kOwnerModel);
    test::EffectTest::TearDown();
  }
  static constexpr int kOwnerModel = 801;
  OBJECT owner_;
  OBJECT effect_;
};

TEST_F(EffectSharedStepsTest, ARandomBonePointLiesOnOneOfTheOwnersBones) {
  MakeOwner(4);
  const float local[3] = {0.0f, 0.0f, 1.0f};
  for (int i = 0; i < 20; ++i) {
    float p[3] = {};
    ASSERT_TRUE(RandomOwnerBonePoint(effect_, local, p));
    EXPECT_FLOAT_EQ(p[0], 500.0f) << "moved to the owner";
    // Taking off the local height of 1 leaves the bone's lift: bone 2 gives p[2] = 21, a lift of
    // 20 and a remainder of 0.
    const float lift = p[2] - 1.0f;
    EXPECT_NEAR(std::fmod(lift, 10.0f), 0.0f, 1e-4f);
    EXPECT_LE(lift, 30.0f);
  }
}

TEST_F(EffectSharedStepsTest, ARandomBonePointFailsWithoutWhatItNeeds) {
  const float local[3] = {0.0f, 0.0f, 0.0f};
  float p[3];
  EXPECT_FALSE(RandomOwnerBonePoint(effect_, local, p)) << "no owner";
  MakeOwner(1);
  assets::CGMModelManager::GetInstance().TableRecord(kOwnerModel)->Bones[0].EmptyBone = 1;
  EXPECT_FALSE(RandomOwnerBonePoint(effect_, local, p)) << "its one bone is a dummy";
  MakeOwner(2);
  owner_.BoneTransform.reset();
  EXPECT_FALSE(RandomOwnerBonePoint(effect_, local, p)) << "no bone matrices";
}

TEST_F(EffectSharedStepsTest, TheFireTripleMakesOnePacedParticleOfItsSet) {
  spawner_.pacedOnTicksOnly = true;
  const float at[3] = {1.0f, 2.0f, 3.0f};
  const float light[3] = {1.0f, 1.0f, 1.0f};
  Frame(10.0);
  Frame(10.0);
  SpawnFireTriple(effect_, at, light, 1.0f, 0, 4, FireSet::kFire);
  EXPECT_TRUE(spawner_.records.empty()) << "nothing between ticks";
  for (int i = 0; i < 60; ++i) {
    Frame(40.0);
    SpawnFireTriple(effect_, at, light, 1.0f, 0, 4, FireSet::kFire);
  }
  ASSERT_EQ(spawner_.records.size(), 60u);
  for (const SpawnRecord& r : spawner_.records) {
    ASSERT_TRUE(r.type == 32392 || r.type == 32371 || r.type == 32393) << r.type;
    // Of the 0 and 4 passed in, the 4 goes with type 32371 and the other two types carry 0.
    EXPECT_EQ(r.subType, r.type == 32371 ? 4 : 0);
  }
}

TEST(RingPointTest, TurnsTheRadiusAboutTheVerticalAxis) {
  const float centre[3] = {100.0f, 200.0f, 5.0f};
  float p[3];
  RingPoint(centre, 250.0f, 90.0f, p);
  // At 90 degrees the offset (0, 250) turns to (-250, 0), so x is 100 - 250 = -150; at 0 degrees
  // it stays on y, 200 + 250 = 450.
  EXPECT_NEAR(p[0], 100.0f - 250.0f, 1e-3f);
  EXPECT_NEAR(p[1], 200.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p[2], 5.0f);
  RingPoint(centre, 250.0f, 0.0f, p);
  EXPECT_NEAR(p[1], 450.0f, 1e-3f);
}

}  // namespace effect_shared_steps_test
}  // namespace qx::world::effects
