// What the inventory's item actions ask of the floors above the windows and
// of windows not built yet: the ground under the mouse for a drop, the hero
// control's states and the portal manager. The roof registers what exists; an unset hook
// answers as the comment says.
#pragma once

#include "ui/inventory/ItemUseRules.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

struct InventoryActionHooks {
  // The ground point (world units) under the mouse; unset or false: no drop.
  bool (*pickGround)(float point[3]) = nullptr;
  // After a drop request: the hero control forgets its click target and shows cursor state 6.
  void (*afterGroundDrop)() = nullptr;
  // Adds the hero states the use table reads that the window does not know
  // (safe zone, pending teleport, quest state, charm states, event brackets,
  // buffs, the hero control's flags); unset: those stay at their defaults.
  void (*fillUseHero)(ItemUseHero& hero) = nullptr;
  // The NPC shop is busy with its own input (Esc belongs to it); unset: never.
  bool (*npcShopBusy)() = nullptr;
  // The NPC shop is open in its repair mode; unset: never.
  bool (*npcShopRepairMode)() = nullptr;
  // The portal charm's OK: the hero's current place is saved; unset: nothing saved.
  void (*savePortalPlace)() = nullptr;
  // Ctrl and a left press on an item: the item at the wire position
  // (equipment slot 0..21, or bag position + 22) is shown to everybody; unset: nothing.
  void (*announceItem)(int wirePosition) = nullptr;
  // Whether that press's release may not pick the item up; unset: never.
  bool (*pickUpSuppressed)() = nullptr;
  // The item is the mount or crow the server put in use, which stays where
  // it is until the player takes it out of use; unset: none is.
  bool (*itemInUse)(const assets::ITEM* item) = nullptr;
};

// Whether the hook says the item is in use.
bool IsInventoryItemInUse(const assets::ITEM* item);
// The notice of a pick that the item's use refuses.
inline constexpr const char* kItemInUseNotice =
    "Este item est\xC3\xA1 em uso. Clique com o bot\xC3\xA3o direito nele para desativar antes de mover.";

InventoryActionHooks& GetInventoryActionHooks();

}  // namespace qx::ui
