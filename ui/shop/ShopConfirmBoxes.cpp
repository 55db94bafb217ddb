#include "ui/shop/ShopConfirmBoxes.h"

#include <memory>

#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/shop/NpcShopWindow.h"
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

bool RaiseGambleBuyBox() {
  std::unique_ptr<CGambleBuyMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

bool RaiseHighValueSellBox() {
  std::unique_ptr<CHighValueItemCheckMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
