/*
 * Passes server answers on to the NPC shop, trade, jewel, player shop, vault, mix and event
 * windows. Each method looks its window up anew and keeps no pointer, so a window may come or go
 * between two answers. A command for an absent window is dropped, not queued, so a window made
 * later does not receive it. Queries then give a neutral value instead: false, an empty string, 0
 * or -1.
 */
#include "ui/shop/ShopWindowServices.h"

#include "ui/events/CursedTempleWindows.h"
#include "ui/events/DoppelgangerWindows.h"
#include "ui/inventory/NewUIInventoryJewel.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "ui/vault/StorageInventory.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/mix/NewUIMixExpansion.h"
#include "ui/mix/NewUIMixInventory.h"

namespace qx::ui {

void ShopWindowServices::NpcShopClearPrices() {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->ClearCellExtras();
}

void ShopWindowServices::NpcShopBeginList(int page, int pageCount) {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->SetItemList(page, pageCount);
}

// The bytes go on without a length, so the caller must hand over a whole item record in the form
// AddItem reads.
void ShopWindowServices::NpcShopInsertItem(int position, const uint8_t* itemBytes) {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->AddItem(position, itemBytes);
}

// The kind must lie in 0 to 255, as the cast keeps only its low eight bits: 257 would arrive as 1.
void ShopWindowServices::NpcShopSetCellPrice(int position, int priceKind, uint32_t price) {
  if (CNewUINPCShop* shop = GetNpcShopWindow())
    shop->SetCellExtra(position, static_cast<uint8_t>(priceKind), static_cast<int32_t>(price));
}

void ShopWindowServices::NpcShopSetSellWait(bool waiting) {
  if (CNewUINPCShop* shop = GetNpcShopWindow()) shop->SetSellPending(waiting);
}

void ShopWindowServices::TradeKeepRequest(const std::string& name) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->KeepRequestName(name);
}

// The cast keeps all 32 bits of the guild key, so 0xFFFFFFFF arrives as -1 and casting it back
// gives the same key.
void ShopWindowServices::TradeOpen(const std::string& partner, uint16_t level, uint32_t guildKey) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->OpenTrade(partner, level, static_cast<int32_t>(guildKey));
}

void ShopWindowServices::TradePartnerItemDelete(int cell) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->RemovePartnerItem(cell);
}

void ShopWindowServices::TradePartnerItemAdd(int cell, const uint8_t* itemBytes) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->AddPartnerItem(cell, itemBytes);
}

void ShopWindowServices::TradeMoneyResult(bool accepted) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->ProcessMoneyResult(accepted);
}

// The pointer must lead to four consecutive values. They are read only when the window exists and
// go on in the order they came.
void ShopWindowServices::TradePartnerMoney(const uint32_t* fourValues) {
  if (CNewUITrade* trade = GetTradeWindow())
    trade->SetPartnerMoney(fourValues[0], fourValues[1], fourValues[2], fourValues[3]);
}

// The state goes on unread; what its values mean is decided in ProcessAcceptState.
void ShopWindowServices::TradePartnerOk(int state) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->ProcessAcceptState(state);
}

void ShopWindowServices::TradeReturnOfferedItems() {
  if (CNewUITrade* trade = GetTradeWindow()) trade->RememberPartnerItems();
}

// Lets a caller find out beforehand whether the two jewel calls below will have any effect, as
// they report nothing back.
bool ShopWindowServices::JewelWindowExists() { return GetInventoryJewelWindow() != nullptr; }

// Adding a jewel does not clear the list here, so a caller that brings a whole new list calls this
// first.
void ShopWindowServices::JewelClearJewels() {
  if (CNewUIInventoryJewel* window = GetInventoryJewelWindow()) window->ClearEntries();
}

void ShopWindowServices::JewelAddJewel(int jewelIndex, int type, int level, uint64_t count) {
  // The frame carries 48 bits, so the count always fits.
  if (CNewUIInventoryJewel* window = GetInventoryJewelWindow())
    window->AddEntry(jewelIndex, type, level, static_cast<int64_t>(count));
}

void ShopWindowServices::PurchaseShopSetTitle(const std::string& title) {
  if (CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow()) shop->SetShopTitle(title);
}

void ShopWindowServices::PurchaseShopRemoveAllItems() {
  if (CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow()) shop->RemoveAllItems();
}

