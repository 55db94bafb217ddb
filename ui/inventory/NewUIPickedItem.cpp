/*
 * Keeps one cloned item on the cursor during a drag, owned by a function-local static pointer.
 * CreatePickedItem fills that pointer while it is empty; ReturnPickedItem puts the item back in
 * its grid or hands it to the registered equipment callback, then ends in DeletePickedItem, which
 * can also be called directly. The object is registered with the 3D render manager for its whole
 * life, but a flag raised by RenderPickedItem decides when its model is drawn.
 */
#include "ui/inventory/NewUIPickedItem.h"

#include <memory>

#include "assets/InventoryItem.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/TextListBox.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/items/NewUIItemMng.h"

namespace qx::ui {

namespace {

constexpr float kPickedItemDepth = 10.9f;

std::unique_ptr<CNewUIPickedItem>& Picked() {
  static std::unique_ptr<CNewUIPickedItem> picked;
  return picked;
}

std::function<void(int, const assets::ITEM&)>& EquipmentReturn() {
  static std::function<void(int, const assets::ITEM&)> back;
  return back;
}

bool g_drawingPickedItem = false;

}  // namespace

// Takes over the clone, which must not be null because its size is read here; the destructor gives
// it back to itemMng. The source grid is borrowed and has to stay alive while the item hangs.
CNewUIPickedItem::CNewUIPickedItem(world::CNewUIItemMng* itemMng, CNewUI3DRenderMng* renderMng,
                                   CNewUIInventoryCtrl* source, assets::ITEM* clone)
    : itemMng_(itemMng), renderMng_(renderMng), source_(source), item_(clone) {
  width_ = CNewUIInventoryCtrl::CellWidthOf(*clone) * CNewUIInventoryCtrl::kCellSize;
  height_ = CNewUIInventoryCtrl::CellHeightOf(*clone) * CNewUIInventoryCtrl::kCellSize;
  if (renderMng_ != nullptr) renderMng_->Add3DRenderObj(this, kPickedItemDepth);
}

CNewUIPickedItem::~CNewUIPickedItem() {
  if (renderMng_ != nullptr) renderMng_->Delete3DRenderObj(this);
  if (itemMng_ != nullptr) itemMng_->ReleaseItem(item_);
}

// With 8 columns, a grid item at X 3, Y 2 gives 2 * 8 + 3 = 19.
int CNewUIPickedItem::GetSourceLinearPos() const {
  if (source_ != nullptr) return item_->Y * source_->GetNumberOfColumn() + item_->X;
  if (item_->Y != 0) return item_->X;
  return -1;
}

// Shifts the mouse by half of the size beyond one cell: a one-cell item is looked up at the mouse
// itself, a two-cell-wide one half a cell further left.
int CNewUIPickedItem::GetTargetLinearPos(const CNewUIInventoryCtrl& grid, float mouseX, float mouseY) const {
  const float px = mouseX - static_cast<float>(width_ - CNewUIInventoryCtrl::kCellSize) / 2.0f;
  const float py = mouseY - static_cast<float>(height_ - CNewUIInventoryCtrl::kCellSize) / 2.0f;
  return grid.GetCellAtPoint(px, py);
}

void CNewUIPickedItem::Render3D() {
  if (!g_drawingPickedItem) return;
  const float x = listinput::MouseX() - static_cast<float>(width_) / 2.0f;
  const float y = listinput::MouseY() - static_cast<float>(height_) / 2.0f;
  RenderItem3D(x, y, static_cast<float>(width_), static_cast<float>(height_), item_->Type, item_->Level,
               item_->ExcellentOption, item_->AncientOption, true);
}

CNewUIPickedItem* GetPickedItem() { return Picked().get(); }

bool CreatePickedItem(world::CNewUIItemMng* itemMng, CNewUI3DRenderMng* renderMng, CNewUIInventoryCtrl* source,
                      const assets::ITEM* item) {
  if (Picked() != nullptr || itemMng == nullptr || item == nullptr) return false;
  assets::ITEM* clone = itemMng->CloneItem(item);
  if (clone == nullptr) return false;
  Picked() = std::make_unique<CNewUIPickedItem>(itemMng, renderMng, source, clone);
  return true;
}

void ReturnPickedItem() {
  CNewUIPickedItem* picked = Picked().get();
  if (picked == nullptr || network::g_bItemMoveWait != 0) return;
  assets::ITEM* item = picked->GetItem();
  if (CNewUIInventoryCtrl* grid = picked->GetOwnerInventory()) {
    if (!grid->PlaceItem(item, item->X, item->Y)) {
      // The old cells are taken, so the free linear index is split back into column and row: 19 in
      // 8 columns becomes column 3, row 2.
      const int free = grid->FindEmptySlotForItem(*item);
      if (free < 0) {
        ClientLogWrite("[UI] the dragged item finds no room in its grid and stays on the cursor\r\n");
        return;
      }
      grid->PlaceItem(item, free % grid->GetNumberOfColumn(), free / grid->GetNumberOfColumn());
    }
  } else if (item->Y == 1) {
    if (EquipmentReturn()) EquipmentReturn()(item->X, *item);
  } else {
    return;
  }
  DeletePickedItem();
}

void DeletePickedItem() {
  CNewUIPickedItem* picked = Picked().get();
  if (picked == nullptr) return;
  // The grid is reached through the picked item, so its pick state must be cleared before the
  // reset destroys that item.
  if (CNewUIInventoryCtrl* grid = picked->GetOwnerInventory()) grid->SetPickState(0);
  Picked().reset();
}

void RenderPickedItem() {
  CNewUIPickedItem* picked = Picked().get();
  if (picked == nullptr || !picked->IsVisible3D()) return;
  g_drawingPickedItem = true;
  RenderPickedItem3D(picked);
  g_drawingPickedItem = false;
}

void SetEquipmentReturn(std::function<void(int slot, const assets::ITEM& item)> back) {
  EquipmentReturn() = std::move(back);
}

}  // namespace qx::ui
