// The boss swords on fake models over flat ground at 25 frames a second:
// the straight throw's path and spin by its progress marks, the main sword
// and the flame stroke handing over to each other, blur points laid only
// inside a role's window and under its own identity, the creation that
// clears the swords' stale trails but keeps the hero's, the curved throw's
// fading copies once a tick, and the launched swords' staggered climbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/BlurTrails.h"
#include "world/effects/BossSwordEffects.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace boss_sword_effects_test {

class BossSwordEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterBossSwordEffects();
    ResetBlurTrails();
    boss_ = &world::GetCharacter(5)->Object;
    boss_->Live = 1;
    boss_->Position[0] = boss_->Position[1] = 3000.0f;
    Frame(40.0);
  }
  void TearDown() override {
    for (int type : {660, 661, 662, 663, 664, 669}) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
      test::ReleaseFakeEffectModel(type);
    }
    ResetBlurTrails();
    test::EffectFamilyTest::TearDown();
  }
  OBJECT* Sword(int type, int role, const float target[3]) {
    const float at[3] = {3000.0f, 3000.0f, 100.0f};
    SpawnEffect(type, at, nullptr, target, role, boss_);
    return LastSpawnedEffect();
  }
  static std::set<int> TrailIds(const OBJECT* owner) {
    std::set<int> ids;
    for (int i = 0; i < kMaxObjectBlurTrails; ++i) {
      const ObjectBlurTrail& t = ObjectBlurTrailSlot(i);
      if (t.Live && t.Owner == owner) ids.insert(t.Id);
    }
    return ids;
  }
  OBJECT* boss_ = nullptr;
};

TEST_F(BossSwordEffectsTest, AStraightThrowFollowsItsPathAndSpinsByItsProgressMarks) {
  const float target[3] = {3100.0f, 3000.0f, 0.0f};  // 100 units away in x
  OBJECT* sword = Sword(660, 1, target);
  ASSERT_NE(sword, nullptr);
  EXPECT_FLOAT_EQ(sword->Angle[0], 0.0f) << "sampled at 0";
  EXPECT_FLOAT_EQ(sword->Position[0], 3000.0f);
  EXPECT_FLOAT_EQ(sword->Position[2], 100.0f);
  const float d = std::hypot(100.0f, 100.0f);  // the target lies 100 lower too
  const float m = 0.3f * d, t1 = m / 1700.0f;
  Updates(1);  // the first update samples progress 0
  for (int frame = 2; frame <= 30; ++frame) {
    Updates(1);
    const float u = static_cast<float>(1.0 - (sword->LifeTime.current + 1.0) / 35.0);
    const float k = (u - t1) / (1.01f - t1);
    EXPECT_NEAR(sword->Angle[0], 90.0f, 1e-3) << "pitched almost at once, u " << u;
    EXPECT_NEAR(sword->Angle[2], -1560.0f * k, 0.05f) << u;
    // The common tail then moves it by its unit direction turned by its angle.
    EXPECT_NEAR(sword->Position[0], 3000.0f + m + (1700.0f - m) * k, 1.5f) << u;
    EXPECT_NEAR(sword->Position[2], 100.0f, 1.5f) << "at the target's height plus 100";
  }
}

TEST_F(BossSwordEffectsTest, TheMainSwordAndTheFlameStrokeHandOverToEachOther) {
  test::InstallFakeEffectModel(664, 14);
  test::InstallFakeEffectModel(669, 14);
  const float target[3] = {3500.0f, 3000.0f, 0.0f};
  ASSERT_NE(Sword(664, 1, target), nullptr);
  Updates(10);
  EXPECT_EQ(Created(669, 1), 1) << "the stroke one tick before the throw ends";
  OBJECT* stroke = nullptr;
  for (int i = 0; i < kMaxEffects; ++i)
    if (EffectSlot(i).Live && EffectSlot(i).Type == 669) stroke = &EffectSlot(i);
  ASSERT_NE(stroke, nullptr);
  EXPECT_EQ(stroke->Owner, boss_);
  EXPECT_FLOAT_EQ(stroke->Light[0], 3500.0f) << "the target point passes on";
  Updates(27);
  EXPECT_EQ(Created(664, 11), 1) << "the main sword back in the hand ten ticks before the end";
  EXPECT_EQ(Created(669, 1), 1);
}

