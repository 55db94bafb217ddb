// The Monk skill answers' services on the game floor: another player's skill
// effect is aimed at that player's target, the charges are the Monk system's,
// a combo's hits wait in its damage queue until the last one shows them, and
// the paired weapons (with their own trail) are the Monk system's.
#include <gtest/gtest.h>

#include "game/HeroCharacterEffectServices.h"
#include "game/MoveCombatService.h"
#include "game/WorldPopulationService.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterModelIds.h"
#include "world/fx/DamagePoints.h"
#include "world/items/MonkSystem.h"

namespace qx::game {
namespace {

class MonkSkillServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::CGMCharacter::Release();
    world::CGMCharacter::GetInstance();
    world::Hero = world::GetCharacter(0);
    world::Hero->Object.Live = 1;
    world::Hero->Key = 7;
    for (int slot : {3, 5}) {
      world::CHARACTER* c = world::GetCharacter(slot);
      c->Object.Live = 1;
      c->Key = static_cast<uint16_t>(300 + slot);
      c->Object.Position[0] = 100.0f * static_cast<float>(slot);
    }
    world::GetMonkSystem().ClearSkillOnce();
    world::GetMonkSystem().ResetCharges();
    world::GetMonkSystem().ClearDamageQueue();
    world::fx::ClearPoints();
  }
  void TearDown() override {
    world::GetMonkSystem().ClearSkillOnce();
    world::GetMonkSystem().ResetCharges();
    world::fx::ClearPoints();
    world::Hero = nullptr;
    world::CGMCharacter::Release();
  }
  test::RecordingEffectSpawner spawner_;
};

TEST_F(MonkSkillServicesTest, AnotherPlayersLungeMarksThatPlayersTarget) {
  world::CHARACTER& caster = *world::GetCharacter(3);
  caster.TargetIndex = 5;
  caster.Object.LinkedTargetIndex = 0;  // left from something else: the hero
  MoveCombatService().CreateMonkSkillEffect(caster.Object, 260);
  ASSERT_EQ(spawner_.records.size(), 2u);
  EXPECT_EQ(spawner_.records[1].type, 32472);
  EXPECT_FLOAT_EQ(spawner_.records[1].position[0], 500.0f) << "on the caster's own target";
  EXPECT_FLOAT_EQ(caster.Object.Angle[2], 90.0f);

  // Each answer is a cast of its own: a once-only skill shows again.
  MoveCombatService().CreateMonkSkillEffect(caster.Object, 260);
  EXPECT_EQ(spawner_.records.size(), 4u);
}

TEST_F(MonkSkillServicesTest, TheCastCounterIsTheMonkSystemsCharges) {
  MoveCombatService service;
  for (int i = 0; i < 6; ++i) service.RaiseMonkCastCounter();
  EXPECT_EQ(service.MonkCastCounter(), 4);
  EXPECT_EQ(world::GetMonkSystem().GetChargeCount(), 4);
}

TEST_F(MonkSkillServicesTest, AComboShowsItsHitsTogetherOnTheLastOne) {
  WorldPopulationService population;
  world::OBJECT& target = world::GetCharacter(5)->Object;
  population.QueueComboNumber(11, 0, false, false);
  population.QueueComboNumber(12, 0, false, false);
  EXPECT_EQ(world::GetMonkSystem().QueuedDamage().size(), 2u);
  population.QueueComboNumber(13, 0, false, true);
  population.ShowComboNumbers(305, target);
  EXPECT_TRUE(world::GetMonkSystem().QueuedDamage().empty());
  int live = 0;
  for (int i = 0; i < world::fx::kMaxPoints; ++i) live += world::fx::Point(i).Live ? 1 : 0;
  EXPECT_EQ(live, 3);
}

TEST_F(MonkSkillServicesTest, PairedWeaponsAreTheMonkSystemsRegisteredOnes) {
  HeroCharacterEffectServices effects;
  const auto& weapons = world::GetMonkSystem().Weapons();
  ASSERT_FALSE(weapons.empty());
  EXPECT_TRUE(effects.IsPairedItem(weapons.begin()->first));
  EXPECT_FALSE(effects.IsPairedItem(world::MODEL_ITEM)) << "the first sword is no Monk weapon";
}

}  // namespace
}  // namespace qx::game
