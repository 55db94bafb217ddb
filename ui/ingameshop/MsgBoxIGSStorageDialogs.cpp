/*
 * Builds the dialogs a player passes through to use a stored shop item and sends the use request
 * at the end. A Show function raises the information dialog through its layout, whose SetLayout
 * calls Initialize for size, buttons and textures, and then fills it with SetInfo. OK runs the
 * dialog's Confirm, which hands a copy of the entry to the next dialog or sends the request, and
 * then the dialog closes. The entry is the state carried from step to step, so each dialog stands
 * on its own once filled.
 */
#include "ui/ingameshop/MsgBoxIGSStorageDialogs.h"

#include "assets/BitmapLoading.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextRowWrap.h"
#include "ui/ingameshop/MsgBoxIGSBuyConfirm.h"
#include "ui/ingameshop/ShopDialogBlocks.h"
#include "ui/ingameshop/ShopDialogFamily.h"
#include "ui/ingameshop/ShopTexts.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "world/CharacterLookup.h"
#include "world/buffs/BuffStateSystem.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kUseRowsMax = 150;
// Bytes per wrapped row, terminator included. WrapUseText cuts its input to 254 bytes, so even a
// text that stays on one row fits with its zero byte.
constexpr int kUseRowSize = 255;
constexpr int kUseRowWidth = 150;

int UseFlowOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  auto* dialog = static_cast<ShopUseFlowDialog*>(box);
  return ShopDialogOkCancelClick(box, dialog->OkButton(), dialog->CancelButton());
}

// Confirm has to run before the close, because it reads the entry kept in this box. The follow-up
// dialog is therefore raised while this one still exists.
int UseFlowOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  static_cast<ShopUseFlowDialog*>(box)->Confirm();
  CloseShopDialog(box);
  return kMsgBoxHandled;
}

int UseFlowOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CloseShopDialog(box);
  return kMsgBoxHandled;
}

// Wraps a text to the given pixel width through a flat buffer in which row i starts at byte i *
// 255, so row 2 starts at 510. The input is cut to 254 bytes first, and the rows are copied into
// strings, so nothing points into the buffer afterwards.
std::vector<std::string> WrapUseText(const std::string& text, int width) {
  std::vector<char> rows(static_cast<size_t>(kUseRowsMax) * kUseRowSize, '\0');
  const int count = WrapTextToRows(text.substr(0, 254).c_str(), rows.data(), kUseRowsMax, kUseRowSize, width,
                                   false, '#');
  std::vector<std::string> out;
  // The second bound keeps the read inside the buffer if the returned count is larger than the
  // number of rows it holds.
  for (int i = 0; i < count && i < kUseRowsMax; ++i) out.emplace_back(&rows[static_cast<size_t>(i) * kUseRowSize]);
  return out;
}

// The one place in this flow that sends the request. The two keys, the item type and the type
// letter identify the line; the item name is for display and is not sent.
void SendUse(const ShopStorageEntry& entry) {
  network::ConfirmInGameShopUse(entry.key1, entry.key2, entry.itemType, entry.typeLetter);
  ClientLogWrite("[InGameShop] use request sent for storage line %u\r\n", entry.key1);
}

// Creates a dialog from its layout type and gives back the typed box, or null when it could not be
// created. The box has its size and buttons but no texts yet, so the caller must check for null
// and then call SetInfo.
template <typename Layout>
typename Layout::BoxType* RaiseShopDialog() {
  std::unique_ptr<Layout> layout;
  typename Layout::BoxType* box = nullptr;
  if (!CreateMessageBox(layout, &box)) return nullptr;
  return box;
}

// Where the dialog's OK is, in window pixels (the end-to-end runs click it).
void LogOkPlace(const char* dialog, const CNewUIMessageBoxButton& ok) {
  ClientLogWrite("[InGameShop] %s's OK at %d,%d size %d,%d\r\n", dialog,
                 static_cast<int>(client::graphics::ScaleToWindowX(ok.X())),
                 static_cast<int>(client::graphics::ScaleToWindowY(ok.Y())),
                 static_cast<int>(client::graphics::ScaleToWindowX(ok.Width())),
                 static_cast<int>(client::graphics::ScaleToWindowY(ok.Height())));
}

// Rows are 12 units apart and start 50 below the box's top, so the third row sits at y + 74.
void RenderUseRows(int x, int y, const std::vector<std::string>& rows) {
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  for (size_t i = 0; i < rows.size(); ++i)
    text.RenderText(x + 20, y + 50 + 12 * static_cast<int>(i), rows[i].c_str(), 170, 0, kShopAlignLeft);
}

}  // namespace

// ---- The flow's base ----

ShopUseFlowDialog::~ShopUseFlowDialog() { ReleaseTextures(); }