TEST_F(BossSwordEffectsTest, BlurPointsComeOnlyInsideTheWindowUnderTheSwordsOwnIdentity) {
  test::InstallFakeEffectModel(662, 14);
  const float target[3] = {3500.0f, 3000.0f, 0.0f};
  OBJECT* sword = Sword(662, 1, target);
  ASSERT_NE(sword, nullptr);
  Updates(3);  // u up to 3/35, below 0.1
  EXPECT_TRUE(TrailIds(sword).empty());
  Updates(5);
  EXPECT_EQ(TrailIds(sword), (std::set<int>{113}));
  const int points = [] {
    for (int i = 0; i < kMaxObjectBlurTrails; ++i)
      if (ObjectBlurTrailSlot(i).Live && ObjectBlurTrailSlot(i).Id == 113) return ObjectBlurTrailSlot(i).Count;
    return 0;
  }();
  EXPECT_GT(points, 20) << "twenty samples a frame";
}

TEST_F(BossSwordEffectsTest, ACreationClearsTheSwordsStaleTrailsButKeepsTheHerosAndTheLiveSwords) {
  test::InstallFakeEffectModel(662, 14);
  const float target[3] = {3500.0f, 3000.0f, 0.0f};
  OBJECT* live = Sword(662, 1, target);
  Updates(8);
  ASSERT_EQ(TrailIds(live), (std::set<int>{113}));
  const float a[3] = {0, 0, 0}, b[3] = {0, 0, 50};
  OBJECT& hero = HeroObject();
  AddObjectBlurPoint(&hero, a, b, a, 2, 0, 119, -1);
  // A sword that went and left its trail behind.
  OBJECT* gone = Sword(660, 0, target);
  ASSERT_NE(gone, nullptr);
  AddObjectBlurPoint(gone, a, b, a, 13, 0, 119, -1);
  FreeEffect(*gone);
  ASSERT_NE(Sword(660, 0, target), nullptr);
  EXPECT_EQ(TrailIds(&hero), (std::set<int>{119})) << "the hero's trail stays";
  EXPECT_EQ(TrailIds(live), (std::set<int>{113})) << "a live sword's trail stays";
  EXPECT_TRUE(TrailIds(gone).empty()) << "a stale sword trail goes";
}

TEST_F(BossSwordEffectsTest, ACurvedThrowLeavesOneFadingCopyATick) {
  test::InstallFakeEffectModel(661, 14);
  const float target[3] = {3500.0f, 3200.0f, 0.0f};
  ASSERT_NE(Sword(661, 1, target), nullptr);
  Updates(30);
  // Progress above 0.3 from the tenth tick on.
  EXPECT_GE(Created(661, 20), 19);
  EXPECT_LE(Created(661, 20), 21);
  EXPECT_EQ(Created(661, 11), 1) << "its twin back in the hand";
}

TEST_F(BossSwordEffectsTest, LaunchedSwordsStartTheirClimbsOneAfterTheOther) {
  const float target[3] = {3500.0f, 3000.0f, 0.0f};
  std::vector<OBJECT*> swords;
  for (int type = 660; type <= 664; ++type) swords.push_back(Sword(type, 3, target));
  Updates(2);
  // After two ticks (u = 2/60) only the swords whose climb began have risen.
  for (size_t i = 0; i < swords.size(); ++i) {
    const bool started = 0.03f * static_cast<float>(i) < 1.0f / 60.0f;
    EXPECT_EQ(swords[i]->Position[2] > 100.0f, started) << swords[i]->Type;
  }
  Updates(48);
  EXPECT_EQ(Created(32240, 2), 1) << "the main sword's strike";
  EXPECT_EQ(Created(354, 0), 20);
  EXPECT_EQ(Created(664, 12), 1);
}

}  // namespace boss_sword_effects_test
}  // namespace qx::world::effects