void ShopWindowServices::MyShopSetOpen(bool open) {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetShopOpen(open);
}

void ShopWindowServices::MyShopSetStatus(int status) {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetShopStatus(status);
}

// A missing window gives the same result as an empty title, so the caller cannot tell the two
// apart. The string is returned by value and stays valid when the window's title changes later.
std::string ShopWindowServices::MyShopTitle() {
  const CNewUIMyShopInventory* shop = GetMyShopWindow();
  return shop != nullptr ? shop->GetTitle() : std::string();
}

void ShopWindowServices::MyShopSetTitle(const std::string& title) {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetTitle(title);
}

void ShopWindowServices::PurchaseShopInsertItem(int cell, const uint8_t* itemBytes) {
  if (CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow()) shop->AddItem(cell, itemBytes);
}

void ShopWindowServices::PurchaseShopDeleteItem(int cell) {
  if (CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow()) shop->RemoveItem(cell);
}

// The result is -1 without a window, so it must be tested before it is used as a cell.
int ShopWindowServices::PurchaseShopSelectedCell() {
  const CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow();
  return shop != nullptr ? shop->SelectedCell() : -1;
}

// Without a window the answer is 0, just as for an empty shop. With one, its inventory control is
// taken to exist already, as it is used without a null test.
int ShopWindowServices::PurchaseShopItemCount() {
  CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow();
  return shop != nullptr ? shop->GetInventoryCtrl()->GetNumberOfItems() : 0;
}

void ShopWindowServices::PurchaseShopSetOwner(int characterIndex) {
  if (CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow()) shop->SetShopOwnerIndex(characterIndex);
}

// Only the inventory window is called here; the own shop window is told of its state through
// MyShopSetOpen and MyShopSetStatus.
void ShopWindowServices::InventoryResetShopButton() {
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetPersonalShopClosed();
}

// The vault list's two values are its page and page count.
void ShopWindowServices::StorageSetLockInfo(int first, int second) {
  if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->SetPageInfo(first, second);
}

void ShopWindowServices::StorageClearItems() {
  if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->ClearItems();
}

void ShopWindowServices::StorageInsertItem(int position, const uint8_t* itemBytes) {
  if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->InsertItem(position, itemBytes);
}

void ShopWindowServices::StorageOnLockState(int code) {
  if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->ProcessLockResult(code);
}

void ShopWindowServices::MixSetState(int state) {
  if (CNewUIMixInventory* mix = GetMixInventory()) mix->SetMixState(state);
}

bool ShopWindowServices::MixExpansionExists() { return GetMixExpansion() != nullptr; }

// Frame and size are passed on as given, so ReceiveAnswer is the place where the length can be
// checked against the sub-code.
void ShopWindowServices::MixExpansionAnswer(int subCode, const uint8_t* frame, int size) {
  if (CNewUIMixExpansion* mix = GetMixExpansion()) mix->ReceiveAnswer(subCode, frame, size);
}

void ShopWindowServices::MixClearItems() {
  if (CNewUIMixInventory* mix = GetMixInventory()) mix->DeleteAllItems();
}

// Any mode other than 0 gives true; mode 0 and a missing window both give false.
bool ShopWindowServices::LuckyItemResultMode() {
  const CNewUILuckyItemWnd* lucky = GetLuckyItemWnd();
  return lucky != nullptr && lucky->Mode() != 0;
}

// Bytes 4 and 5 of the NPC window answer: the first info byte and the count.
void ShopWindowServices::CursedTempleNpcTakes(const uint8_t* bytes, int count) {
  // The count is the number of readable bytes. Both bytes[0] and bytes[1] are needed, so a count
  // of 1 or a null pointer leaves the window as it was instead of reading past the data.
  events::CNewUICursedTempleEnter* window = events::GetCursedTempleEnterWindow();
  if (window == nullptr || bytes == nullptr || count < 2) return;
  window->SetEnterInfo(bytes[0], bytes[1]);
}

// A single value is passed by copy, so there is no length to test as there is for the cursed
// temple.
void ShopWindowServices::DoppelgangerNpcTakes(uint8_t value) {
  if (events::CNewUIDoppelGangerWindow* window = events::GetDoppelGangerWindow()) window->SetEnterInfo(value);
}

}  // namespace qx::ui
