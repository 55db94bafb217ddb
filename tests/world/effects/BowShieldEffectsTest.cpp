// The bow, shield and monster-shot effects on the effect pool over flat
// ground: a pool kept busy at 144 frames a second by two shield crashes and
// two monster arrows that never leaves the hero's effect without a slot; the
// shield crash's light by life; the autoload glow that goes black instead of
// negative; the blade volley that turns its archer a new way each time and
// fires only a skill the hero has learnt; the bone auras that end without
// the archer's bones; and the water ring that flips its pulse once a second
// of the wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsBases.h"
#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/effects/BowShieldEffects.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace bow_shield_effects_test {

using test::SpawnRecord;


class BowShieldEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterBowShieldEffects();
    assets::CharacterAttr = &attribute_;
    Frame(40.0);
  }
  void TearDown() override {
    for (int type = 510; type <= 521; ++type) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    test::ReleaseFakeEffectModel(assets::MODEL_PLAYER);
    assets::CharacterAttr = nullptr;
    test::EffectFamilyTest::TearDown();
  }
  static OBJECT* Make(int type, int subType, OBJECT* owner = nullptr, const float* light = nullptr,
                      int16_t character = -1, uint16_t skill = 0) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    SpawnEffect(type, at, nullptr, light, subType, owner, character, skill);
    return LastSpawnedEffect();
  }
  static int Live(int type) {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live != 0 && EffectSlot(i).Type == type ? 1 : 0;
    return n;
  }
  static int FreeSlots() {
    int n = 0;
    for (int i = 0; i < kMaxEffects; ++i) n += EffectSlot(i).Live == 0 ? 1 : 0;
    return n;
  }
  // An archer: the given character with a model of `bones` bones and its bone matrices.
  OBJECT& Archer(int slot, int bones) {
    OBJECT& o = BonyOwner(world::GetCharacter(slot)->Object, assets::MODEL_PLAYER, bones, 150.0f);
    o.Scale = 1.0f;
    o.Position[0] = o.Position[1] = 2000.0f;
    return o;
  }
  assets::CharacterAttribute attribute_;
};

TEST_F(BowShieldEffectsTest, ShieldCrashesAndMonsterArrowsNeverCrowdTheHeroOutAt144Fps) {
  // The children as long-lived as the real ones.
  GiveLife(411, 20.0);
  GiveLife(445, 20.0);
  GiveLife(32279, 20.0);
  GiveLife(90, 30.0);
  OBJECT& monster = world::GetCharacter(3)->Object;
  monster.Live = 1;
  const double ms = 1000.0 / 144.0;
  int leastFree = kMaxEffects;
  for (int frame = 0; frame < 5 * 144; ++frame) {
    while (Live(511) < 2) ASSERT_NE(Make(511, frame % 3, &monster), nullptr);
    while (Live(518) < 2) ASSERT_NE(Make(518, 0), nullptr);
    Updates(1, ms);
    leastFree = std::min(leastFree, FreeSlots());
    if (frame % 36 == 0) {
      ASSERT_NE(Make(90, 0, &HeroObject()), nullptr) << "a hero effect at frame " << frame;
    }
  }
  EXPECT_GT(leastFree, 0);
  EXPECT_LT(Live(445), 2 * 21) << "one ring per arrow per tick";
}

TEST_F(BowShieldEffectsTest, TheShieldCrashLightFollowsItsLife) {
  OBJECT& monster = world::GetCharacter(3)->Object;
  monster.Live = 1;
  OBJECT* crash = Make(511, 1, &monster);
  ASSERT_NE(crash, nullptr);
  const struct {
    int frames;
    double lifeAtStep;
  } cases[] = {{8, 17.0}, {8, 9.0}, {4, 5.0}, {3, 2.0}};
  for (const auto& c : cases) {
    Updates(c.frames);
    const double l = c.lifeAtStep;
    const double k = l < 8.0 ? l / 8.0 : 1.0 - (l - 24.0) / 16.0;
    EXPECT_NEAR(crash->Light[2], 1.0 * k, 1e-3) << "life " << l;
    EXPECT_NEAR(crash->Light[0], 0.5 * k, 1e-3) << "life " << l;
  }
  EXPECT_NEAR(1.0 - (8.0 - 24.0) / 16.0, 2.0, 1e-9) << "twice as bright at life 8";
}

TEST_F(BowShieldEffectsTest, TheAutoloadGlowGoesBlackNotNegative) {
  OBJECT& archer = Archer(4, 48);
  OBJECT* glow = Make(510, 1, &archer);
  ASSERT_NE(glow, nullptr);
  Updates(30);
  ASSERT_NE(glow->Live, 0);
  for (float c : glow->Light) EXPECT_EQ(c, 0.0f);
  // The common tail then moves it by its stored colour, a unit or two.
  EXPECT_NEAR(glow->Position[2], 150.0f + 10.0f, 2.0f) << "on bone 47";
}

