// The elemental hits at 25 and 100 frames a second, with fake characters and
// buffs: a landing meteor strike (fire 347 subtype 4) makes the characters
// within 200 reel by the action their kind takes, never the hero, and over
// gap cells falls to -200 without shaking or throwing anyone; the ice block
// holds while its owner keeps the frozen buff and fades once it is gone; the
// falling fire of the meteor spell bursts into stones on the ground.
#include "world/effects/ElementalHitEffects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/RecordingSounds.h"
#include "tests/world/effects/ClassicEffectTestSupport.h"
#include "world/character/CharacterModelIds.h"
#include "world/effects/DebrisFragments.h"

namespace qx::world::effects {
namespace elemental_hit_effects_test {

constexpr int kMonsterModel = 790;

class ElementalHits : public test::ClassicEffectTest {
 protected:
  void SetUp() override {
    test::ClassicEffectTest::SetUp();
    RegisterElementalHitEffects();
    RegisterDebrisFragments();
  }
  // A monster of a model with enough actions to take a reaction.
  CHARACTER& Monster(int slot, const float at[3], float dx) {
    CHARACTER& c = MonsterNear(slot, static_cast<uint16_t>(100 + slot), at, dx);
    c.Object.Type = kMonsterModel;
    c.DieTimer = {0.0, 0.0};
    return c;
  }
  test::ScopedModel monsterModel_{kMonsterModel, 8, 1};
  test::ScopedModel playerModel_{MODEL_PLAYER, 240, 1};
};

TEST_P(ElementalHits, AMeteorStrikeThrowsOnlyTheCharactersWithin200AndNeverTheHero) {
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  OBJECT* fire = Make(347, 4, nullptr, at);
  ASSERT_GT(fire->Position[2], 300.0f) << "it starts high above";
  // Keep it falling straight down onto a known point.
  fire->Direction[1] = 0.0f;
  fire->Angle[1] = 0.0f;
  const float below[3] = {fire->Position[0], fire->Position[1], 0.0f};
  CHARACTER& near = Monster(20, below, 190.0f);
  CHARACTER& far = Monster(21, below, 210.0f);
  CHARACTER& player = Monster(22, below, 50.0f);
  player.Object.Type = MODEL_PLAYER;
  Hero->Object.Type = MODEL_PLAYER;
  Hero->Object.Targetable = 1;
  std::copy(below, below + 3, Hero->Object.Position);
  for (int i = 0; i < 60 * GetParam().framesPerTick && fire->Live; ++i) OneFrame();
  EXPECT_FALSE(fire->Live);
  EXPECT_EQ(near.Object.CurrentAction, 5);
  EXPECT_EQ(far.Object.CurrentAction, 0);
  EXPECT_EQ(player.Object.CurrentAction, 230);
  EXPECT_EQ(Hero->Object.CurrentAction, 0);
  EXPECT_LT(GetCameraShake(), 0.0f);
  EXPECT_EQ(Live(353) + Live(354), 6) << "a stone shower";
}

TEST_P(ElementalHits, AMeteorStrikeOverGapCellsFallsToMinus200AndThrowsNobody) {
  CellBits(0, 0, 256, 256, 0x0008);
  const float at[3] = {5050.0f, 5050.0f, 0.0f};
  OBJECT* fire = Make(347, 4, nullptr, at);
  fire->Direction[1] = 0.0f;
  fire->Angle[1] = 0.0f;
  const float below[3] = {fire->Position[0], fire->Position[1], 0.0f};
  CHARACTER& near = Monster(20, below, 10.0f);
  float lowest = fire->Position[2];
  for (int i = 0; i < 60 * GetParam().framesPerTick && fire->Live; ++i) {
    OneFrame();
    if (fire->Live) lowest = fire->Position[2];
  }
  EXPECT_FALSE(fire->Live);
  EXPECT_LT(lowest, 0.0f) << "it went through the ground first";
  EXPECT_EQ(near.Object.CurrentAction, 0);
  EXPECT_FLOAT_EQ(GetCameraShake(), 0.0f);
}

TEST_P(ElementalHits, TheIceBlockHoldsWhileItsOwnerIsFrozenThenFades) {
  OBJECT& owner = GetCharacter(30)->Object;
  owner.Live = 1;
  owner.Type = kMonsterModel;
  owner.Buffs.RegisterBuff(57);
  owner.Position[0] = 4000.0f;
  OBJECT* ice = Make(346, 1, &owner);
  Ticks(40);
  ASSERT_TRUE(ice->Live) << "held while frozen";
  EXPECT_FLOAT_EQ(ice->Position[0], 4000.0f);
  EXPECT_FLOAT_EQ(ice->Alpha, 1.0f);
  owner.Buffs.UnregisterBuff(57);
  Ticks(5);
  EXPECT_TRUE(ice->Live);
  EXPECT_LT(ice->Alpha, 1.0f);
  Ticks(7);
  EXPECT_FALSE(ice->Live) << "it runs out the rest of its life";
  OBJECT* ownerless = Make(346, 2);
  Ticks(1);
  EXPECT_FALSE(ownerless->Live);
}

TEST_P(ElementalHits, TheMeteorSpellsFireFallsAndBurstsIntoStones) {
  OBJECT* fire = Make(347, 0);
  EXPECT_FLOAT_EQ(fire->Position[2], 400.0f);
  int ticks = 0;
  while (fire->Live && ticks < 40) {
    Ticks(1);
    ++ticks;
  }
  EXPECT_FALSE(fire->Live);
  EXPECT_LE(ticks, 10);
  EXPECT_EQ(Live(353) + Live(354), 6);
  EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32095), 1);
}

struct PoisonFireCase {
  int subType;
  int smoke;   // green smoke puffs on landing
  int stones;  // the stone shower of subtype 6 only
};

TEST_P(ElementalHits, APoisonFireLandsWithItsGreenBurstRingAndSound) {
  for (const PoisonFireCase c : {PoisonFireCase{6, 15, 6}, PoisonFireCase{7, 7, 0}, PoisonFireCase{8, 5, 0}}) {
    ClearEffects();
    spawner_.records.clear();
    test::RecordingSounds sounds;
    OBJECT* fire = Make(347, c.subType);
    EXPECT_GE(fire->Position[2], 500.0f);
    for (int i = 0; i < 40 * GetParam().framesPerTick && fire->Live; ++i) OneFrame();
    EXPECT_FALSE(fire->Live) << c.subType;
    EXPECT_EQ(Recorded(test::SpawnRecord::kParticle, 32101, 11), c.smoke) << c.subType;
    EXPECT_EQ(Live(353) + Live(354), c.stones) << c.subType;
    const std::vector<int> ids = sounds.Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 143), 1) << c.subType;
    EXPECT_EQ(Recorded(test::SpawnRecord::kJoint, 32101), c.subType == 7 ? 0 : 1) << "the smoke trail";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ElementalHits, test::kBothRates, test::RateName);

}  // namespace elemental_hit_effects_test
}  // namespace qx::world::effects
