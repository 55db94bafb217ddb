// The one item hanging on the mouse while the player drags it: a clone of
// the picked record that remembers its source (a grid cell, or an equipment
// slot marked by y = 1 and x = the slot) and draws its model under the mouse.
#pragma once

#include <functional>

#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUI3DRenderMng;
class CNewUIInventoryCtrl;

class CNewUIPickedItem : public INewUI3DRenderObj {
 public:
  CNewUIPickedItem(world::CNewUIItemMng* itemMng, CNewUI3DRenderMng* renderMng, CNewUIInventoryCtrl* source,
                   assets::ITEM* clone);
  ~CNewUIPickedItem() override;

  assets::ITEM* GetItem() const { return item_; }
  CNewUIInventoryCtrl* GetOwnerInventory() const { return source_; }
  // The source cell (y × columns + x) of a grid item, the slot of an
  // equipment item, -1 otherwise.
  int GetSourceLinearPos() const;
  // The cell of the grid under the centre of the item's top-left cell at the mouse; -1 outside.
  int GetTargetLinearPos(const CNewUIInventoryCtrl& grid, float mouseX, float mouseY) const;
  void ShowPickedItem() { shown_ = true; }
  void HidePickedItem() { shown_ = false; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void Render3D() override;
  bool IsVisible3D() override { return shown_; }

 private:
  world::CNewUIItemMng* itemMng_;
  CNewUI3DRenderMng* renderMng_;
  CNewUIInventoryCtrl* source_;
  assets::ITEM* item_;
  bool shown_ = true;
  int width_ = 20, height_ = 20;
};

// The cursor item, or null.
CNewUIPickedItem* GetPickedItem();
// Puts a clone of the item on the cursor with its source (null grid: an
// equipment slot whose number the item's x holds, y = 1). False when an
// item already hangs there, without a manager or without an item.
bool CreatePickedItem(world::CNewUIItemMng* itemMng, CNewUI3DRenderMng* renderMng, CNewUIInventoryCtrl* source,
                      const assets::ITEM* item);
// Puts the item back where it came from and empties the cursor. A grid
// whose cells were taken meanwhile takes it at its first free place; with
// no room it stays on the cursor. Ignored while a move is unanswered.
void ReturnPickedItem();
void DeletePickedItem();
// Draws the cursor item now (after the windows).
void RenderPickedItem();
// Where an item taken from an equipment slot goes back (the inventory window registers it).
void SetEquipmentReturn(std::function<void(int slot, const assets::ITEM& item)> back);

}  // namespace qx::ui
