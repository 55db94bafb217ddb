/*
 * Finds which open item window has an item under the mouse and reports it as a source code and a
 * position. FindPetItemSource asks the windows in a fixed order and stops at the first hit. The
 * helpers turn a hidden grid, an empty cell or a point outside the cells into -1, which Found
 * takes as no match.
 */
#include "ui/itemwindows/PetItemSource.h"

#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/TextListBox.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "ui/vault/StorageInventory.h"

namespace qx::ui {

namespace {

// These values leave through the source argument, so renumbering them changes what the caller
// receives.
enum PetItemSourceCode : int {
  kSourceInventory = 0,
  kSourceVault = 1,
  kSourceTradeLower = 2,
  kSourceTradeUpper = 3,
  kSourceMix = 4,
  kSourceBrowsedShop = 5,
  kSourceNpcShop = 6,
};

bool Shown(unsigned id) {
  const CNewUISystem* windows = CNewUISystem::GetInstance();
  return windows != nullptr && windows->IsVisible(id);
}

// The cell under the mouse when an item covers it; -1 otherwise.
int ItemCellUnderMouse(const CNewUIInventoryCtrl* grid) {
  if (grid == nullptr || !grid->IsShown()) return -1;
  const int cell = grid->GetCellAtPoint(listinput::MouseX(), listinput::MouseY());
  return cell >= 0 && grid->FindItemAtIndex(cell) != nullptr ? cell : -1;
}

// The outputs are written only on a match, so a search that finds nothing leaves the caller's
// values as they were.
bool Found(int index, int code, int& source, int& position) {
  if (index < 0) return false;
  source = code;
  position = index;
  return true;
}

}  // namespace

bool FindPetItemSource(const assets::ITEM& /*item*/, int& source, int& position) {
  if (CNewUIMyInventory* inventory = GetMyInventory(); inventory != nullptr && Shown(kInventoryWindowId))
    if (Found(inventory->GetPointedItemIndex(), kSourceInventory, source, position)) return true;
  // The grid only tells whether an item is under the mouse; the position reported is the shop's
  // own GetPointedPosition, not the cell.
  if (CNewUIMyShopInventory* shop = GetMyShopWindow(); shop != nullptr && Shown(kMyShopWindowId))
    if (ItemCellUnderMouse(shop->GetInventoryCtrl()) >= 0 &&
        Found(shop->GetPointedPosition(), kSourceInventory, source, position))
      return true;
  if (CNewUIMixInventory* mix = GetMixInventory(); mix != nullptr && Shown(kMixInventoryWindowId))
    if (Found(ItemCellUnderMouse(mix->GetInventoryCtrl()), kSourceMix, source, position)) return true;
  if (CNewUINPCShop* shop = GetNpcShopWindow(); shop != nullptr && Shown(kNpcShopWindowId))
    if (Found(ItemCellUnderMouse(shop->GetInventoryCtrl()), kSourceNpcShop, source, position)) return true;
  if (CNewUIStorageInventory* vault = GetStorageWindow(); vault != nullptr && Shown(kStorageWindowId)) {
    for (int grid = 0; grid < 2; ++grid) {
      const int cell = ItemCellUnderMouse(vault->GetInventoryCtrl(grid));
      // Both vault grids share one code, so cell and grid number are merged into one position. A
      // miss stays -1 and is not converted, as the result might pass for a real position.
      if (Found(cell < 0 ? -1 : CNewUIStorageInventory::ToStoragePos(cell, grid), kSourceVault, source, position))
        return true;
    }
  }
  // The trade window is fetched once because its grids are asked at different points: the lower
  // one here, the upper one last, after the other player's shop.
  CNewUITrade* trade = Shown(kTradeWindowId) ? GetTradeWindow() : nullptr;
  if (trade != nullptr && Found(ItemCellUnderMouse(trade->GetMyInventoryCtrl()), kSourceTradeLower, source, position))
    return true;
  if (CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow(); shop != nullptr && Shown(kPurchaseShopWindowId))
    if (ItemCellUnderMouse(shop->GetInventoryCtrl()) >= 0 &&
        Found(shop->GetPointedPosition(), kSourceBrowsedShop, source, position))
      return true;
  return trade != nullptr &&
         Found(ItemCellUnderMouse(trade->GetPartnerInventoryCtrl()), kSourceTradeUpper, source, position);
}

}  // namespace qx::ui
