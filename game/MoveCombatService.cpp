#include "game/MoveCombatService.h"

#include "app/InputState.h"
#include "game/HeroControl.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "world/character/SummonSystem.h"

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

}  // namespace qx::game