// Gives back what SetUp loaded. Both Release and the destructor call it, so it clears its two
// markers at the end, and a second call does nothing.
void ShopUseFlowDialog::ReleaseTextures() {
  if (classicLoaded_) ReleaseClassicShopDialogTextures();
  // A non-zero picture means SetUp took its own-picture branch, which also loaded the button
  // sheet, so the two are released together.
  if (picture_ != 0) {
    assets::DeleteBitmap(picture_);
    assets::DeleteBitmap(kShopDialogButtonSheet);
  }
  classicLoaded_ = false;
  picture_ = 0;
}

void ShopUseFlowDialog::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseTextures();
}

// Shared setup, called once from each Initialize. The classic look ignores picture and
// pictureFile, which is why those callers can pass 0 and nullptr.
void ShopUseFlowDialog::SetUp(float depth, int width, int height, int okX, int buttonY, bool classicLook,
                              int32_t picture, const char* pictureFile) {
  if (classicLook) {
    LoadClassicShopDialogTextures();
    classicLoaded_ = true;
  } else {
    assets::LoadBitmap("Interface\\InGameShop\\Ingame_Bt03.tga", kShopDialogButtonSheet, kKitFilterLinear,
                       kKitWrapClampToEdge, false);
    assets::LoadBitmap(pictureFile, picture, kKitFilterLinear, kKitWrapClampToEdge, false);
    picture_ = picture;
  }
  // Enter acts as OK and Escape as cancel. A left click goes through UseFlowOnClick, which tests
  // it against the two buttons.
  AddCallback(UseFlowOnClick, kMsgBoxEventLeftClick);
  AddCallback(UseFlowOnOk, kMsgBoxEventOk);
  AddCallback(UseFlowOnOk, kMsgBoxEventEnter);
  AddCallback(UseFlowOnCancel, kMsgBoxEventCancel);
  AddCallback(UseFlowOnCancel, kMsgBoxEventEscape);
  // The buttons below are placed from X() and Y(), so the box has to be created first.
  Create(0, 0, width, height, depth);
  for (CNewUIMessageBoxButton* button : {&ok_, &cancel_}) {
    const bool isOk = button == &ok_;
    // Each button is 52 wide and the second starts 72 after the first, so the pair spans 124. The
    // callers' okX centres it: (210 - 124) / 2 = 43 for the information dialogs and (190 - 124) /
    // 2 = 33 for the confirmations.
    button->SetInfo(kShopDialogButtonSheet, static_cast<float>(X() + okX + (isOk ? 0 : 72)),
                    static_cast<float>(Y() + buttonY), 52, 26, 0, true);
    button->SetTextOffset(0, -1);
    button->SetCaption(text::GetGlobalText(isOk ? 228 : 229));
  }
  SetBackAlpha(0.5f);
}

bool ShopUseFlowDialog::Update() {
  ok_.Update();
  cancel_.Update();
  return true;
}

// ---- The purchase's information ----

void CMsgBoxIGSStorageItemInfo::Initialize(float depth) {
  SetUp(depth, 210, 202, 43, 168, false, kShopStorageInfoTexture, "Interface\\InGameShop\\ingame_Box_List_A.tga");
}

// Copies everything it shows, with each text cut to 254 bytes, so the caller's strings need not
// outlive the call.
void CMsgBoxIGSStorageItemInfo::SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter,
                                        const std::string& itemName, const std::string& quantityText,
                                        const std::string& periodText) {
  entry_ = {key1, key2, itemType, typeLetter, itemName.substr(0, 254)};
  info1_ = FormatShopText(3040, "Quantidade: %s", {quantityText}).substr(0, 254);
  info2_ = FormatShopText(3039, "Validade: %s", {periodText}).substr(0, 254);
}

bool CMsgBoxIGSStorageItemInfo::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  // White keeps the background picture free of a tint left by earlier drawing.
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  const float x = static_cast<float>(X()), y = static_cast<float>(Y());
  // 0xFFFF is the entry's default type, meaning no item was set. The background picture is left
  // out then, while the texts and buttons are still drawn.
  if (entry_.itemType != 0xFFFF) RenderImage(kShopStorageInfoTexture, x, y, 210, 202);
  RenderDialogText(x, y + 10, text::GetGlobalText(3049), 210, kShopAlignCentre, ShopTextColor(255, 255, 255),
                   kKitFontBold);
  RenderDialogText(x, y + 100, entry_.itemName, 210, kShopAlignCentre, ShopTextColor(255, 255, 0), kKitFontBold);
  RenderDialogText(x + 30, y + 124, info1_, 150, kShopAlignLeft, ShopTextColor(255, 255, 255), kKitFontNormal);
  RenderDialogText(x + 30, y + 140, info2_, 150, kShopAlignLeft, ShopTextColor(255, 255, 255), kKitFontNormal);
  OkButton().Render();
  CancelButton().Render();
  layer.DisableAlphaBlend();
  return true;
}

