#include "game/ItemAnswerService.h"

#include "app/ClientWindowContext.h"
#include "net/answers/WorldEntryGuard.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"

namespace qx::game {

void ItemAnswerService::SetHeroAttackSpeed() {
  if (world::CHARACTER* hero = network::EnteredHero()) world::SetCharacterAttackSpeed(*hero);
}

void ItemAnswerService::RefreshMainWindowTitle() { client::RefreshMainWindowTitle(); }

void ItemAnswerService::RefreshCharacterParts(world::CHARACTER& character) { world::UpdatePlayerLook(character); }

}  // namespace qx::game
