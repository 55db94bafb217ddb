// What the item requests and answers ask of the windows that show or move the
// hero's items: the item held on the cursor, the inventory window with its
// equipment and grids, the own personal shop, trade, vault, mix, mix
// expansion and lucky-item windows, and the personal-shop price lists. The
// windows register their implementation when they exist; until then the
// slot answers a null one (nothing held, nothing found, every window shut).
#pragma once

#include <cstdint>

namespace qx::assets {
struct ITEM;
}

namespace qx::network {

// Where the item on the cursor was picked up.
enum class PickedItemOrigin { kNone, kInventoryGrid, kOwnShopGrid, kOtherWindow };

struct PickedItemInfo {
  assets::ITEM* item = nullptr;  // null: nothing on the cursor
  PickedItemOrigin origin = PickedItemOrigin::kNone;
  int sourceCell = -1;  // linear cell of the grid it came from
  int sourceGrid = 0;   // 0 the main grid, 1..4 the extension grids
};

// The inventory index of a cell of grid n: the cell itself on the main grid,
// cell + 32 × n + 32 on extension grid n (1..4).
int ToInventoryPos(int cell, int grid);

class IInventoryWindows {
 public:
  virtual ~IInventoryWindows() = default;

  // ---- The cursor item ----
  virtual PickedItemInfo PickedItem() { return {}; }
  // Deletes the item on the cursor.
  virtual void DeletePickedItem() {}
  // Puts a dragged item back where it came from.
  virtual void ReturnPickedItem() {}

  // ---- The inventory window ----
  // The item at an inventory index (0..63 main grid, 64..191 extension grids); null when none.
  virtual assets::ITEM* FindItem(int /*inventoryIndex*/) { return nullptr; }
  virtual void InsertItem(int /*inventoryIndex*/, const uint8_t* /*itemBytes*/) {}
  virtual void DeleteItem(int /*inventoryIndex*/) {}
  // Equips at an equipment position (0..21, 246..253); flag 1 for a moved item.
  virtual void EquipItem(int /*position*/, const uint8_t* /*itemBytes*/, int /*flag*/) {}
  virtual void UnequipItem(int /*position*/) {}
  virtual void UnequipAllItems() {}
  virtual void ClearInventoryGrids() {}
  // The source item the inventory kept for a pending move is removed (accepted) or forgotten (refused).
  virtual void CommitInventoryMove() {}
  virtual void CancelInventoryMove() {}
  // The stack-splitting mode and its answer flag.
  virtual bool IsSplittingStack() { return false; }
  virtual void SetSplitAnswered() {}
  // The inventory index of the grid cell that holds this very record; -1 when no grid holds it.
  virtual int InventoryIndexOf(const assets::ITEM* /*item*/) { return -1; }
  // False while the vault or the trade window is open.
  virtual bool CanUseInventoryItem() { return true; }

  // ---- The own personal shop ----
  virtual void ShopInsertItem(int /*cell*/, const uint8_t* /*itemBytes*/) {}
  virtual void ShopDeleteItem(int /*cell*/) {}
  virtual void ShopClearItems() {}
  // The shop's pending source cell; negative when none.
  virtual int ShopPendingSourceCell() { return -1; }
  // 0 none, 1 the own shop, 2 a browsed shop.
  virtual int OpenPersonalShopWindow() { return 0; }
  // Moves the price entry of a shop position of that window's list to
  // another position (to < 0: erased only); false when there was none.
  virtual bool MovePersonalShopPrice(int /*window*/, int /*from*/, int /*to*/) { return false; }

  // ---- Trade, vault, mix, mix expansion, lucky-item window ----
  virtual bool TradeVisible() { return false; }
  // True when the trade window kept a source cell for the pending move.
  virtual bool TradeHasPendingMove() { return false; }
  virtual void TradeCommitPendingMove() {}
  virtual void TradeCancelPendingMove() {}
  virtual void TradeOnMoveResult(int /*target*/, const uint8_t* /*itemBytes*/) {}
  virtual void StorageCommitPendingMove() {}
  virtual void StorageCancelPendingMove() {}
  virtual void StorageOnMoveResult(int /*target*/, const uint8_t* /*itemBytes*/) {}
  virtual void MixInsertItem(int /*cell*/, const uint8_t* /*itemBytes*/) {}
  virtual void MixExpansionCommitPendingMove() {}
  virtual void MixExpansionCancelPendingMove() {}
  virtual void MixExpansionPlaceItem(int /*target*/, const uint8_t* /*itemBytes*/) {}
  virtual void LuckyItemResult(int /*success*/, int /*target*/, const uint8_t* /*itemBytes*/) {}

  // ---- Messages of the item requests ----
  // The "cannot use an item now" line (text 474) in the chat log.
  virtual void ReportItemUseRefused() {}
};

IInventoryWindows& InventoryWindows();
// Registers the windows (not owned); null puts the null windows back.
void SetInventoryWindows(IInventoryWindows* windows);

}  // namespace qx::network