TEST_F(BowShieldEffectsTest, BoneAurasEndWithoutTheArchersBoneAndRunWithIt) {
  const struct {
    int type;
    int subType;
    int bones;
    bool runs;
  } cases[] = {{510, 1, 47, false}, {510, 1, 48, true}, {513, 0, 29, false}, {513, 1, 30, true},
               {517, 0, 29, true},  {517, 0, 30, true}};
  for (const auto& c : cases) {
    OBJECT& archer = Archer(4, c.bones);
    OBJECT* e = Make(c.type, c.subType, &archer);
    ASSERT_NE(e, nullptr);
    const float before[3] = {e->Position[0], e->Position[1], e->Position[2]};
    Updates(1);
    EXPECT_EQ(e->Live != 0, c.runs) << c.type << "/" << c.subType << " on " << c.bones << " bones";
    // Within the unit or two the common tail moves it by its stored colour.
    if (c.type == 517 && c.bones == 29) {
      EXPECT_NEAR(e->Position[2], before[2], 2.0f) << "stays where it was";
    }
    if (c.type == 517 && c.bones == 30) {
      EXPECT_NEAR(e->Position[2], 150.0f, 2.0f) << "on bone 29";
    }
    ClearEffects();
  }
}

TEST_F(BowShieldEffectsTest, TheInfinityArrowBringsItsCompanions) {
  OBJECT& archer = Archer(4, 30);
  ASSERT_NE(Make(513, 0, &archer), nullptr);
  for (int type : {514, 515, 516, 517}) EXPECT_EQ(Live(type), 1) << type;
  EXPECT_EQ(Live(513), 2);
}

TEST_F(BowShieldEffectsTest, TheBladeVolleyTurnsANewWayEachTimeAndFiresOnlyALearntSkill) {
  OBJECT& archer = Archer(4, 48);
  CHARACTER& shooter = *world::GetCharacter(4);
  shooter.Weapon[0].Type = 3352;  // a bow that shoots type 384
  archer.Angle[2] = 90.0f;
  std::map<int, int> created;
  SetSpawnInspector([&](int kind, int type, int, const float*) {
    if (kind == 2) ++created[type];
  });
  for (bool learnt : {false, true}) {
    created.clear();
    attribute_.skills[0] = 1;
    attribute_.skills[9] = learnt ? 61 : 0;
    OBJECT* blade = Make(520, 1, &archer, nullptr, 4, 61);
    ASSERT_NE(blade, nullptr);
    int last = -1;
    for (int i = 0; i < 14 && blade->Live != 0; ++i) {
      Updates(1);
      if (blade->LastChoice != last && last >= 0) {
        EXPECT_NE(blade->LastChoice, last);
      }
      last = blade->LastChoice;
      EXPECT_FLOAT_EQ(archer.Angle[2], 90.0f) << "the archer's heading comes back";
    }
    EXPECT_GE(last, 0) << "it fired volleys";
    if (learnt)
      EXPECT_GT(created[384], 0);
    else
      EXPECT_EQ(created[384], 0) << "no arrow for a skill the hero has not learnt";
    ClearEffects();
  }
  SetSpawnInspector(nullptr);
}

TEST_F(BowShieldEffectsTest, TheWaterRingFlipsItsPulseOnceASecondOfTheWallClock) {
  const float light[3] = {0.5f, 0.5f, 0.5f};
  OBJECT* ring = Make(521, 0, nullptr, light);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->Position[2], 0.0f);
  // A second of frames at 144 a second: one flip, to growing.
  for (int i = 0; i < 150; ++i) Updates(1, 1000.0 / 144.0);
  EXPECT_EQ(ring->Phase, 1);
  const float grown = ring->Scale;
  for (int i = 0; i < 20; ++i) Updates(1, 1000.0 / 144.0);
  EXPECT_GE(ring->Scale, grown);
  EXPECT_LE(ring->Scale, 1.2f);
  for (int i = 0; i < 130; ++i) Updates(1, 1000.0 / 144.0);
  EXPECT_EQ(ring->Phase, 0) << "the second flip";
}

TEST_F(BowShieldEffectsTest, TheWaterRingsClockSurvivesTheCountWrapping) {
  // Half a second before the 32-bit count wraps.
  clock_.Advance(4294967296.0 - 500.0 - static_cast<double>(client::GetClientTickCount()));
  Frame(1.0);
  ASSERT_GT(client::GetClientTickCount(), 4294967296.0 - 600.0);
  OBJECT* ring = Make(521, 0);
  ASSERT_NE(ring, nullptr);
  for (int i = 0; i < 20; ++i) Updates(1, 40.0);  // 800 ms, across the wrap
  EXPECT_EQ(ring->Phase, 0);
  for (int i = 0; i < 10; ++i) Updates(1, 40.0);
  EXPECT_EQ(ring->Phase, 1);
}

}  // namespace bow_shield_effects_test
}  // namespace qx::world::effects
