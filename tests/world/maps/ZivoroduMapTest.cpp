// The Zivorodu map's creatures and ribbons on fakes: a creature plays its
// idle as many times as its counter says, then its second action once; the
// ribbon object's set-up makes its two energy joints, which live on at its
// two bone anchors instead of taking a slot's leftovers.
#include "world/maps/ZivoroduMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/DataFileSystem.h"
#include "platform/Random.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointPool.h"
#include "world/fx/PoolEffectSpawner.h"

namespace qx::world {
namespace zivorodu_map_test {

constexpr int kCreature = 11;
constexpr int kRibbonObject = 9;
constexpr int16_t kKeys = 10;
constexpr float kSpeed = 0.5f;

class ZivoroduMapTest : public ::testing::Test {
 protected:
  ZivoroduMapTest() {
    assets::CGMModelManager::SetGLContextCheck([] { return false; });
    client::ResetFrameClock();
    client::SeedRandom(11);
    assets::BMD& creature = *assets::CGMModelManager::GetInstance().TableRecord(kCreature);
    savedActions_ = creature.Actions;
    savedCount_ = creature.NumActions;
    creature.NumActions = 2;
    creature.Actions.assign(2, assets::ModelAction{});
    for (assets::ModelAction& a : creature.Actions) {
      a.NumKeys = kKeys;
      a.PlaySpeed = kSpeed;
    }
  }
  ~ZivoroduMapTest() override {
    assets::BMD& creature = *assets::CGMModelManager::GetInstance().TableRecord(kCreature);
    creature.Actions = savedActions_;
    creature.NumActions = savedCount_;
    assets::CGMModelManager::GetInstance().TableRecord(kRibbonObject)->Release();
    SetEffectSpawner(nullptr);
    fx::ClearJoints();
    client::ResetFrameClock();
    assets::CGMModelManager::SetGLContextCheck(nullptr);
  }
  // One frame at the end of the current action; an action that does not
  // change starts over, as the animation step wraps it.
  void EndOfAction(OBJECT& o) {
    o.AnimationFrame = static_cast<float>(kKeys) - kSpeed;
    const uint16_t before = o.CurrentAction;
    ASSERT_TRUE(map_.UpdateObject(&o));
    if (o.CurrentAction == before) o.AnimationFrame = 0.0f;
  }

  CGMZivorodu map_;
  std::vector<assets::ModelAction> savedActions_;
  int16_t savedCount_ = 0;
};

TEST_F(ZivoroduMapTest, ACreaturePlaysItsIdleAsOftenAsItsCounterSaysThenItsSecondActionOnce) {
  OBJECT o;
  o.Type = kCreature;
  ZivoroduIdleCounter(o) = 0;
  // A counter of 0 at the end of an action: the second action at once.
  EndOfAction(o);
  ASSERT_EQ(o.CurrentAction, 1);
  for (int round = 0; round < 12; ++round) {
    const int count = ZivoroduIdleCounter(o);
    ASSERT_GE(count, 4) << "round " << round;
    ASSERT_LE(count, 6) << "round " << round;
    EndOfAction(o);
    ASSERT_EQ(o.CurrentAction, 0) << "the second action plays once";
    EXPECT_FLOAT_EQ(o.PriorAnimationFrame, static_cast<float>(kKeys) - kSpeed) << "the blend keeps the last frame";
    int idles = 0;
    for (; o.CurrentAction == 0 && idles < 20; ++idles) EndOfAction(o);
    EXPECT_EQ(idles, count) << "round " << round;
    ASSERT_EQ(o.CurrentAction, 1);
  }

  // Mid-action frames change nothing.
  const int counter = ZivoroduIdleCounter(o);
  o.AnimationFrame = 2.0f;
  EXPECT_TRUE(map_.UpdateObject(&o));
  EXPECT_EQ(o.CurrentAction, 1);
  EXPECT_EQ(ZivoroduIdleCounter(o), counter);
}

TEST_F(ZivoroduMapTest, TheRibbonObjectMakesTwoLastingJointsAtItsBoneAnchors) {
  test::TempGameFolder folder;
  folder.WriteFile("Data/Test/Model01.bmd", test::WritePlainModelFile(test::SampleModelSpec(1, 24, 1, 2)));
  client::data::ClearPathCache();
  assets::CGMModelManager::GetInstance().OpenModel(kRibbonObject, "Data\\Test\\", "Model", 1);
  ASSERT_TRUE(assets::GetModel(kRibbonObject)->Loaded);
  SetEffectSpawner(&fx::GetPoolEffectSpawner());
  fx::ClearJoints();
  // A slot's last occupant left a long life and a tail behind.
  fx::SpawnJoint(32223, nullptr, nullptr, nullptr, 0, nullptr, 10.0f);
  fx::Joint(0).Live = false;

  OBJECT o;
  o.Type = kRibbonObject;
  o.Live = 1;
  o.Position[0] = 1200.0f;
  o.Position[1] = 800.0f;
  ASSERT_TRUE(map_.SetupObject(&o));

  std::vector<const fx::JointRecord*> joints;
  for (int i = 0; i < fx::kMaxJoints; ++i)
    if (fx::Joint(i).Live) joints.push_back(&fx::Joint(i));
  ASSERT_EQ(joints.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const fx::JointRecord& j = *joints[static_cast<size_t>(i)];
    EXPECT_EQ(j.Type, 32223);
    EXPECT_EQ(j.SubType, 60 + i);
    EXPECT_EQ(j.Owner, &o);
    EXPECT_FLOAT_EQ(j.Scale, 40.0f);
    EXPECT_GT(j.Life, 1.0e6) << "the ribbons last while their object does";
    EXPECT_GT(j.TailCapacity, 1);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(j.Position[k], o.BoneAnchor[i][k]) << "joint " << i;
  }
  EXPECT_NE(o.BoneAnchor[0][0], 0.0f) << "the anchors are the posed bones in the world";

  // Without the model the object is only marked handled.
  assets::CGMModelManager::GetInstance().TableRecord(kRibbonObject)->Release();
  fx::ClearJoints();
  OBJECT bare;
  bare.Type = kRibbonObject;
  EXPECT_TRUE(map_.SetupObject(&bare));
  EXPECT_FALSE(fx::Joint(0).Live);
}

}  // namespace zivorodu_map_test
}  // namespace qx::world
