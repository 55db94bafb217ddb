// The merchant's window (window 12): the goods of an NPC in an 8 × 15 grid
// beside the inventory. A left click on an item buys it (one purchase
// unanswered at a time, and never on the release of the click that opened
// the shop), an inventory item dropped on the grid is sold, repair merchants
// add a repair mode and a repair-all button, and shops of several pages get
// a page control that waits 1200 ms after opening and after each list.
#pragma once

#include <array>
#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/ItemPressArm.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/shop/ShopPageSelector.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kNpcShopWindowId = 12;
inline constexpr int kNpcShopColumns = 8;
inline constexpr int kNpcShopRows = 15;
inline constexpr int kNpcShopCells = kNpcShopColumns * kNpcShopRows;
inline constexpr int kRepairModeOff = 1;
inline constexpr int kRepairModeOn = 2;
// A sale that would take the hero's money above this is refused.
inline constexpr uint64_t kHeroMoneyLimit = 10'000'000'000ULL;
inline constexpr double kShopPageDelayMs = 1200.0;

struct ShopCellExtra {
  uint8_t kind = 0;
  int32_t amount = 0;
};

class CNewUINPCShop : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUINPCShop() = default;
  ~CNewUINPCShop() override;
  CNewUINPCShop(const CNewUINPCShop&) = delete;
  CNewUINPCShop& operator=(const CNewUINPCShop&) = delete;

  // Registers window 12 hidden with its grid; false without a manager or an item manager.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // ---- Window ----
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.55f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override { OpenSteps(); }
  bool ClosingProcess() override;
  void OpenSteps();

  // ---- The item list answer ----
  // Clears the waits, empties the grid, returns the cursor item, sets the
  // page control and restarts the page delay.
  void SetItemList(int currentPage, int pageCount);
  void ClearCellExtras();
  // False when no item covers the cell; the record of the item's top-left cell is written.
  bool SetCellExtra(int cell, uint8_t kind, int32_t amount);
  bool GetCellExtra(int column, int row, ShopCellExtra& out) const;
  bool AddItem(int cell, const uint8_t* itemBytes);

  // ---- State ----
  CNewUIInventoryCtrl* GetInventoryCtrl() { return &grid_; }
  int GetPointedCell() const;
  int GetRepairMode() const { return m_iRepairMode; }
  void ToggleRepairMode();
  bool IsRepairShop() const { return m_bRepairShop; }
  void SetRepairShop(bool repairs) { m_bRepairShop = repairs; }
  bool IsSellPending() const { return m_bSellPending; }
  void SetSellPending(bool pending) { m_bSellPending = pending; }
  bool IsPageRequestPending() const { return m_bPageRequestPending; }
  int HeaderValue() const { return m_iHeaderValue; }
  void SetHeaderValue(int value) { m_iHeaderValue = value; }
  void SetConfirmBuyCell(uint8_t cell) { m_byConfirmBuyCell = cell; }
  uint8_t GetConfirmBuyCell() const { return m_byConfirmBuyCell; }
  assets::ITEM* GetConfirmBuyItem() const { return grid_.FindItemAtIndex(m_byConfirmBuyCell); }
  assets::ITEM* GetGambleItem() const;
  IShopPageControl& PageSelector() { return *m_PageSelector; }
  int64_t RepairAllCost() const { return repairAllCost_; }

  // The page control's callback: a page request once the delay has passed.
  void RequestPage(int page);
  // Sells the cursor item: its inventory position goes to the merchant; false
  // when it comes from neither an inventory grid nor an equipment slot.
  bool SellPickedItem();

 private:
  bool PageTimerElapsed() const;
  void RestartPageTimer();
  // The sale of the cursor item dropped on the grid; true when handled.
  bool SellFlow();
  void LayOutButtons();
  void RenderRepairCost();

  CNewUIObjManager* manager_ = nullptr;
  CNewUIInventoryCtrl grid_;
  int x_ = 0, y_ = 0;
  int m_iRepairMode = kRepairModeOff;
  int m_iHeaderValue = 0;
  bool m_bRepairShop = false;
  // The buy (the ware the press began over, by its cell and key) and the sell drop.
  ItemPressArm buyArm_;
  LeftClickArm sellArm_;
  bool m_bSellPending = false;
  bool m_bPageRequestPending = false;
  bool m_bPageTimerOn = false;
  double m_dPageDelayMs = kShopPageDelayMs;
  double m_dPageTimerStartMs = 0.0;
  std::unique_ptr<IShopPageControl> m_PageSelector = MakeShopPageControl();
  CNewUIButton m_RepairButton;
  CNewUIButton repairAllButton_;
  uint32_t m_iGambleItemKey = 0;
  uint8_t m_byConfirmBuyCell = 255;
  int64_t repairAllCost_ = 0;
  std::array<ShopCellExtra, kNpcShopCells> m_CellExtras{};
  bool created_ = false;
};

// The window system's window once the main scene's windows exist; null otherwise.
CNewUINPCShop* GetNpcShopWindow();

}  // namespace qx::ui