// Sends nothing itself. If the use confirmation cannot be raised, the flow ends here, since
// UseFlowOnOk closes this dialog either way. The gift dialog inherits this step, so from here on a
// gift and a purchase take the same path.
void CMsgBoxIGSStorageItemInfo::Confirm() {
  if (CMsgBoxIGSUseItemConfirm* next = RaiseShopDialog<CMsgBoxIGSUseItemConfirmLayout>()) {
    next->SetInfo(entry_.key1, entry_.key2, entry_.itemType, entry_.typeLetter, entry_.itemName);
    LogOkPlace("use confirmation", next->OkButton());
  }
}

// ---- The gift's information ----

void CMsgBoxIGSGiftStorageItemInfo::Initialize(float depth) {
  // The look chooses between two picture files, but both go into the same slot, so Render and
  // ReleaseTextures need not know which one was loaded.
  SetUp(depth, 210, 306, 43, 270, false, kShopGiftStorageInfoTexture,
        GetHudLook() == 6 ? "Interface\\InGameShop\\ingame_Box_List_B_cv.tga"
                          : "Interface\\InGameShop\\ingame_Box_List_B.tga");
}

void CMsgBoxIGSGiftStorageItemInfo::SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter,
                                            const std::string& sender, const std::string& message,
                                            const std::string& itemName, const std::string& quantityText,
                                            const std::string& periodText) {
  // The base fills the entry and the two information lines that this dialog also draws. The call
  // is qualified because this SetInfo hides the base one.
  CMsgBoxIGSStorageItemInfo::SetInfo(key1, key2, itemType, typeLetter, itemName, quantityText, periodText);
  senderLine_ = FormatShopText(3041, "De: %s", {sender}).substr(0, 254);
  // The message is cut to 199 bytes before wrapping. The width of 180 matches the width Render
  // draws the rows with.
  messageRows_ = WrapUseText(message.substr(0, 199), 180);
}

bool CMsgBoxIGSGiftStorageItemInfo::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  const float x = static_cast<float>(X()), y = static_cast<float>(Y());
  const bool lookSix = GetHudLook() == 6;
  RenderImage(kShopGiftStorageInfoTexture, x, y, 210, 306);
  RenderDialogText(x, y + 10, text::GetGlobalText(3048), 210, kShopAlignCentre, ShopTextColor(255, 255, 255),
                   kKitFontBold);
  RenderDialogText(x, y + 100, entry_.itemName, 210, kShopAlignCentre, ShopTextColor(255, 255, 0), kKitFontBold);
  RenderDialogText(x, y + 177, senderLine_, 210, kShopAlignCentre,
                   lookSix ? ShopTextColor(255, 220, 150) : ShopTextColor(0, 0, 0), kKitFontBold);
  RenderDialogText(x + 30, y + 124, info1_, 150, kShopAlignLeft, ShopTextColor(255, 255, 255), kKitFontNormal);
  RenderDialogText(x + 30, y + 140, info2_, 150, kShopAlignLeft, ShopTextColor(255, 255, 255), kKitFontNormal);
  OkButton().Render();
  CancelButton().Render();
  // The text colours follow the look as the picture does: light text for look 6, black for the
  // others.
  const uint32_t messageColor = lookSix ? ShopTextColor(230, 230, 255, 230) : ShopTextColor(0, 0, 0);
  // Draws at most eight message rows, 12 apart from y + 192; further rows stay available through
  // MessageRows().
  for (size_t i = 0; i < messageRows_.size() && i < 8; ++i)
    RenderDialogText(x + 22, y + 192 + 12.0f * static_cast<float>(i), messageRows_[i], 180, kShopAlignLeft,
                     messageColor, kKitFontNormal);
  layer.DisableAlphaBlend();
  return true;
}

// ---- The use confirmation ----

void CMsgBoxIGSUseItemConfirm::Initialize(float depth) { SetUp(depth, 190, 179, 33, 140, true, 0, nullptr); }

void CMsgBoxIGSUseItemConfirm::SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter,
                                       const std::string& itemName) {
  entry_ = {key1, key2, itemType, typeLetter, itemName.substr(0, 254)};
  // The question is built from the shortened name and wrapped here once, so Render only draws
  // finished rows.
  rows_ = WrapUseText(FormatShopText(2923, "Usar %s agora?", {entry_.itemName}), kUseRowWidth);
}

