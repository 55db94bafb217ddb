/*
 * Runs the two dialogs of a gift: the first collects a recipient and a message, the second shows
 * the gift again and sends it. Update of the first copies the focused input into strings, and its
 * Confirm checks those strings, hands them with the offer to the second dialog and closes the
 * first. The second keeps its own copies, so it does not depend on the box that raised it. Both
 * Confirm methods stop when the balance does not cover the price. The two edit controls can hold
 * the keyboard, so the first dialog gives the focus back to the main window when it drops them.
 */
#include "ui/ingameshop/MsgBoxIGSSendGift.h"

#include <cstdio>
#include <cstring>

#include "app/UiFonts.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"
#include "ui/ingameshop/ShopDialogBlocks.h"
#include "ui/ingameshop/ShopDialogFamily.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

// The gift dialog from the top: the message's box ends 250 units down, the
// hint line under it stands clear of the box and of the buttons below it
// (a line of the normal face is at most 16 units high).
constexpr int kShopGiftHintTop = 254;
// A hint line of 16 units ends at 270, 4 above the buttons; the buttons end at 300, 10 above the
// dialog's lower edge.
constexpr int kShopGiftButtonsTop = 274;
constexpr int kShopGiftDialogHeight = 310;

int GiftOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* gift = static_cast<CMsgBoxIGSSendGift*>(box);
  return ShopDialogOkCancelClick(box, gift->OkButton(), gift->CancelButton());
}
int GiftOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  static_cast<CMsgBoxIGSSendGift*>(box)->Confirm();
  return kMsgBoxHandled;
}
int GiftConfirmOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* gift = static_cast<CMsgBoxIGSSendGiftConfirm*>(box);
  return ShopDialogOkCancelClick(box, gift->OkButton(), gift->CancelButton());
}
int GiftConfirmOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  static_cast<CMsgBoxIGSSendGiftConfirm*>(box)->Confirm();
  return kMsgBoxHandled;
}
int GiftOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CloseShopDialog(box);
  return kMsgBoxHandled;
}

// Both gift dialogs get the same keys and differ in the click and OK handlers. Each handler casts
// the box to its own class, so the pair passed in must belong to the type of the box.
void AddGiftCallbacks(CNewUIMessageBoxBase& box, MsgBoxCallback click, MsgBoxCallback ok) {
  box.AddCallback(click, kMsgBoxEventLeftClick);
  box.AddCallback(ok, kMsgBoxEventOk);
  box.AddCallback(ok, kMsgBoxEventEnter);
  box.AddCallback(GiftOnCancel, kMsgBoxEventCancel);
  box.AddCallback(GiftOnCancel, kMsgBoxEventEscape);
}

// The positions come from the box's X() and Y(), so call this after Create. Render draws the
// buttons from the same offsets, 40 and 160, and the same size; keep the two in step.
void PlaceGiftButtons(CNewUIMessageBoxBase& box, CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel, int top,
                      const char* okCaption) {
  ok.SetInfo(kShopDialogButtonSheet, static_cast<float>(box.X() + 40), static_cast<float>(box.Y() + top), 100, 26, 0,
             true);
  ok.SetCaption(okCaption);
  cancel.SetInfo(kShopDialogButtonSheet, static_cast<float>(box.X() + 160), static_cast<float>(box.Y() + top), 100,
                 26, 0, true);
  cancel.SetCaption("Cancelar");
}

// The returned pointer is the sole owner of the control. maxLength goes to the control's set-up
// and limit to SetTextLimit: the name passes 10 for both, the message 50 and 200.
std::unique_ptr<CUITextInputBox> MakeGiftInput(int x, int y, int width, int height, int maxLength, int limit,
                                               bool multiLine) {
  auto input = std::make_unique<CUITextInputBox>();
  if (multiLine) input->SetOption(1);
  input->InitOnMainWindow(width, height, maxLength, 0);
  input->SetPosition(x, y);
  input->SetTextColor(255, 255, 255, 255);
  input->SetBackColor(0, 0, 0, 0);
  input->SetFont(client::UiFontNormal);
  input->SetTextLimit(limit);
  input->SetState(0);
  return input;
}

// "<name> at x,y size w,h" in window pixels, for the client log.
std::string WindowRectText(const char* name, float x, float y, float width, float height) {
  // snprintf cuts a text longer than 127 characters instead of writing past the buffer.
  char text[128];
  std::snprintf(text, sizeof text, "%s at %d,%d size %d,%d", name,
                static_cast<int>(client::graphics::ScaleToWindowX(x)),
                static_cast<int>(client::graphics::ScaleToWindowY(y)),
                static_cast<int>(client::graphics::ScaleToWindowX(width)),
                static_cast<int>(client::graphics::ScaleToWindowY(height)));
  return text;
}

