#include "game/MoveCombatService.h"

#include "app/InputState.h"
#include "game/HeroControl.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "world/CharacterPool.h"
#include "world/pets/DarkSpirit.h"
#include "world/character/SummonSystem.h"
#include "world/items/MonkSystem.h"

namespace qx::game {

void MoveCombatService::ClearSecondMouseButton() {
  client::RightButtonDown = 0;
  client::RightButtonPressed = 0;
  client::RightButtonReleased = 0;
}

void MoveCombatService::CreateSummon(world::CHARACTER& caster, int skill, int x, int y) {
  world::GetSummonSystem().CastByOther(skill, caster, caster.Object, x, y);
}

void MoveCombatService::ResetHeroControlAfterWarp() { game::ResetHeroControlAfterWarp(); }

void MoveCombatService::ReturnPickedItem() { ui::ReturnPickedItem(); }

void MoveCombatService::DropOtherShopTitles() {
  ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveAllButHero(world::Hero != nullptr ? world::Hero->Key : -1);
}

void MoveCombatService::RefreshDarkSpirit(world::CHARACTER& character) { world::RefreshDarkSpirit(character); }

void MoveCombatService::CreateMonkSkillEffect(world::OBJECT& object, int skill) {
  // The hero control puts the hero's target on its object before it asks;
  // the skill answers leave another caster's target on its character, and
  // each answer is a cast of its own.
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    if (c != nullptr && &c->Object == &object && c != world::Hero) {
      object.LinkedTargetIndex = static_cast<uint16_t>(c->TargetIndex);
      world::GetMonkSystem().ClearSkillOnce();
      break;
    }
  }
  world::GetMonkSystem().CreateSkillEffect(object, skill);
}

int MoveCombatService::MonkCastCounter() { return world::GetMonkSystem().GetChargeCount(); }

void MoveCombatService::RaiseMonkCastCounter() { world::GetMonkSystem().TryUseCharge(); }

}  // namespace qx::game