// Shared by both confirmations, which differ in background and title. The title is centred over
// 190, the width both pass to SetUp, so a change of that width has to be made here too.
bool CMsgBoxIGSUseItemConfirm::RenderConfirmation(int background, int titleText) {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderDimBackground(true);
  RenderClassicShopBackground(static_cast<float>(X()), static_cast<float>(Y()), background);
  RenderDialogText(static_cast<float>(X()), static_cast<float>(Y() + 10), text::GetGlobalText(titleText), 190,
                   kShopAlignCentre, ShopTextColor(255, 255, 255), kKitFontBold);
  RenderUseRows(X(), Y(), rows_);
  OkButton().Render();
  CancelButton().Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CMsgBoxIGSUseItemConfirm::Render() { return RenderConfirmation(7, 2922); }

// Decides whether a second question is needed. Group -1 stands for an item without a buff group
// and is also used when no buff data is loaded. In that case, or when there is no hero or no
// active buff of the group, the request goes out at once.
void CMsgBoxIGSUseItemConfirm::Confirm() {
  const world::BuffScriptLoader* buffs = world::GetBuffScriptLoader();
  const int group = buffs != nullptr ? buffs->GetBuffGroupOfItem(entry_.itemType) : -1;
  std::string active;
  if (group != -1 && world::Hero != nullptr && world::Hero->Object.Buffs.FindActiveBuffNameOfGroup(group, active)) {
    if (CMsgBoxIGSUseBuffConfirm* next = RaiseShopDialog<CMsgBoxIGSUseBuffConfirmLayout>()) {
      next->SetInfo(entry_.key1, entry_.key2, entry_.itemType, entry_.typeLetter, entry_.itemName, active);
      LogOkPlace("buff confirmation", next->OkButton());
    }
    // Returns even if the buff dialog could not be raised, so a buff is not replaced without the
    // player having been asked.
    return;
  }
  SendUse(entry_);
}

// ---- The buff confirmation ----

void CMsgBoxIGSUseBuffConfirm::Initialize(float depth) { SetUp(depth, 190, 159, 33, 120, true, 0, nullptr); }

void CMsgBoxIGSUseBuffConfirm::SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter,
                                       const std::string& itemName, const std::string& buffName) {
  entry_ = {key1, key2, itemType, typeLetter, itemName.substr(0, 254)};
  buffName_ = buffName.substr(0, 254);
  // The item name fills the first and third places and the running buff's name the second.
  // WrapUseText cuts the finished sentence to 254 bytes again, so long names can shorten its end.
  rows_ = WrapUseText(FormatShopText(3047, "%s substitui %s. Usar %s?", {entry_.itemName, buffName_, entry_.itemName}),
                      kUseRowWidth);
}

bool CMsgBoxIGSUseBuffConfirm::Render() { return RenderConfirmation(5, 3046); }

// Sends without looking at the buffs again. The inherited Confirm would find the same buff still
// active and raise this question once more.
void CMsgBoxIGSUseBuffConfirm::Confirm() { SendUse(entry_); }

// ---- Layouts and openers ----

bool CMsgBoxIGSStorageItemInfoLayout::SetLayout() {
  // Initialize is not virtual, so each layout calls it on its concrete box type to get that
  // dialog's size and pictures. The texts come later, from whoever raised the dialog.
  CMsgBoxIGSStorageItemInfo* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool CMsgBoxIGSGiftStorageItemInfoLayout::SetLayout() {
  CMsgBoxIGSGiftStorageItemInfo* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool CMsgBoxIGSUseItemConfirmLayout::SetLayout() {
  CMsgBoxIGSUseItemConfirm* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool CMsgBoxIGSUseBuffConfirmLayout::SetLayout() {
  CMsgBoxIGSUseBuffConfirm* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

// True means the dialog is on screen, not that the item was used. The outcome depends on the
// buttons pressed later.
bool ShowShopStorageItemInfo(const ShopStorageEntry& entry, const std::string& quantityText,
                             const std::string& periodText) {
  CMsgBoxIGSStorageItemInfo* box = RaiseShopDialog<CMsgBoxIGSStorageItemInfoLayout>();
  if (box == nullptr) return false;
  box->SetInfo(entry.key1, entry.key2, entry.itemType, entry.typeLetter, entry.itemName, quantityText, periodText);
  LogOkPlace("storage information", box->OkButton());
  return true;
}

bool ShowShopGiftStorageItemInfo(const ShopStorageEntry& entry, const std::string& sender,
                                 const std::string& message, const std::string& quantityText,
                                 const std::string& periodText) {
  CMsgBoxIGSGiftStorageItemInfo* box = RaiseShopDialog<CMsgBoxIGSGiftStorageItemInfoLayout>();
  if (box == nullptr) return false;
  // Sender and message come before the item name here, unlike in the purchase's SetInfo. All of
  // them are strings, so a mix-up in the order would still compile.
  box->SetInfo(entry.key1, entry.key2, entry.itemType, entry.typeLetter, sender, message, entry.itemName,
               quantityText, periodText);
  LogOkPlace("storage information", box->OkButton());
  return true;
}

}  // namespace qx::ui