std::string InputRectText(const char* name, const CUITextInputBox& input) {
  return WindowRectText(name, static_cast<float>(input.GetX()), static_cast<float>(input.GetY()),
                        static_cast<float>(input.GetWidth()), static_cast<float>(input.GetHeight()));
}

std::string ButtonRectText(const char* name, const CNewUIMessageBoxButton& button) {
  return WindowRectText(name, button.X(), button.Y(), button.Width(), button.Height());
}

// The buffer starts as zeros and the result is rebuilt from c_str(), so it ends at the first zero.
// Returning the buffer itself would give a string of the full size, and the test for an empty
// recipient in Confirm would never be true.
std::string GiftInputText(const CUITextInputBox& input, int size) {
  std::string buffer(static_cast<size_t>(size), '\0');
  input.GetText(buffer.data(), size);
  return std::string(buffer.c_str());
}

}  // namespace

// A message of exactly 40 is shown whole; one of 41 shows its first 40, then "...", inside the
// quotes. An empty message gets the placeholder, without quotes. This shortens the display alone:
// the request carries the stored message.
std::string ShopGiftMessageLine(const std::string& message) {
  if (message.empty()) return "(sem mensagem)";
  return "\xE2\x80\x9C" + message.substr(0, 40) + (message.size() > 40 ? "..." : "") + "\xE2\x80\x9D";
}

// ---- The recipient and message ----

CMsgBoxIGSSendGift::~CMsgBoxIGSSendGift() { ReleaseInputs(); }

// Runs from both Release and the destructor. The early return makes the second call do nothing, so
// it cannot take the focus from a control that received it in the meantime.
void CMsgBoxIGSSendGift::ReleaseInputs() {
  if (!name_ && !text_) return;
  name_.reset();
  text_.reset();
  // No key may stay with an edit control that is gone.
  CNewUIMessageBoxMng::GetInstance().SetFocusWindow(client::platform::GetMainWindowHandle());
  client::platform::FocusMainWindow();
}

void CMsgBoxIGSSendGift::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseInputs();
}

void CMsgBoxIGSSendGift::Initialize(float depth) {
  AddGiftCallbacks(*this, GiftOnClick, GiftOnOk);
  // Comes before the buttons and inputs, which are placed once from X() and Y().
  Create(0, 0, 300, kShopGiftDialogHeight, depth);
  PlaceGiftButtons(*this, ok_, cancel_, kShopGiftButtonsTop, "Continuar");
  SetBackAlpha(0.5f);
  // Each input sits inside the panel that Render draws for it. Here the panel covers 14 to 286
  // across and the input 22 to 278, 8 units in on both sides; moving one means moving the other.
  name_ = MakeGiftInput(X() + 22, Y() + 171, 256, 14, kShopGiftNameLength, kShopGiftNameLength, false);
  text_ = MakeGiftInput(X() + 22, Y() + 211, 256, 36, 50, 200, true);
  // The name has the keyboard from the start, so typing works without a click.
  name_->GiveFocus(false);
}

void CMsgBoxIGSSendGift::SetInfo(int32_t packageId, int32_t categoryId, int32_t priceId, uint16_t itemType,
                                 int32_t currencyCode, const char* itemName, const char* priceText,
                                 const char* periodText) {
  // The braces follow the field order of ShopOffer, with the item type first, while the parameters
  // begin with the package. The package, category and price ids share one type, so swapping them
  // would compile without an error.
  offer_ = {itemType, packageId, categoryId, priceId, currencyCode, ShopDialogText(itemName), ShopDialogText(priceText),
            ShopDialogText(periodText)};
}

bool CMsgBoxIGSSendGift::Update() {
  ok_.SetEnable(ShopBalanceCovers(offer_.priceText.c_str(), offer_.currencyCode));
  ok_.Update();
  cancel_.Update();
  // The inputs are null after ReleaseInputs; the buttons above are still updated then.
  if (!name_ || !text_) return true;
  // A click on an input gives it the keyboard.
  name_->DoMouseAction();
  text_->DoMouseAction();
  // The copy follows the focus: what is typed elsewhere is not taken.
  if (name_->HaveFocus()) recipient_ = GiftInputText(*name_, kShopGiftNameLength + 1);
  // The size is 199 + 1 = 200, room for the text and its terminating zero. Confirm reads these
  // copies and not the controls.
  if (text_->HaveFocus()) message_ = GiftInputText(*text_, kShopGiftMessageLength + 1);
  // Handled after the copies, so the input being left has its latest text stored before the focus
  // moves. With neither input focused, Tab goes to the name.
  if (IsKeyPress(static_cast<int>(client::platform::VK_TAB))) {
    if (name_->HaveFocus()) text_->GiveFocus(false);
    else name_->GiveFocus(false);
  }
  return true;
}

