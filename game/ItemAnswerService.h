// What the item answers reach through the item-answer services: the hero's
// attack speed after a new inventory, the main window's title after the
// money changed, item names, the common message box and a changed
// character's head part and scale. What waits for its subsystem keeps the
// null service's least behaviour (docs/seams.md).
#pragma once

#include "answers/ItemAnswerServices.h"

namespace qx::game {

class ItemAnswerService final : public network::IItemAnswerServices {
 public:
  void SetHeroAttackSpeed() override;
  void AddHuntingZen(uint64_t amount) override;
  void RefreshMainWindowTitle() override;
  // The warp list is re-evaluated against the hero's money and level.
  void UpdateMoveAvailability() override;
  void CaptureHeroStatSnapshot() override;
  // The hidden-head part under some helms and the scale by class (in the
  // character scene by its setting), through the character equipment code.
  void RefreshCharacterParts(world::CHARACTER& character) override;
  // The pets of the pet table and the followers of follower items come and
  // go with their items (world/pets/CompanionRouting).
  // Before a new inventory the hero's followers, dark spirit and pets go.
  void ReleaseHeroEquipmentCompanions() override;
  void ReleaseCharacterPetSlot(world::CHARACTER& character, int slot) override;
  void DeleteCharacterPet(world::CHARACTER& character, int petType, int slot) override;
  void CreateCharacterPet(int itemType, int model, int option, world::CHARACTER& character, int slot) override;
  void RemoveDarkSpirit(world::CHARACTER& character) override;
  void RefreshDarkSpirit(world::CHARACTER& character) override;
  // The book's glow and aura go, so the next drawn frame makes them again
  // for what the second hand now holds.
  void RefreshSummonEffects(world::CHARACTER& character) override;
  // The arena's plain look: in the Razoz Udezov worlds and world 190 a
  // changed character loses wings, helper and gear and takes its class's
  // standard weapon.
  void ApplyEventWorldEquipment(world::CHARACTER& character) override;
};

}  // namespace qx::game
