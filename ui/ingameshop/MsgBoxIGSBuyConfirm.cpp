/*
 * Raises and runs the dialog that ends a purchase, and holds three helpers that the gift dialogs
 * share. ShowShopBuyConfirm creates the box, then SetInfo stores the offer that Update, Render and
 * Confirm read. A click does not act directly: it posts an OK or cancel event to the message box
 * manager, and the callbacks for those events lead to Confirm or CloseShopDialog. Enter and Esc
 * land on the same callbacks. The balance is asked anew in Update, Render and Confirm, and the
 * check in Confirm decides whether the request goes out.
 */
#include "ui/ingameshop/MsgBoxIGSBuyConfirm.h"

#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/MessageBoxManager.h"
#include "ui/ingameshop/ShopDialogBlocks.h"
#include "ui/ingameshop/ShopDialogFamily.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

int BuyConfirmOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The downcast holds because Initialize registers this callback on a CMsgBoxIGSBuyConfirm; it
  // must not be added to a box of another type.
  auto* buy = static_cast<CMsgBoxIGSBuyConfirm*>(box);
  return ShopDialogOkCancelClick(box, buy->OkButton(), buy->CancelButton());
}

int BuyConfirmOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  static_cast<CMsgBoxIGSBuyConfirm*>(box)->Confirm();
  return kMsgBoxHandled;
}

int BuyConfirmOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CloseShopDialog(box);
  return kMsgBoxHandled;
}

void PlaceSummaryButton(CNewUIMessageBoxButton& button, float x, float y, const char* caption) {
  button.SetInfo(kShopDialogButtonSheet, x, y, 100, 26, 0, true);
  button.SetCaption(caption);
}

}  // namespace