bool CMsgBoxIGSSendGift::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  const float x = static_cast<float>(X()), y = static_cast<float>(Y());
  RenderShopDialogHeader(x, y, kShopGiftDialogHeight, "Enviar presente");
  RenderDialogPanelBox(x + 14, y + 166, 272, 22);
  RenderDialogPanelBox(x + 14, y + 206, 272, 44);
  // The outline repeats the panel's rectangle and marks the input that has the keyboard.
  if (name_ && name_->HaveFocus()) RenderOutlineRect(x + 14, y + 166, 272, 22, 255, 200, 80);
  if (text_ && text_->HaveFocus()) RenderOutlineRect(x + 14, y + 206, 272, 44, 255, 200, 80);
  RenderItemSummaryBlock(x + 14, y + 32, 272, offer_.itemName, offer_.periodText);
  RenderPriceSummaryBlock(x + 14, y + 78, 272, offer_.priceText, offer_.currencyCode);
  RenderDialogText(x + 16, y + 152, "Para (nome do personagem):", 268, kShopAlignLeft, ShopTextColor(255, 210, 120),
                   kKitFontBold);
  RenderDialogText(x + 16, y + 192, "Mensagem (opcional):", 268, kShopAlignLeft, ShopTextColor(255, 210, 120),
                   kKitFontBold);
  RenderDialogText(x, y + kShopGiftHintTop, "O presente vai para o Meu Baú de quem receber.", 300, kShopAlignCentre,
                   ShopTextColor(170, 205, 255), kKitFontNormal);
  RenderShopActionButton(x + 40, y + kShopGiftButtonsTop, 100, 26, "Continuar",
                         ShopBalanceCovers(offer_.priceText.c_str(), offer_.currencyCode));
  RenderShopActionButton(x + 160, y + kShopGiftButtonsTop, 100, 26, "Cancelar", true);
  // Drawn after the panels, so that the typed text lies on top of them.
  if (name_) name_->Render();
  if (text_) text_->Render();
  layer.DisableAlphaBlend();
  return true;
}

void CMsgBoxIGSSendGift::Confirm() {
  if (!ShopBalanceCovers(offer_.priceText.c_str(), offer_.currencyCode)) return;
  // Without a hero the own name is empty. An empty recipient is caught first below, so the
  // comparison with the own name can then never match.
  const char* hero = world::Hero != nullptr ? world::Hero->Name : "";
  // strnlen stops at the size of the Name array, so a name that fills it without a terminating
  // zero is not read past its end. The comparison below is exact, including upper and lower case.
  const std::string own(hero, strnlen(hero, sizeof world::Hero->Name));
  if (recipient_.empty()) {
    ShowShopCommonDialog(text::GetGlobalText(3028), text::GetGlobalText(3031));
  } else if (recipient_ == own) {
    ShowShopCommonDialog(text::GetGlobalText(3028), text::GetGlobalText(3032));
  } else {
    std::unique_ptr<CMsgBoxIGSSendGiftConfirmLayout> layout;
    CMsgBoxIGSSendGiftConfirm* next = nullptr;
    if (CreateMessageBox(layout, &next) && next != nullptr) {
      // The confirmation copies all three values, which matters because this dialog is closed
      // right after.
      next->SetInfo(offer_, recipient_, message_);
      ClientLogWrite("[InGameShop] gift confirmation for %s, message line %s; %s\r\n", next->RecipientName().c_str(),
                     ShopGiftMessageLine(next->Message()).c_str(), ButtonRectText("Enviar", next->OkButton()).c_str());
    }
  }
  // Reached after either name notice as well as after the confirmation was raised, so correcting a
  // name means opening the gift dialog again. It also runs when no confirmation box could be made.
  CloseShopDialog(this);
}

// ---- The confirmation ----

void CMsgBoxIGSSendGiftConfirm::Initialize(float depth) {
  AddGiftCallbacks(*this, GiftConfirmOnClick, GiftConfirmOnOk);
  Create(0, 0, 300, 244, depth);
  // The buttons cover 204 to 230 of the 244 units. Render repeats 244 and 204 as literals, so a
  // change here has to be made there too.
  PlaceGiftButtons(*this, ok_, cancel_, 204, "Enviar");
  SetBackAlpha(0.5f);
}

