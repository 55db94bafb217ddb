/*
 * Moves the window that stands beside the inventory, together with its item grids.
 * BuildCompanionPlacementTable gives the grid offsets for the current look, and
 * MoveCompanionWindow takes one of its entries and finds the window by the entry's id. Windows are
 * looked up on every call and skipped when absent, so no pointer is held between calls.
 */
#include "ui/inventory/ExpansionCompanions.h"

#include "app/ClientCustomData.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIInventoryCore.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/mix/NewUIMixExpansion.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "ui/vault/StorageInventory.h"

namespace qx::ui {

namespace {

// A window at (100, 20) with offsets (15, 110) gets its grid at (115, 130).
void PlaceGrid(CNewUIInventoryCtrl* grid, int x, int y, GridOffsetPair offset) {
  if (grid != nullptr) grid->SetPos(x + static_cast<int>(offset.x), y + static_cast<int>(offset.y));
}

template <typename Window>
void MoveWindowAndGrid(Window* window, int x, int y, GridOffsetPair offset) {
  if (window == nullptr) return;
  // The grid is placed after the window, so the position set here wins over any that the window's
  // own SetPos gives it.
  window->SetPos(x, y);
  PlaceGrid(window->GetInventoryCtrl(), x, y, offset);
}

}  // namespace

// Rows stand in the order of kCompanionWindows, so a new id needs an entry in both. The look is
// read during the call; a table built earlier keeps the old offsets after the look changes.
std::array<CompanionGridOffsets, kCompanionWindows.size()> BuildCompanionPlacementTable() {
  const int look = client::GetClientCustomData().Mode16();
  const bool hud = look == 1 || look == 2;
  const auto pick = [hud](float first, float classic) { return hud ? first : classic; };
  return {{
      {14, {15, pick(110, 90)}, {}},
      {8, {15, pick(50, 36)}, {}},
      {7, {15, pick(270, 274)}, {15, pick(70, 68)}},
      {15, {15, pick(110, 90)}, {}},
      {12, {15, 50}, {}},
      {9, {15, 110}, {}},
      {92, {}, {}},
      {76, {15, 110}, {}},
      {16, {}, {}},
      {83, {}, {}},
      {90, {}, {}},
  }};
}

void MoveCompanionWindow(const CompanionGridOffsets& offsets, int x, int y) {
  switch (offsets.id) {
    case 7:
      if (CNewUITrade* trade = GetTradeWindow()) {
        trade->SetPos(x, y);
        PlaceGrid(trade->GetMyInventoryCtrl(), x, y, offsets.first);
        PlaceGrid(trade->GetPartnerInventoryCtrl(), x, y, offsets.second);
      }
      break;
    case 8:
      if (CNewUIStorageInventory* vault = GetStorageWindow()) {
        vault->SetPos(x, y);
        // Only grid 0 of the storage is placed here.
        PlaceGrid(vault->GetInventoryCtrl(0), x, y, offsets.first);
      }
      break;
    case 9:
      MoveWindowAndGrid(GetMixInventory(), x, y, offsets.first);
      break;
    case 12:
      MoveWindowAndGrid(GetNpcShopWindow(), x, y, offsets.first);
      break;
    case 14:
      MoveWindowAndGrid(GetMyShopWindow(), x, y, offsets.first);
      break;
    case 15:
      MoveWindowAndGrid(GetPurchaseShopWindow(), x, y, offsets.first);
      break;
    case 92:
      if (CNewUIMixExpansion* mix = GetMixExpansion()) mix->SetPos(x, y);
      break;
    case 90:
      // The window comes back by id as a general type, and the cast skips it if it is not the
      // inventory core.
      if (CNewUISystem* system = CNewUISystem::GetInstance())
        if (auto* core = dynamic_cast<CNewUIInventoryCore*>(system->GetWindow(kInventoryCoreWindowId))) core->SetPos(x, y);
      break;
    default:
      // The lucky-item window and the jewel inventory stay where they are.
      break;
  }
}

}  // namespace qx::ui