// Does not itself ask whether OK is enabled, so the handler of the OK event has to check its own
// conditions. OK is tested first and would win if the two rectangles overlapped.
int ShopDialogOkCancelClick(CNewUIMessageBoxBase* box, CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel) {
  if (ok.IsMouseIn()) {
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
    return kMsgBoxHandled;
  }
  if (cancel.IsMouseIn()) {
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventCancel);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

void CloseShopDialog(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kShopDialogClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
}

std::string ShopDialogText(const char* text, size_t limit) {
  // This test must come before the copy, since building a std::string from a null pointer is
  // undefined.
  if (text == nullptr) return {};
  std::string copy(text);
  if (copy.size() > limit) copy.resize(limit);
  return copy;
}

void CMsgBoxIGSBuyConfirm::Initialize(float depth) {
  AddCallback(BuyConfirmOnClick, kMsgBoxEventLeftClick);
  AddCallback(BuyConfirmOnOk, kMsgBoxEventOk);
  AddCallback(BuyConfirmOnOk, kMsgBoxEventEnter);
  AddCallback(BuyConfirmOnCancel, kMsgBoxEventCancel);
  AddCallback(BuyConfirmOnCancel, kMsgBoxEventEscape);
  // The buttons below are placed from X() and Y(), so the box needs its position first. They span
  // 40 to 140 and 160 to 260 of the 300 units, which leaves 40 free at both sides.
  Create(0, 0, kShopBuyConfirmWidth, kShopBuyConfirmHeight, depth);
  PlaceSummaryButton(ok_, static_cast<float>(X() + 40), static_cast<float>(Y() + 162), "Comprar");
  PlaceSummaryButton(cancel_, static_cast<float>(X() + 160), static_cast<float>(Y() + 162), "Cancelar");
  SetBackAlpha(0.5f);
}

void CMsgBoxIGSBuyConfirm::SetInfo(uint16_t itemType, int32_t packageId, int32_t categoryId, int32_t priceId,
                                   int32_t currencyCode, const char* itemName, const char* priceText,
                                   const char* periodText) {
  // Goes through int16_t into a 32-bit field, so 0xFFFF, the default in ShopOffer, is kept as -1
  // and ItemType() returns -1. Confirm casts back to uint16_t and gets 0xFFFF again.
  itemType_ = static_cast<int16_t>(itemType);
  packageId_ = packageId;
  categoryId_ = categoryId;
  priceId_ = priceId;
  currencyCode_ = currencyCode;
  itemName_ = ShopDialogText(itemName);
  priceText_ = ShopDialogText(priceText);
  periodText_ = ShopDialogText(periodText);
}

void CMsgBoxIGSBuyConfirm::Confirm() {
  // Enter reaches this method without touching the button, so the disabled look of "Comprar" is
  // not enough and the balance is checked here again.
  if (!ShopBalanceCovers(priceText_.c_str(), currencyCode_)) return;
  network::InGameShopOffer offer;
  offer.numbers[0] = static_cast<uint32_t>(packageId_);
  offer.numbers[1] = static_cast<uint32_t>(categoryId_);
  offer.numbers[2] = static_cast<uint32_t>(priceId_);
  offer.value = static_cast<uint16_t>(itemType_);
  offer.currencyKind = static_cast<uint32_t>(currencyCode_);
  network::SendRequestInGameShopBuy(offer);
  ClientLogWrite("[InGameShop] buy request sent for package %d\r\n", packageId_);
  CloseShopDialog(this);
}

bool CMsgBoxIGSBuyConfirm::Update() {
  // Asked at each update, so the button follows a balance that changes while the dialog is open.
  ok_.SetEnable(ShopBalanceCovers(priceText_.c_str(), currencyCode_));
  ok_.Update();
  cancel_.Update();
  return true;
}

bool CMsgBoxIGSBuyConfirm::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  const float x = static_cast<float>(X());
  const float y = static_cast<float>(Y());
  RenderShopDialogHeader(x, y, kShopBuyConfirmHeight, "Confirmar compra");
  RenderItemSummaryBlock(x + 14, y + 32, 272, itemName_, periodText_);
  RenderPriceSummaryBlock(x + 14, y + 78, 272, priceText_, currencyCode_);
  RenderDialogText(x, y + 138, "O item vai para o Meu Baú. Use quando quiser.", kShopBuyConfirmWidth,
                   kShopAlignCentre, ShopTextColor(170, 205, 255), kKitFontNormal);
  // Draws the button from literal numbers, while clicks are tested against the rectangle
  // Initialize gave ok_. Both use offsets 40 and 162 and size 100 by 26; change them together, or
  // the picture and the click area part.
  RenderShopActionButton(x + 40, y + 162, 100, 26, "Comprar", ShopBalanceCovers(priceText_.c_str(), currencyCode_));
  RenderShopActionButton(x + 160, y + 162, 100, 26, "Cancelar", true);
  layer.DisableAlphaBlend();
  return true;
}

bool CMsgBoxIGSBuyConfirmLayout::SetLayout() {
  CMsgBoxIGSBuyConfirm* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool ShowShopBuyConfirm(const ShopOffer& offer) {
  std::unique_ptr<CMsgBoxIGSBuyConfirmLayout> layout;
  CMsgBoxIGSBuyConfirm* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  box->SetInfo(offer.itemType, offer.packageId, offer.categoryId, offer.priceId, offer.currencyCode,
               offer.itemName.c_str(), offer.priceText.c_str(), offer.periodText.c_str());
  // Reads the price back from the box, so the log shows the text as SetInfo stored it, after any
  // cut.
  const ShopPriceSummary summary = SummarisePrice(box->PriceText(), box->CurrencyCode());
  ClientLogWrite("[InGameShop] buy confirmation shows: price %s, balance %s, after %s\r\n", summary.price.c_str(),
                 summary.balance.c_str(), summary.after.c_str());
  const CNewUIMessageBoxButton& ok = box->OkButton();
  ClientLogWrite("[InGameShop] buy confirmation's Comprar at %d,%d size %d,%d\r\n",
                 static_cast<int>(client::graphics::ScaleToWindowX(ok.X())),
                 static_cast<int>(client::graphics::ScaleToWindowY(ok.Y())),
                 static_cast<int>(client::graphics::ScaleToWindowX(ok.Width())),
                 static_cast<int>(client::graphics::ScaleToWindowY(ok.Height())));
  return true;
}

}  // namespace qx::ui
