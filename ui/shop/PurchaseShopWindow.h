// Another player's personal shop (window 15): the seller's title and an
// 8 × 4 grid of the items on sale, cell c standing for the seller's position
// 214 + c. Items cannot be taken out; a press on one raises the buy box,
// whose OK asks the server for it. The window shows only what the server
// sends and takes no keys.
#pragma once

#include <string>

#include "ui/StubWindows.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kPurchaseShopWindowId = 15;
inline constexpr int kShopGridColumns = 8;
inline constexpr int kShopGridRows = 4;
inline constexpr int kShopFirstPosition = 214;

class CNewUIPurchaseShopInventory : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIPurchaseShopInventory() = default;
  ~CNewUIPurchaseShopInventory() override;
  CNewUIPurchaseShopInventory(const CNewUIPurchaseShopInventory&) = delete;
  CNewUIPurchaseShopInventory& operator=(const CNewUIPurchaseShopInventory&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  // Moves the window and its exit button, not the grid.
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  bool Render() override;
  bool Update() override { return grid_.Update(); }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 3.2f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override { RecordWindowStep(kPurchaseShopWindowId, true); }
  bool ClosingProcess() override;

  CNewUIInventoryCtrl* GetInventoryCtrl() { return &grid_; }
  assets::ITEM* FindItem(int cell) const { return grid_.FindItemAtIndex(cell); }
  bool AddItem(int cell, const uint8_t* itemBytes);
  void RemoveItem(int cell);
  void RemoveAllItems() { grid_.RemoveAllItems(); }
  // 214 + the cell under the mouse; -1 outside the grid.
  int GetPointedPosition() const;
  int ShopOwnerIndex() const { return m_iShopOwnerIndex; }
  void SetShopOwnerIndex(int index) { m_iShopOwnerIndex = index; }
  const std::string& ShopTitle() const { return m_strShopTitle; }
  void SetShopTitle(const std::string& title) { m_strShopTitle = title; }
  int SelectedCell() const { return m_iSelectedCell; }
  void SetSelectedCell(int cell) { m_iSelectedCell = cell; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  CNewUIInventoryCtrl grid_;
  int x_ = 0, y_ = 0;
  int m_iShopOwnerIndex = -1;
  std::string m_strShopTitle;
  CNewUIButton exitButton_;
  LeftClickArm crossArm_;  // the title bar's cross
  int m_iSelectedCell = -1;
  bool created_ = false;
};

// The window system's window once the main scene's windows exist; null otherwise.
CNewUIPurchaseShopInventory* GetPurchaseShopWindow();

}  // namespace qx::ui
