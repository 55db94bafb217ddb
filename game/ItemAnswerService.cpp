#include "game/ItemAnswerService.h"

#include <algorithm>
#include <cstdint>

#include "app/ClientWindowContext.h"
#include "net/answers/WorldEntryGuard.h"
#include "ui/hud/InstantHuntingLog.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEquipment.h"
#include "world/pets/PetProcess.h"

namespace qx::game {

void ItemAnswerService::SetHeroAttackSpeed() {
  if (world::CHARACTER* hero = network::EnteredHero()) world::SetCharacterAttackSpeed(*hero);
}

void ItemAnswerService::RefreshMainWindowTitle() { client::RefreshMainWindowTitle(); }

void ItemAnswerService::RefreshCharacterParts(world::CHARACTER& character) { world::UpdatePlayerLook(character); }

void ItemAnswerService::ReleaseHeroEquipmentCompanions() {
  world::PetProcess* pets = world::GetPetProcess();
  if (pets != nullptr && world::Hero != nullptr) pets->DeletePet(world::Hero, -1, false, -1);
}

void ItemAnswerService::ReleaseCharacterPetSlot(world::CHARACTER& character, int slot) {
  if (world::PetProcess* pets = world::GetPetProcess()) pets->DeletePet(&character, -1, true, slot);
}

void ItemAnswerService::DeleteCharacterPet(world::CHARACTER& character, int petType, int slot) {
  world::PetProcess* pets = world::GetPetProcess();
  if (pets != nullptr && pets->IsPetType(petType)) pets->DeletePet(&character, petType, true, slot == -2 ? -1 : slot);
}

void ItemAnswerService::CreateCharacterPet(int itemType, int model, int, world::CHARACTER& character, int slot) {
  world::PetProcess* pets = world::GetPetProcess();
  if (pets == nullptr) return;
  if (world::IsAngelPlayerNpc(character)) {
    pets->DeletePet(&character, -1, true, -1);
    return;
  }
  if (pets->IsPetType(itemType)) pets->CreatePet(itemType, model, character.Object.Position, &character, 0, slot);
}

// The money picked up counts in the hunting log (its zen rows are 32-bit).
void ItemAnswerService::AddHuntingZen(uint64_t amount) {
  ui::hud::CInstantHuntingLog::GetInstance().AddZen(static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX)));
}

}  // namespace qx::game
