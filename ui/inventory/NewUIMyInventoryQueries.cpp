// What the other windows, the hot keys and the hero control ask of the
// carried items: searches from the end of the grids, counts, the item under
// a point, the n-th item, the drop target, and locking the grids.
#include <algorithm>

#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/TextListBox.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

namespace {

// Answers questions about the carried items by walking the active grids in order, from grid 0 up
// to activeGrids_. Searches work on cells within one grid and turn the result into an inventory
// position with ToInventoryPos, with -1 for nothing found. GetDropTargetPos is the exception: it
// returns a bare cell and leaves the grid's number in dropTargetGrid_, so the two have to be read
// together. Nothing is cached, so each call sees the items as they are.
constexpr int kLockAllGrids = 5;
constexpr int kManaPotionsLargestFirst[] = {7174, 7173, 7172};

int LevelOfItem(const assets::ITEM& item) { return item.ItemLevel(); }

// Column by column from the rightmost, each from the bottom row up; the
// answer is the top-left cell of the first item that matches.
template <typename Match>
int ReverseSearch(const CNewUIInventoryCtrl& grid, Match match) {
  const int columns = grid.GetNumberOfColumn(), rows = grid.GetNumberOfRow();
  for (int column = columns - 1; column >= 0; --column)
    for (int row = rows - 1; row >= 0; --row) {
      const assets::ITEM* item = grid.FindItem(column, row);
      // The cell that was hit may be any part of a larger item, so the answer is built from the
      // item's own corner. In a grid of 8 columns, a 2 by 2 item at X 6, Y 4 is met at column 7,
      // row 5, and gives 4 * 8 + 6 = 38.
      if (item != nullptr && match(*item)) return item->Y * columns + item->X;
    }
  return -1;
}

}  // namespace

// Only the search inside a grid runs backwards; the grids themselves are tried from 0 up. A match
// in the main grid therefore wins over one in an extension.
template <typename Match>
int CNewUIMyInventory::ReverseSearchAllGrids(Match match) const {
  for (int n = 0; n < activeGrids_; ++n) {
    const int cell = ReverseSearch(*grids_[static_cast<size_t>(n)], match);
    if (cell >= 0) return ToInventoryPos(cell, n);
  }
  return -1;
}

// A negative level matches every level.
int CNewUIMyInventory::FindItemPosFromEnd(int type, int level) const {
  return ReverseSearchAllGrids(
      [&](const assets::ITEM& item) { return item.Type == type && (level < 0 || LevelOfItem(item) == level); });
}

// The type outranks the place: a 7174 in the last grid is chosen before a 7172 in the first. Each
// type costs a full search until one is found.
int CNewUIMyInventory::FindManaPotionPos() const {
  for (int type : kManaPotionsLargestFirst) {
    const int position = FindItemPosFromEnd(type, -1);
    if (position >= 0) return position;
  }
  return -1;
}

// Unlike FindItemPosFromEnd, this leaves the search order inside a grid to the grid's own
// FindItemPos.
int CNewUIMyInventory::FindItemPos(int type, int level) const {
  for (int n = 0; n < activeGrids_; ++n) {
    const int cell = grids_[static_cast<size_t>(n)]->FindItemPos(type, level);
    if (cell >= 0) return ToInventoryPos(cell, n);
  }
  return -1;
}

// Looks at active grids only, so a grid that IsOwnGrid accepts can still give -1 here.
int CNewUIMyInventory::GetInventoryCtrlIndex(const CNewUIInventoryCtrl* grid) const {
  for (int n = 0; n < activeGrids_; ++n)
    if (grid != nullptr && grids_[static_cast<size_t>(n)].get() == grid) return n;
  return -1;
}

bool CNewUIMyInventory::IsOwnGrid(const CNewUIInventoryCtrl* grid) const {
  // Covers all grids, active or not. The null test comes first because a null pointer would
  // otherwise equal an empty entry of grids_.
  return grid != nullptr && std::any_of(grids_.begin(), grids_.end(), [grid](const auto& own) { return own.get() == grid; });
}

int CNewUIMyInventory::FindItemPosByKindFromEnd(int kind, int level) const {
  world::CGMItemMng& attributes = world::CGMItemMng::GetInstance();
  return ReverseSearchAllGrids([&](const assets::ITEM& item) {
    return attributes.GetItemAttribute(item.Type).Kind == kind && (level < 0 || LevelOfItem(item) == level);
  });
}

// Counts the area taken, not the items: three items of 1 by 2 cells give 6.
int CNewUIMyInventory::CountCellsOfType(int type) const {
  int cells = 0;
  for (int n = 0; n < activeGrids_; ++n) {
    const CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    for (int i = 0; i < grid.GetNumberOfItems(); ++i) {
      const assets::ITEM* item = grid.GetItem(i);
      if (item != nullptr && item->Type == type)
        cells += CNewUIInventoryCtrl::CellWidthOf(*item) * CNewUIInventoryCtrl::CellHeightOf(*item);
    }
  }
  return cells;
}

