// Mounts and the crow companion used from the bag: the game server puts such
// an item in use and reports the bag positions of the mount and crow in use;
// the hero rides the mount unless dismounted (Ctrl+Z asks the server to
// toggle), other characters' mounts and crows arrive in their own answers,
// and items in use are not moved. The companions go through the world's
// companion routing; the summon effect plays where a mount appears.
#pragma once

#include <cstdint>
#include <string>

#include "ui/inventory/InventoryActionHooks.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::game {

inline constexpr int kCrowItemType = 6661;
inline constexpr int kCrowPartModel = 7965;
inline constexpr uint32_t kToggleRideGapMs = 1500;
inline constexpr const char* kNoMountInUseText =
    "Nenhuma montaria em uso. Ative uma com o clique direito no invent\xC3\xA1rio.";
inline constexpr const char* kItemInUseText = ui::kItemInUseNotice;

bool IsMountItemType(int type);
bool IsCrowItemType(int type);
bool IsMountOrCrowItemType(int type);

// What the mount state reaches around it; tests record it.
class IMountNeighbours {
 public:
  virtual ~IMountNeighbours() = default;
  // The bag item at an inventory position above 21 (the grid of position - 22).
  virtual const assets::ITEM* GetInventoryItemAtPosition(int position);
  // The hero's equipment item in a slot (1 the left hand, 8 the pet slot); null when empty.
  virtual const assets::ITEM* EquipmentItem(int slot);
  virtual world::CHARACTER* Hero();
  // A character other than the hero by its key; null when none.
  virtual world::CHARACTER* FindOther(int key);
  virtual bool RazozUdezovWorld();
  virtual void ShowNotice(const std::string& text, bool error);
  virtual void SendToggleRide();
  // The hero's parts follow the equipment (and the mount and crow in use).
  virtual void ApplyHeroEquipment(world::CHARACTER& hero);
  virtual void CreateCompanion(int itemType, int excellent, world::CHARACTER& character, int slot);
  virtual void DeleteCompanion(int itemType, world::CHARACTER& character);
  // Every companion of a companion slot.
  virtual void RemoveCompanionSlot(world::CHARACTER& character, int slot);
  virtual bool HasCrow(world::CHARACTER& character);
  virtual void CreateCrow(world::CHARACTER& character);
  virtual void RemoveCrow(world::CHARACTER& character);
  virtual void SummonMountEffect(world::OBJECT& object);
};

class MountAndCrow {
 public:
  explicit MountAndCrow(IMountNeighbours& neighbours) : n_(neighbours) {}

  // 0xF3/0xCC: the hero's mount and crow positions, the result code and the dismount flag.
  void ReceiveMountState(const uint8_t* packet, int size);
  // 0xF3/0xCA and 0xF3/0xCB: another character's mount and crow.
  void ReceiveOtherMount(const uint8_t* packet, int size);
  void ReceiveOtherCrow(const uint8_t* packet, int size);
  // The character list arrived: nothing is in use (ResetMountState).
  void Reset();

  const assets::ITEM* GetMountItemInUse();
  int GetMountPositionInUse() const { return mountPosition_; }
  // None while dismounted.
  const assets::ITEM* GetActiveMountItem();
  const assets::ITEM* GetCrowItemInUse();
  int GetCrowPositionInUse() const { return crowPosition_; }
  bool IsItemInUse(const assets::ITEM* item);
  bool Dismounted() const { return dismounted_; }
  int ShownMountModel() const { return shownModel_; }

  // Ctrl+Z: at most one request per 1500 ms, none without a mount in use.
  void RequestToggleRide();
  // Every frame: the hero shows the mount and crow in use.
  void SyncHeroMount();

 private:
  void ApplyHeroMount(int previousModel);
  void ReapplyEquipment(world::CHARACTER& hero);

  IMountNeighbours& n_;
  int mountPosition_ = -1, crowPosition_ = -1;
  bool dismounted_ = false;
  int shownModel_ = -1;
  bool toggled_ = false;
  uint32_t toggleMs_ = 0;
};

// The client's one state over the client's neighbours.
MountAndCrow& GetMountAndCrow();

// The character code's neighbours (the action requests, the riding and crow
// items) and the durability window's mount step; replaces the plain
// action-request neighbours.
void RegisterMountAndCrow();

}  // namespace qx::game