void CMsgBoxIGSSendGiftConfirm::SetInfo(const ShopOffer& offer, const std::string& recipient,
                                        const std::string& message) {
  offer_ = offer;
  // Cuts to the same limits the inputs use, 10 for the name and 199 for the message, whatever the
  // caller passes. Shorter and empty strings come through unchanged.
  recipient_ = recipient.substr(0, kShopGiftNameLength);
  message_ = message.substr(0, kShopGiftMessageLength);
}

bool CMsgBoxIGSSendGiftConfirm::Update() {
  // Checked anew in this second dialog, since the balance may have changed after the first one let
  // the gift through.
  ok_.SetEnable(ShopBalanceCovers(offer_.priceText.c_str(), offer_.currencyCode));
  ok_.Update();
  cancel_.Update();
  return true;
}

bool CMsgBoxIGSSendGiftConfirm::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  const float x = static_cast<float>(X()), y = static_cast<float>(Y());
  RenderShopDialogHeader(x, y, 244, "Confirmar presente");
  RenderItemSummaryBlock(x + 14, y + 32, 272, offer_.itemName, offer_.periodText);
  RenderDialogPanelBox(x + 14, y + 78, 272, 40);
  RenderLabelValueRow(x + 22, y + 84, 256, "Para", recipient_, ShopTextColor(255, 210, 120));
  RenderDialogText(x + 22, y + 100, ShopGiftMessageLine(message_), 256, kShopAlignLeft, ShopTextColor(200, 200, 200),
                   kKitFontNormal);
  // The recipient panel above ends at 78 + 40 = 118, so the price block starts 6 units below it.
  RenderPriceSummaryBlock(x + 14, y + 124, 272, offer_.priceText, offer_.currencyCode);
  RenderDialogText(x, y + 182, "O valor sai do seu saldo ao enviar.", 300, kShopAlignCentre,
                   ShopTextColor(170, 205, 255), kKitFontNormal);
  RenderShopActionButton(x + 40, y + 204, 100, 26, "Enviar",
                         ShopBalanceCovers(offer_.priceText.c_str(), offer_.currencyCode));
  RenderShopActionButton(x + 160, y + 204, 100, 26, "Cancelar", true);
  layer.DisableAlphaBlend();
  return true;
}

void CMsgBoxIGSSendGiftConfirm::Confirm() {
  // Guards the Enter key as well as the button, since both lead here.
  if (!ShopBalanceCovers(offer_.priceText.c_str(), offer_.currencyCode)) return;
  network::InGameShopOffer offer;
  offer.numbers[0] = static_cast<uint32_t>(offer_.packageId);
  offer.numbers[1] = static_cast<uint32_t>(offer_.categoryId);
  offer.numbers[2] = static_cast<uint32_t>(offer_.priceId);
  offer.value = offer_.itemType;
  offer.currencyKind = static_cast<uint32_t>(offer_.currencyCode);
  // Sends the full stored message, not the shortened line on screen. The dialog then closes at
  // once; nothing here waits for an answer.
  network::SendRequestInGameShopGift(offer, recipient_, message_);
  CloseShopDialog(this);
}

bool CMsgBoxIGSSendGiftLayout::SetLayout() {
  CMsgBoxIGSSendGift* box = GetMsgBox();
  // On false Initialize has not run, so the box has no callbacks, buttons or inputs.
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool CMsgBoxIGSSendGiftConfirmLayout::SetLayout() {
  CMsgBoxIGSSendGiftConfirm* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool ShowShopSendGift(const ShopOffer& offer) {
  std::unique_ptr<CMsgBoxIGSSendGiftLayout> layout;
  CMsgBoxIGSSendGift* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  // SetInfo takes the package first and the item type fourth, unlike the field order of ShopOffer.
  box->SetInfo(offer.packageId, offer.categoryId, offer.priceId, offer.itemType, offer.currencyCode,
               offer.itemName.c_str(), offer.priceText.c_str(), offer.periodText.c_str());
  const ShopPriceSummary summary = SummarisePrice(offer.priceText, offer.currencyCode);
  ClientLogWrite("[InGameShop] gift dialog shows: price %s, balance %s, after %s\r\n", summary.price.c_str(),
                 summary.balance.c_str(), summary.after.c_str());
  // Both accessors return null when the inputs do not exist, and the log line dereferences them.
  if (box->NameInput() != nullptr && box->MessageInput() != nullptr)
    ClientLogWrite("[InGameShop] gift dialog's %s, %s, %s\r\n", InputRectText("Para", *box->NameInput()).c_str(),
                   InputRectText("Mensagem", *box->MessageInput()).c_str(),
                   ButtonRectText("Continuar", box->OkButton()).c_str());
  return true;
}

}  // namespace qx::ui
