// The item keys of the hot-key router: the cursor item, the space-bar
// pick-up, the NPC shop's waiting request, the inventory and the vault's
// expansion page; the faction of a player the keys act on.
#include "game/camera/CameraHotKeyNeighbours.h"

#include "game/HeroControl.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/vault/StorageExpansion.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

bool CameraHotKeyNeighbours::HoldsPickedItem() { return ui::GetPickedItem() != nullptr; }

void CameraHotKeyNeighbours::PickUpDroppedItem(int index) {
  world::DroppedItem* item = world::GetDroppedItem(index);
  if (world::Hero == nullptr || item == nullptr) return;
  HeroControlState& s = HeroControl();
  world::Hero->ArrivalAction = kPendingPickUp;
  s.PickupItem = index;
  s.PickupByKey = true;
  RunArrivalAction(*world::Hero, item->Object, 1);
  world::Hero->ArrivalAction = kPendingNone;
  s.PickupByKey = false;
}

bool CameraHotKeyNeighbours::NpcShopRequestPending() {
  const ui::CNewUINPCShop* shop = ui::GetNpcShopWindow();
  return shop != nullptr && shop->IsSellPending();
}

bool CameraHotKeyNeighbours::SameGensFamily(const world::CHARACTER& other) {
  return world::Hero != nullptr && other.GensFamily == world::Hero->GensFamily;
}

bool CameraHotKeyNeighbours::HasInventory() { return ui::GetMyInventory() != nullptr; }

bool CameraHotKeyNeighbours::CanOpenJewelInventory() {
  const ui::CNewUIMyInventory* inventory = ui::GetMyInventory();
  return inventory != nullptr && inventory->CanOpenSideWindow();
}

bool CameraHotKeyNeighbours::StorageExpansionAvailable() {
  const ui::CNewUIStorageExpansion* expansion = ui::GetStorageExpansionWindow();
  return expansion != nullptr && expansion->IsAvailable();
}

}  // namespace qx::game
