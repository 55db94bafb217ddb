/*
 * Passes calls made through the inventory-window interface on to the trade, vault and shop
 * windows, and lets the inventory offer them a press or a dropped item. Windows are looked up
 * afresh at each use, and an absent one makes the call do nothing or return false, -1 or 0, so
 * callers need no check of their own. The forwarding object keeps no state; the windows, the
 * picked item and the price lists hold it.
 */
#include "ui/shop/TradeInventoryParts.h"

#include "net/requests/PersonalShopPrices.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "ui/vault/StorageInventory.h"

namespace qx::ui {

namespace {

class TradeParts final : public network::IInventoryWindows {
 public:
  bool TradeVisible() override {
    const CNewUITrade* trade = GetTradeWindow();
    return trade != nullptr && trade->IsVisible();
  }
  bool TradeHasPendingMove() override {
    const CNewUITrade* trade = GetTradeWindow();
    return trade != nullptr && trade->HasPendingAutoMove();
  }
  void TradeCommitPendingMove() override {
    if (CNewUITrade* trade = GetTradeWindow()) trade->RemoveAutoMovedItem();
  }
  void TradeCancelPendingMove() override {
    if (CNewUITrade* trade = GetTradeWindow()) trade->CancelPendingAutoMove();
  }
  void TradeOnMoveResult(int target, const uint8_t* itemBytes) override {
    if (CNewUITrade* trade = GetTradeWindow()) trade->ProcessItemAdded(target, itemBytes);
  }
  void StorageCommitPendingMove() override {
    if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->RemoveAutoMovedItem();
  }
  void StorageCancelPendingMove() override {
    if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->CancelPendingActions();
  }
  void StorageOnMoveResult(int target, const uint8_t* itemBytes) override {
    if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->ProcessItemStored(target, itemBytes);
  }
  void ShopInsertItem(int cell, const uint8_t* itemBytes) override {
    if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->AddItem(cell, itemBytes);
  }
  void ShopDeleteItem(int cell) override {
    if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->RemoveItem(cell);
  }
  void ShopClearItems() override {
    if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->RemoveAllItems();
  }
  // Gives -1 unless the picked item came from the own shop's grid, so an item lifted from another
  // grid never yields a shop cell.
  int ShopPendingSourceCell() override {
    CNewUIMyShopInventory* shop = GetMyShopWindow();
    const CNewUIPickedItem* picked = GetPickedItem();
    if (shop == nullptr || picked == nullptr || picked->GetOwnerInventory() != shop->GetInventoryCtrl()) return -1;
    return picked->GetSourceLinearPos();
  }
  // 1 stands for the own shop, 2 for a browsed one and 0 for neither; the own shop wins when both
  // are visible.
  int OpenPersonalShopWindow() override {
    const CNewUIMyShopInventory* own = GetMyShopWindow();
    if (own != nullptr && own->IsVisible()) return 1;
    const CNewUIPurchaseShopInventory* browsed = GetPurchaseShopWindow();
    return browsed != nullptr && browsed->IsVisible() ? 2 : 0;
  }
  bool MovePersonalShopPrice(int window, int from, int to) override {
    network::PersonalShopPriceList* list = network::GetPersonalShopPriceList(window);
    const network::PersonalShopPrice* price = list != nullptr ? list->Find(from) : nullptr;
    if (price == nullptr) return false;
    // Copied before Erase, because price points at what the list found and that entry is about to
    // go. A move from 5 to 12 erases 5 and sets 12; a negative target only erases, so the price is
    // dropped.
    const network::PersonalShopPrice kept = *price;
    list->Erase(from);
    if (to >= 0) list->Set(to, kept);
    return true;
  }
};

}  // namespace

network::IInventoryWindows& TradeInventoryParts() {
  static TradeParts parts;
  return parts;
}

bool TradeOffersPointedItem() {
  CNewUITrade* trade = GetTradeWindow();
  return trade != nullptr && trade->OfferPointedInventoryItem();
}

// The trade is asked first. It declines an item that did not come from the hero's offer grid, and
// only then does the vault get the drop.
bool TradeTakesBackDroppedOffer() {
  CNewUITrade* trade = GetTradeWindow();
  if (trade != nullptr && trade->ReturnPickedOfferToInventory()) return true;
  CNewUIStorageInventory* vault = GetStorageWindow();
  return vault != nullptr && vault->TakePickedItemToInventory();
}

bool VaultStoresPointedItem() {
  CNewUIStorageInventory* vault = GetStorageWindow();
  return vault != nullptr && vault->AutoMoveFromInventory();
}

bool IsOwnShopGrid(const CNewUIInventoryCtrl* grid) {
  CNewUIMyShopInventory* shop = GetMyShopWindow();
  return grid != nullptr && shop != nullptr && grid == shop->GetInventoryCtrl();
}

}  // namespace qx::ui
