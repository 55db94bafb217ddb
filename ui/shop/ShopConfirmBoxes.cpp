#include "ui/shop/ShopConfirmBoxes.h"

#include <memory>

#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "net/requests/FeatureRequests.h"
#include "world/CharacterPool.h"
#include "world/items/GambleSystem.h"

namespace qx::ui {

namespace {

constexpr int kConfirmClickSound = 25;
constexpr uint32_t kConfirmTextColour = 0xFFFFFFFFu;
constexpr float kConfirmDepth = 10.0f;

int CloseConfirm(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kConfirmClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxFlush;
}

int GambleOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const world::GambleSystem& gamble = world::GambleSystem::GetInstance();
  network::SendRequestBuy(gamble.cell, gamble.price);
  return CloseConfirm(box);
}

int HighValueOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CNewUINPCShop* shop = GetNpcShopWindow();
  if (shop == nullptr || !shop->SellPickedItem()) ReturnPickedItem();
  return CloseConfirm(box);
}

int HighValueCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  ReturnPickedItem();
  return CloseConfirm(box);
}

int JustClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return CloseConfirm(box); }

int TradeAccept(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestTradeAnswer(1);
  return CloseConfirm(box);
}

int TradeRefuse(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestTradeAnswer(0);
  return CloseConfirm(box);
}

int TradeAlertOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (CNewUITrade* trade = GetTradeWindow()) trade->ToggleAccept();
  return CloseConfirm(box);
}

int PersonalShopBuyOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const CNewUIPurchaseShopInventory* shop = GetPurchaseShopWindow();
  const world::CHARACTER* seller = shop != nullptr && shop->ShopOwnerIndex() >= 0
                                       ? world::GetCharacter(shop->ShopOwnerIndex())
                                       : nullptr;
  if (seller != nullptr && shop->SelectedCell() >= 0)
    network::SendRequestPersonalShopBuy(seller->Key, seller->Name, shop->SelectedCell());
  return CloseConfirm(box);
}

int PersonalShopPriceDone(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  ReturnPickedItem();
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) shop->SetPriceBoxOpen(false);
  return CloseConfirm(box);
}

int PersonalShopCreateOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (CNewUIMyShopInventory* shop = GetMyShopWindow()) {
    network::SendRequestOpenPersonalShop(ShopTitleField(shop->GetTitle()).data());
    if (CNewUISystem* system = CNewUISystem::GetInstance()) {
      system->Hide(kMyShopWindowId);
      system->Hide(kInventoryWindowId);
    }
  }
  return CloseConfirm(box);
}

std::string& PendingTradeName() {
  static std::string name;
  return name;
}

bool ConfigureConfirm(CNewUICommonMessageBox* box, int text, MsgBoxCallback ok, MsgBoxCallback cancel) {
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, text::GetGlobalText(text), kConfirmTextColour, 0, kConfirmDepth)) return false;
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(ok, kMsgBoxEventEnter);
  box->AddCallback(cancel, kMsgBoxEventCancel);
  box->AddCallback(cancel, kMsgBoxEventEscape);
  return true;
}

}  // namespace

bool CGambleBuyMsgBoxLayout::SetLayout() { return ConfigureConfirm(GetMsgBox(), kGambleBuyText, GambleOk, JustClose); }

bool CHighValueItemCheckMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kHighValueSellText, HighValueOk, HighValueCancel);
}

bool CTradeMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOkCancel, PendingTradeName(), kConfirmTextColour, 0, kConfirmDepth)) return false;
  box->AddMsg(text::GetGlobalText(kTradeRequestText), kConfirmTextColour, 0);
  box->AddCallback(TradeAccept, kMsgBoxEventOk);
  box->AddCallback(TradeAccept, kMsgBoxEventEnter);
  box->AddCallback(TradeRefuse, kMsgBoxEventCancel);
  box->AddCallback(TradeRefuse, kMsgBoxEventEscape);
  return true;
}

bool CTradeAlertMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kTradeAlertText, TradeAlertOk, JustClose);
}

bool CTradeZenMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kTradeZenPromptText, JustClose, JustClose);
}

bool CNotEnoughMoneyMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOk, text::GetGlobalText(kNotEnoughMoneyText), kConfirmTextColour, 0, kConfirmDepth))
    return false;
  box->AddCallback(JustClose, kMsgBoxEventOk);
  box->AddCallback(JustClose, kMsgBoxEventEnter);
  box->AddCallback(JustClose, kMsgBoxEventEscape);
  return true;
}

bool RaiseTradeRequestBox(const std::string& name) {
  PendingTradeName() = name;
  std::unique_ptr<CTradeMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseTradeAlertBox() {
  std::unique_ptr<CTradeAlertMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseTradeZenBox() {
  std::unique_ptr<CTradeZenMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseNotEnoughMoneyBox() {
  std::unique_ptr<CNotEnoughMoneyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool CPersonalShopItemBuyMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kPersonalShopBuyText, PersonalShopBuyOk, JustClose);
}

bool RaisePersonalShopBuyBox() {
  std::unique_ptr<CPersonalShopItemBuyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool CPersonalShopItemValueMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kPersonalShopPriceText, PersonalShopPriceDone, PersonalShopPriceDone);
}

bool CPersonalShopCreateMsgBoxLayout::SetLayout() {
  return ConfigureConfirm(GetMsgBox(), kPersonalShopCreateText, PersonalShopCreateOk, JustClose);
}

bool RaisePersonalShopPriceBox() {
  std::unique_ptr<CPersonalShopItemValueMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaisePersonalShopCreateBox() {
  std::unique_ptr<CPersonalShopCreateMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseGambleBuyBox() {
  std::unique_ptr<CGambleBuyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseHighValueSellBox() {
  std::unique_ptr<CHighValueItemCheckMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
