#include "game/ItemAnswerService.h"

#include <algorithm>
#include <cstdint>

#include "app/ClientWindowContext.h"
#include "net/answers/WorldEntryGuard.h"
#include "ui/hud/InstantHuntingLog.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"

namespace qx::game {

void ItemAnswerService::SetHeroAttackSpeed() {
  if (world::CHARACTER* hero = network::EnteredHero()) world::SetCharacterAttackSpeed(*hero);
}

void ItemAnswerService::RefreshMainWindowTitle() { client::RefreshMainWindowTitle(); }

void ItemAnswerService::RefreshCharacterParts(world::CHARACTER& character) { world::UpdatePlayerLook(character); }

// The money picked up counts in the hunting log (its zen rows are 32-bit).
void ItemAnswerService::AddHuntingZen(uint64_t amount) {
  ui::hud::CInstantHuntingLog::GetInstance().AddZen(static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX)));
}

}  // namespace qx::game
