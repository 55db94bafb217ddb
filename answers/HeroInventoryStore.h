// The smallest working form of the inventory windows until the item windows
// exist: the hero's grid and own-shop items kept by position, equipment
// written into the hero's attribute record, nothing on the cursor, no other
// window open. The boot registers it as the inventory windows.
#pragma once

#include <array>

#include "assets/InventoryItem.h"
#include "net/requests/InventoryWindows.h"

namespace qx::network {

class HeroInventoryStore final : public IInventoryWindows {
 public:
  static constexpr int kGridItems = 192;
  static constexpr int kShopItems = 32;

  assets::ITEM* FindItem(int inventoryIndex) override;
  void InsertItem(int inventoryIndex, const uint8_t* itemBytes) override;
  void DeleteItem(int inventoryIndex) override;
  void EquipItem(int position, const uint8_t* itemBytes, int flag) override;
  void UnequipItem(int position) override;
  void UnequipAllItems() override;
  void ClearInventoryGrids() override;
  void ShopInsertItem(int cell, const uint8_t* itemBytes) override;
  void ShopDeleteItem(int cell) override;
  void ShopClearItems() override;
  int InventoryIndexOf(const assets::ITEM* item) override;
  void ReportItemUseRefused() override;

  // The own-shop item of a cell; null when none.
  const assets::ITEM* ShopItem(int cell) const;
  int GridItemCount() const;

 private:
  struct Slot {
    bool live = false;
    assets::ITEM item;
  };
  std::array<Slot, kGridItems> grid_{};
  std::array<Slot, kShopItems> shop_{};
};

HeroInventoryStore& GetHeroInventoryStore();

}  // namespace qx::network
