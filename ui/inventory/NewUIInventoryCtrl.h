// A grid of 20 × 20-unit cells holding item records of the item manager:
// which item covers each cell, placement and searches, the cell tints of
// durability, the frame, the drop preview of the cursor item and the item
// models. The owning window places it, forwards its frame calls and decides
// what a drop means.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/kit/ItemPressArm.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUI3DRenderMng;

struct GridColor {
  float r, g, b, a;
};

class CNewUIInventoryCtrl : public INewUI3DRenderObj {
 public:
  static constexpr int kCellSize = 20;
  static constexpr int kPlainTooltip = 1, kRepairTooltip = 2, kShopBuyTooltip = 3;
  static constexpr int kOwnShopTooltip = 4, kBrowsedShopTooltip = 5;

  CNewUIInventoryCtrl() = default;
  ~CNewUIInventoryCtrl() override;
  CNewUIInventoryCtrl(const CNewUIInventoryCtrl&) = delete;
  CNewUIInventoryCtrl& operator=(const CNewUIInventoryCtrl&) = delete;

  // False when the grid already has cells or the item manager is null; the
  // render manager may be null (no item models are drawn then).
  bool Create(CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, CNewUIObj* owner, int x, int y,
              int columns, int rows);
  void Release();

  void SetPos(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int X() const { return x_; }
  int Y() const { return y_; }
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool IsShown() const { return shown_; }
  void LockInventory() { locked_ = true; }
  void UnlockInventory() { locked_ = false; }
  bool IsLocked() const { return locked_; }
  // No picking; the hovered item then shows the repair-price tooltip (mode 2).
  void SetNoPickingMode(bool flag) {
    noPicking_ = flag;
    toolTipMode_ = flag ? kRepairTooltip : kPlainTooltip;
  }
  // The tooltip of the hovered item: 1 plain, 2 the repair price, 3 the NPC
  // shop's buy view, 4 and 5 the own and another player's personal shop.
  void SetToolTipMode(int mode) { toolTipMode_ = mode; }
  int GetToolTipMode() const { return toolTipMode_; }
  int GetPickState() const { return pickState_; }
  void SetPickState(int state) { pickState_ = state; }

  // ---- Contents ----
  // Creates a record from the bytes at the cell; false outside the grid, for
  // bytes that give no record, or when its cells are not all free.
  bool AddItem(int index, const uint8_t* bytes);
  // Places an existing record with one more reference at (column, row); false when it does not fit.
  bool PlaceItem(assets::ITEM* item, int column, int row);
  void RemoveItem(assets::ITEM* item);
  void RemoveAllItems();
  assets::ITEM* GetItem(int listIndex) const;
  int GetNumberOfItems() const { return static_cast<int>(items_.size()); }
  int GetNumberOfColumn() const { return columns_; }
  int GetNumberOfRow() const { return rows_; }
  uint32_t CellKey(int index) const;

  // ---- Placement ----
  // Every cell of the block lies inside the grid, on the start cell's row
  // span (never wrapped into the next row), and is free.
  bool AreCellsFree(int start, int width, int height) const;
  bool CanPlaceAt(int column, int row, const assets::ITEM& item) const;
  // The first cell in row-major order where the block fits; -1 when none.
  int FindEmptySlotBySize(int width, int height) const;
  int FindEmptySlotForItem(const assets::ITEM& item) const;

  // ---- Searches ----
  assets::ITEM* FindItemAtIndex(int index) const;
  assets::ITEM* FindItem(int column, int row) const { return FindItemAtIndex(row * columns_ + column); }
  assets::ITEM* FindItemByKey(uint32_t key) const;
  assets::ITEM* FindItemAtPoint(float x, float y) const;
  int FindItemPos(int type, int level) const;
  int CountEmptyCells() const;
  int GetCellAtPoint(float x, float y) const;
  bool IsPointInside(float x, float y) const;
  int GetHoverCell() const { return hoverCell_; }

  // ---- Frame ----
  bool Update();
  // False when the grid took the click (an item went onto the cursor).
  bool UpdateMouseEvent();
  void Render(bool drawFrame);
  // Queues the tooltip of the hovered item (not in repair mode, nor while
  // an item other than group 14 hangs on the cursor).
  void RequestHoveredPetStatus() const;
  void QueueHoverTooltip() const;
  void Render3D() override;
  bool IsVisible3D() override;
  // The counts over the items: a pile's size, a jewel bundle's jewels; none
  // over an item whose middle a window in front covers.
  void RenderCountOverlay() const;
  // Where a count of that many digits stands over an item box and its scale.
  struct CountPlacement {
    float x, y, scale;
  };
  static CountPlacement PlaceCount(float left, float top, float width, int digits);

  // The cell tint state of an item: 4 broken, 3 at a fifth or less of its
  // maximum, 2 at three tenths, 1 at a half, else 0 (state 5 is kept).
  static int UpdateItemColorState(assets::ITEM& item);
  static bool IsDurabilityShown(const assets::ITEM& item);
  // Whether the cursor item may be applied to (or merged with) the target.
  bool CanApplyToTarget(const assets::ITEM& picked, const assets::ITEM& target) const;
  // The bless jewel on an upgrade kind up to level 5, the soul jewel up to 8.
  static bool CanApplyBlessOrSoul(const assets::ITEM& jewel, const assets::ITEM& target);
  // Both items are there and the stack rules let them merge.
  static bool CanMergeStacks(const assets::ITEM* item, const assets::ITEM* other);
  // The block the drop preview draws: cells and their colours (tests read it).
  struct PreviewCell {
    int column, row, width, height;
    GridColor color;
  };
  std::vector<PreviewCell> DropPreview(float mouseX, float mouseY) const;
  bool DropOutOfBounds() const { return dropOutOfBounds_; }
  // Set by the inventory window: merging stacks is offered by its grids.
  void SetMergesStacks(bool merges) { mergesStacks_ = merges; }
  // Set by a window that decides drops itself (the NPC shop): every preview cell takes this colour.
  void SetDropTint(float r, float g, float b) {
    dropTint_ = {r, g, b, 0.4f};
    hasDropTint_ = true;
  }

  // The inventory window's grids have HTML document slots of their own (0
  // for its main grid, 1 for the others); -1 borrows a shared one.
  void SetDocumentSlot(int slot) { documentSlot_ = slot; }
  // With HUD look 6: the cell backgrounds as the grid's HTML document; true
  // when the document drew them this frame.
  bool UpdateGridDocument();

  static int CellWidthOf(const assets::ITEM& item);
  static int CellHeightOf(const assets::ITEM& item);

 private:
  void KeyCells(const assets::ITEM& item, uint32_t key);
  // A cell of the wide looks: its own picture, empty or holding the item,
  // and the item's durability tint.
  static void RenderWideLookCell(float x, float y, assets::ITEM* item);
  // The cell under the mouse now; over a free cell (or none) the pick state
  // goes back to idle.
  void TrackHover();

  CNewUI3DRenderMng* renderMng_ = nullptr;
  world::CNewUIItemMng* itemMng_ = nullptr;
  CNewUIObj* owner_ = nullptr;
  std::vector<assets::ITEM*> items_;
  std::vector<uint32_t> cells_;
  int x_ = 0, y_ = 0, columns_ = 0, rows_ = 0;
  int pickState_ = 0;
  int hoverCell_ = -1;
  // The pick-up: the item the left press began over, by its cell and key.
  ItemPressArm pickArm_;
  bool shown_ = true;
  bool locked_ = false;
  bool noPicking_ = false;
  int toolTipMode_ = kPlainTooltip;
  bool mergesStacks_ = false;
  mutable bool dropOutOfBounds_ = true;
  GridColor dropTint_{};
  bool hasDropTint_ = false;
  int documentSlot_ = -1;
};

}  // namespace qx::ui
