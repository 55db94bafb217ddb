/*
 * Passes each item-answer callback on to the world, UI or client code that does the work, and
 * holds no state of its own. The methods that take a character work on that one, while the hero's
 * own go through the global hero and do nothing when there is none. Followers, the dark spirit and
 * table pets live in separate systems, so a full release has to ask each of them.
 */
#include "game/ItemAnswerService.h"

#include <algorithm>
#include <cstdint>

#include "app/ClientWindowContext.h"
#include "net/answers/WorldEntryGuard.h"
#include "ui/hud/InstantHuntingLog.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "world/CharacterLookup.h"
#include "world/HeroStatSnapshot.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/SummonSystem.h"
#include "world/maps/special/RazozUdezovModule.h"
#include "world/pets/CompanionRouting.h"
#include "world/pets/DarkSpirit.h"
#include "world/pets/PetProcess.h"

namespace qx::game {

void ItemAnswerService::SetHeroAttackSpeed() {
  if (world::CHARACTER* hero = network::EnteredHero()) world::SetCharacterAttackSpeed(*hero);
}

void ItemAnswerService::RefreshMainWindowTitle() { client::RefreshMainWindowTitle(); }

void ItemAnswerService::UpdateMoveAvailability() { ui::UpdateMoveWindowAvailability(); }

void ItemAnswerService::CaptureHeroStatSnapshot() { world::CaptureHeroStatSnapshot(); }

void ItemAnswerService::ApplyEventWorldEquipment(world::CHARACTER& character) { world::ApplyChaosCastleLook(&character); }

void ItemAnswerService::RefreshCharacterParts(world::CHARACTER& character) { world::UpdatePlayerLook(character); }

void ItemAnswerService::ReleaseHeroEquipmentCompanions() {
  if (world::Hero == nullptr) return;
  world::FollowerManager().RemoveOwner(world::Hero->Object, -1);
  world::RemoveDarkSpirit(*world::Hero);
  // The pet process can be absent. It is asked last, so followers and the dark spirit are gone
  // either way.
  if (world::PetProcess* pets = world::GetPetProcess()) pets->DeletePet(world::Hero, -1, false, -1);
}

// Covers one slot only and leaves the dark spirit alone, unlike ReleaseHeroEquipmentCompanions,
// which passes -1 as the slot and removes the spirit too.
void ItemAnswerService::ReleaseCharacterPetSlot(world::CHARACTER& character, int slot) {
  world::FollowerManager().RemoveOwner(character.Object, slot);
  if (world::PetProcess* pets = world::GetPetProcess()) pets->DeletePet(&character, -1, true, slot);
}

void ItemAnswerService::DeleteCharacterPet(world::CHARACTER& character, int petType, int slot) {
  world::DeleteCharacterPet(petType, &character, slot, true);
}

void ItemAnswerService::CreateCharacterPet(int itemType, int model, int option, world::CHARACTER& character, int slot) {
  world::CreateCharacterPet(itemType, model, option, &character, slot);
}

void ItemAnswerService::RemoveDarkSpirit(world::CHARACTER& character) { world::RemoveDarkSpirit(character); }

void ItemAnswerService::RefreshDarkSpirit(world::CHARACTER& character) { world::RefreshDarkSpirit(character); }

void ItemAnswerService::RefreshSummonEffects(world::CHARACTER& character) {
  world::GetSummonSystem().RemoveAllSummonEffects(character);
}

// The money picked up counts in the hunting log (its zen rows are 32-bit).
void ItemAnswerService::AddHuntingZen(uint64_t amount) {
  // Clamped before the cast: 5,000,000,000 is logged as 4,294,967,295, where a bare cast would
  // wrap it to 705,032,704.
  ui::hud::CInstantHuntingLog::GetInstance().AddZen(static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX)));
}

}  // namespace qx::game
