// What the item answers ask of systems beside the windows: the companions
// hanging on the hero's equipment (followers, dark spirit, pets, the
// tooltip's item), the hero's attack speed and stat snapshot, item names,
// the main window title and move list, the hunting log, the deferred trade
// exit, the common message box, and the pets, spirits, event-world dress
// and part refresh of characters whose equipment changes. Until those
// systems register theirs, the null service does the least.
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {
class CHARACTER;
}

namespace qx::network {

class IItemAnswerServices {
 public:
  virtual ~IItemAnswerServices() = default;

  // ---- The hero's inventory ----
  // Followers bound to the hero in every owner slot, the dark spirit, every
  // pet of the hero and the tooltip's remembered item are let go.
  virtual void ReleaseHeroEquipmentCompanions() {}
  // After a new inventory: the hero's attack speed and the stat snapshot.
  virtual void SetHeroAttackSpeed() {}
  virtual void CaptureHeroStatSnapshot() {}
  // The display name of an item type and level.
  virtual std::string ItemDisplayName(int /*type*/, int /*level*/);
  // After the money changed.
  virtual void RefreshMainWindowTitle() {}
  virtual void UpdateMoveAvailability() {}
  virtual void AddHuntingZen(uint64_t /*amount*/) {}
  // Runs the trade exit answer that waited for the move answer (4 bytes):
  // the trade ends with its byte 3.
  virtual void ReplayTradeExit(const uint8_t* deferred);

  // ---- Item effects ----
  // A common message box with the text.
  virtual void ShowCommonMessage(const std::string& text);

  // ---- Equipment of characters in view ----
  virtual void ReleaseCharacterPetSlot(world::CHARACTER& /*character*/, int /*slot*/) {}
  virtual void DeleteCharacterPet(world::CHARACTER& /*character*/, int /*petType*/, int /*slot*/) {}
  virtual void CreateCharacterPet(int /*itemType*/, int /*model*/, int /*option*/, world::CHARACTER& /*character*/,
                                  int /*slot*/) {}
  virtual void RemoveDarkSpirit(world::CHARACTER& /*character*/) {}
  virtual void RefreshDarkSpirit(world::CHARACTER& /*character*/) {}
  virtual void RefreshSummonEffects(world::CHARACTER& /*character*/) {}
  virtual void ApplyEventWorldEquipment(world::CHARACTER& /*character*/) {}
  virtual void RefreshCharacterParts(world::CHARACTER& /*character*/) {}
};

IItemAnswerServices& ItemAnswerServices();
// Null puts the null service back.
void SetItemAnswerServices(IItemAnswerServices* services);
// True while a service other than the null one is registered.
bool ItemAnswerServicesRegistered();

}  // namespace qx::network