int CNewUIMyInventory::CountItems(int type, int level) const {
  int count = 0;
  for (int n = 0; n < activeGrids_; ++n) {
    const CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    for (int i = 0; i < grid.GetNumberOfItems(); ++i) {
      const assets::ITEM* item = grid.GetItem(i);
      if (item == nullptr || item->Type != type || (level >= 0 && LevelOfItem(*item) != level)) continue;
      // Durability serves as the stack size, and 0 still counts as one item. Matching items with
      // 3, 5 and 0 give 9.
      count += item->Durability != 0 ? item->Durability : 1;
    }
  }
  return count;
}

bool CNewUIMyInventory::HasItemOfType(int type, bool includeCursor) const {
  // An item held on the cursor is looked up separately, through the picked item.
  if (includeCursor) {
    const CNewUIPickedItem* picked = GetPickedItem();
    if (picked != nullptr && picked->GetItem() != nullptr && picked->GetItem()->Type == type) return true;
  }
  for (int n = 0; n < activeGrids_; ++n) {
    const CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    for (int i = 0; i < grid.GetNumberOfItems(); ++i) {
      const assets::ITEM* item = grid.GetItem(i);
      if (item != nullptr && item->Type == type) return true;
    }
  }
  return false;
}

assets::ITEM* CNewUIMyInventory::FindItemByKey(uint32_t key) const {
  for (int n = 0; n < activeGrids_; ++n)
    if (assets::ITEM* item = grids_[static_cast<size_t>(n)]->FindItemByKey(key)) return item;
  return nullptr;
}

assets::ITEM* CNewUIMyInventory::GetItemAtPoint(float x, float y, int* grid) const {
  for (int n = 0; n < activeGrids_; ++n) {
    // Written before each grid is searched, so after a miss it holds the last grid tried. Callers
    // have to test the returned item before using the number.
    if (grid != nullptr) *grid = n;
    if (assets::ITEM* item = grids_[static_cast<size_t>(n)]->FindItemAtPoint(x, y)) return item;
  }
  return nullptr;
}

int CNewUIMyInventory::WirePositionUnderMouse() const {
  int grid = 0;
  if (const assets::ITEM* item = GetItemAtPoint(client::PointerX, client::PointerY, &grid)) {
    const int position = CellToInventoryPos(item->X, item->Y, grid) + kWirePositionOffset;
    // The position has to fit in one byte; anything above 255 is reported as -1 rather than cut
    // off.
    return position >= kWirePositionOffset && position <= 255 ? position : -1;
  }
  // Worn items are considered only when no grid item is under the mouse, and only on page 0. Their
  // slot number is returned without the offset that grid positions get, and an empty slot, with a
  // negative type, gives -1.
  const assets::ITEM* worn = page_ == 0 ? SlotRecord(hoveredSlot_, page_) : nullptr;
  return worn != nullptr && worn->Type >= 0 ? hoveredSlot_ : -1;
}

int CNewUIMyInventory::GetNumberOfItems() const {
  int items = 0;
  for (int n = 0; n < activeGrids_; ++n) items += grids_[static_cast<size_t>(n)]->GetNumberOfItems();
  return items;
}

// Numbers the items through all active grids in sequence. With 3 items in grid 0 and 5 in grid 1,
// index 4 becomes 1 after the first grid and gives the second item of grid 1; index 8 gives null.
assets::ITEM* CNewUIMyInventory::GetItemByIndex(int index) const {
  if (index < 0) return nullptr;
  for (int n = 0; n < activeGrids_; ++n) {
    const CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    if (index < grid.GetNumberOfItems()) return grid.GetItem(index);
    index -= grid.GetNumberOfItems();
  }
  return nullptr;
}

int CNewUIMyInventory::GetDropTargetPos(const assets::ITEM* cursorItem) {
  // Reset before anything else, so a failed search never leaves the grid of an earlier one behind.
  dropTargetGrid_ = -1;
  if (cursorItem == nullptr) return -1;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  for (int n = 0; n < activeGrids_; ++n) {
    const CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    // The lock rules out extension grids only; grid 0 is tried even when locked.
    if (n > 0 && grid.IsLocked()) continue;
    const int cell = grid.GetCellAtPoint(mx, my);
    if (cell < 0) continue;
    const int columns = grid.GetNumberOfColumn();
    // The cell is split back into column and row: 38 in 8 columns is column 6, row 4. If the item
    // does not fit there, the remaining grids are still tried.
    if (!grid.CanPlaceAt(cell % columns, cell / columns, *cursorItem)) continue;
    dropTargetGrid_ = n;
    return cell;
  }
  return -1;
}

// An index of 5 means all active grids; any other value locks the one grid with that number, or
// none if it is not active. UnlockInventory reads the index the same way.
void CNewUIMyInventory::LockInventory(int index) {
  for (int n = 0; n < activeGrids_; ++n)
    if (index == kLockAllGrids || index == n) grids_[static_cast<size_t>(n)]->LockInventory();
}

void CNewUIMyInventory::UnlockInventory(int index) {
  for (int n = 0; n < activeGrids_; ++n)
    if (index == kLockAllGrids || index == n) grids_[static_cast<size_t>(n)]->UnlockInventory();
}

}  // namespace qx::ui
