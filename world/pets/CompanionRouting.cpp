/*
 * Decides which of two systems handles an equipped item's companion, the pet process or the
 * registered follower manager, and passes on the spawn or removal. Creation picks one system, with
 * the pet table asked first, while deletion clears the item from both if both know it. A false
 * result means that the character is null or that neither system knows the item.
 */
#include "world/pets/CompanionRouting.h"

#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterRecords.h"
#include "world/pets/PetProcess.h"

namespace qx::world {

namespace {

// Stands in while no manager is registered: its methods do nothing and return false, so callers
// needn't test for null.
IFollowerManager g_noFollowers;
IFollowerManager* g_followers = &g_noFollowers;

constexpr int kFenrir = 6693;

bool IsClassicCompanion(int type) { return (type >= 6656 && type <= 6660) || type == kFenrir; }

}  // namespace

IFollowerManager& FollowerManager() { return *g_followers; }
void SetFollowerManager(IFollowerManager* manager) { g_followers = manager != nullptr ? manager : &g_noFollowers; }

int ClassicFollowerModel(int itemType, int subKind) {
  switch (itemType) {
    case 6656: return 7960;
    case 6658: return 351;
    case 6659: return 441;
    case 6660: return 344;
    // Subkinds 1, 2 and 4 have models of their own; any other value, such as 0 or 3, gives 503.
    case kFenrir: return subKind == 1 ? 502 : subKind == 2 ? 504 : subKind == 4 ? 505 : 503;
    default: return 0;
  }
}

bool CreateCharacterPet(int itemType, int model, int subKind, CHARACTER* character, int slot) {
  if (character == nullptr) return false;
  PetProcess* pets = GetPetProcess();
  // The angel NPC loses its companions whatever the item is, and the call still counts as handled.
  if (IsAngelPlayerNpc(*character)) {
    FollowerManager().RemoveOwner(character->Object, -1);
    if (pets != nullptr) pets->DeletePet(character, -1, true, -1);
    return true;
  }
  if (pets != nullptr && pets->IsPetType(itemType)) {
    pets->CreatePet(itemType, model, character->Object.Position, character, 0, slot);
    return true;
  }
  IFollowerManager& followers = FollowerManager();
  if (!followers.IsFollowerItemType(itemType) && !IsClassicCompanion(itemType)) return false;
  // Item 6657 passes the classic test but has no model here, so it gets 0 and goes on to the table
  // spawn below.
  if (const int follower = ClassicFollowerModel(itemType, subKind); follower != 0) {
    followers.SpawnForOwner(follower, character->Object.Position, character->Object, 0, slot);
    return true;
  }
  followers.SpawnForItemType(itemType, character->Object.Position, character->Object, slot);
  return true;
}

bool DeleteCharacterPet(int itemType, CHARACTER* character, int slot, bool stopAfterFirst) {
  if (character == nullptr) return false;
  if (slot == -2) slot = -1;
  PetProcess* pets = GetPetProcess();
  const bool petType = pets != nullptr && pets->IsPetType(itemType);
  IFollowerManager& followers = FollowerManager();
  if (!followers.IsFollowerItemType(itemType) && !IsClassicCompanion(itemType)) {
    if (!petType) return false;
    pets->DeletePet(character, itemType, stopAfterFirst, slot);
    return true;
  }
  followers.RemoveOwner(character->Object, slot);
  if (petType) pets->DeletePet(character, itemType, stopAfterFirst, slot);
  return true;
}

}  // namespace qx::world
