#include "ui/vault/VaultBoxes.h"

#include "ui/ingameshop/MsgBoxIGSCommon.h"

#include <cstdint>
#include <array>
#include <utility>
#include <memory>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextInputBox.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/vault/StorageInventory.h"
#include "ui/vault/VaultRules.h"

namespace qx::ui {

namespace {

constexpr int kVaultBoxSound = 25;
constexpr uint32_t kVaultBoxTextColour = 0xFFFFFFFFu;
constexpr float kVaultBoxDepth = 10.0f;

// The first code of a new lock, kept between the two keypads, and the code
// the lock text box locks with.
std::string& VaultFirstCode() {
  static std::string code;
  return code;
}
uint16_t& VaultAgreedCode() {
  static uint16_t code = 0;
  return code;
}

void VaultMessage(int text) { CreateCommonMessageBox(text::GetGlobalText(text), kVaultBoxTextColour); }

uint64_t VaultHeroMoney() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0; }
uint64_t VaultStoredMoney() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->storage_gold : 0; }

int CloseVaultBox(CNewUIMessageBoxBase* box) { return MsgBoxCloseCallback(box, nullptr); }

int VaultBoxClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return CloseVaultBox(box); }

int VaultCodeCheckGiveUp(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CancelVaultCodeCheck();
  return PostMsgBoxClose(box);
}

bool FitsMoney(const std::string& text) {
  uint64_t amount = 0;
  return ParseVaultMoneyEntry(text, amount);
}
bool FitsLockText(const std::string& text) { return FitsVaultLockText(text); }

// An entry the box cannot take leaves it open. A taken one closes the box
// before its action runs (the actions play the click themselves): the
// action may open the next box or a notice, and only the top box can close,
// so a close posted after it would be dropped and leave this box under it.
int TakeVaultEntry(CNewUIMessageBoxBase* box, bool (*fits)(const std::string&), bool (*act)(const std::string&)) {
  const std::string typed = ReadTypedText(box);
  if (!fits(typed)) return kMsgBoxGoOn;
  CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(box);
  act(typed);
  return kMsgBoxHandled;
}

int VaultDepositOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsMoney, ActOnVaultDeposit);
}

int VaultWithdrawalOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsMoney, ActOnVaultWithdrawal);
}

// What a vault entry box asks for: the input line's size, length and style,
// and the texts above it (0: none).
struct VaultEntryShape {
  int inputWidth;
  int maxLength;
  int passwordFlag;
  unsigned optionFlags;
  int firstText;
  int secondText;
};

// A money entry of at most 11 digits under its prompt.
constexpr VaultEntryShape MoneyEntry(int prompt) { return {50, 11, 0, kTextInputAmountFlags, prompt, 0}; }
// The lock text: up to 20 hidden characters, max(20 / 10, 1) x 50 units wide.
constexpr VaultEntryShape LockTextEntry(int prompt) { return {100, 20, 1, 0, prompt, kVaultLockTextHint}; }

// Enter and OK act; cancel (and Escape, when given) gives up.
bool ConfigureVaultEntry(CNewUITextInputMsgBox* box, const VaultEntryShape& shape, MsgBoxCallback ok,
                         MsgBoxCallback cancel, bool escapeCancels) {
  if (box == nullptr ||
      !box->Initialize(kCommonBoxOkCancel, 0, shape.inputWidth, 12, shape.maxLength, shape.passwordFlag))
    return false;
  if (CUITextInputBox* input = box->Input(); input != nullptr && shape.optionFlags != 0)
    input->SetOptionFlags(shape.optionFlags);
  for (int text : {shape.firstText, shape.secondText})
    if (text != 0) box->AddMsg(text::GetGlobalText(text), kVaultBoxTextColour, 0);
  box->AddCallback(ok, kMsgBoxEventEnter);
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(cancel, kMsgBoxEventCancel);
  if (escapeCancels) box->AddCallback(cancel, kMsgBoxEventEscape);
  // Names the box by its prompt for a person reading the log (never what is typed).
  ClientLogWrite("[VAULT] entry box %d open\r\n", shape.firstText);
  return true;
}

int VaultLockTextOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsLockText, ActOnVaultLockText);
}
int VaultUnlockTextOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsLockText, ActOnVaultUnlockText);
}
// ---- The code key pads ----
constexpr int kVaultPadDigits = 4;

// A pad whose code is not complete stays open (the new-code steps still
// click); a complete one closes before its action runs, as the entry boxes do.
int TakeVaultCode(CNewUIMessageBoxBase* base, bool (*act)(const std::string&), bool clickWhenShort) {
  auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(base);
  if (pad == nullptr) return kMsgBoxGoOn;
  if (!pad->IsComplete()) {
    if (clickWhenShort) audio::PlaySoundEffect(kVaultBoxSound);
    return kMsgBoxGoOn;
  }
  const std::string code = pad->Entry();
  pad->ClearEntry();
  CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(pad);
  act(code);
  return kMsgBoxHandled;
}

int VaultNewCodeOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultCode(box, ActOnVaultNewCode, true);
}
int VaultRepeatedCodeOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultCode(box, ActOnVaultRepeatedCode, true);
}
int VaultCodeCheckOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultCode(box, ActOnVaultCodeCheck, false);
}

// A pad of four digits under its two lines; OK and cancel are the layout's,
// Enter and Escape do nothing on a pad.
bool ConfigureVaultKeyPad(CNewUIKeyPadMsgBox* pad, int type, int prompt, int hint, MsgBoxCallback ok,
                          MsgBoxCallback cancel) {
  if (pad == nullptr || !pad->Initialize(type, kVaultPadDigits)) return false;
  pad->AddMsg(text::GetGlobalText(prompt), kVaultBoxTextColour, 0);
  pad->AddMsg(text::GetGlobalText(hint), kVaultBoxTextColour, 0);
  pad->AddCallback(ok, kMsgBoxEventOk);
  pad->AddCallback(cancel, kMsgBoxEventCancel);
  // Where each digit's key and OK lie in window pixels, for a person reading
  // the log (the digits' places, never what is typed).
  const auto centre = [](const CNewUIMessageBoxButton& b) {
    return std::pair<int, int>{static_cast<int>((b.X() + b.Width() / 2) * client::UiScaleX),
                               static_cast<int>((b.Y() + b.Height() / 2) * client::UiScaleY)};
  };
  std::array<std::pair<int, int>, 10> byDigit{};
  for (int i = 0; i < 10; ++i) byDigit[static_cast<size_t>(pad->KeyDigits()[static_cast<size_t>(i)])] = centre(pad->Key(i));
  std::string keys = "[VAULT] key pad " + std::to_string(prompt) + " open; digits 0-9 at";
  for (const auto& [x, y] : byDigit) keys += " " + std::to_string(x) + "," + std::to_string(y);
  const auto [okX, okY] = centre(pad->OkButton());
  ClientLogWrite("%s; ok at %d,%d\r\n", keys.c_str(), okX, okY);
  return true;
}

template <typename TLayout>
bool RaiseVaultLayout() {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace

// ---- What the boxes do with what was typed ----------------------------------------------

bool ActOnVaultDeposit(const std::string& text) {
  uint64_t amount = 0;
  if (!ParseVaultMoneyEntry(text, amount)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  if (JudgeVaultDeposit(amount, VaultHeroMoney()) == VaultMoneyVerdict::kNotEnough)
    VaultMessage(kVaultNotEnoughMoneyText);
  else
    network::SendRequestStorageMoney(0, amount);
  return true;
}

bool ActOnVaultWithdrawal(const std::string& text) {
  uint64_t amount = 0;
  if (!ParseVaultMoneyEntry(text, amount)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  CNewUIStorageInventory* vault = GetStorageWindow();
  const bool locked = vault != nullptr && vault->IsLocked();
  const bool accepted = vault != nullptr && vault->IsCodeAccepted();
  switch (JudgeVaultWithdrawal(amount, VaultHeroMoney(), VaultStoredMoney(), locked, accepted)) {
    case VaultMoneyVerdict::kOverLimit: VaultMessage(kVaultOverLimitText); break;
    case VaultMoneyVerdict::kNotEnough: VaultMessage(kVaultNotEnoughMoneyText); break;
    case VaultMoneyVerdict::kAskCode:
      vault->SetPendingWithdrawal(amount);
      RaiseVaultCodeKeypad();
      break;
    case VaultMoneyVerdict::kSend: network::SendRequestStorageMoney(1, amount); break;
  }
  return true;
}

bool ActOnVaultNewCode(const std::string& text) {
  uint16_t code = 0;
  if (!ReadVaultCode(text, code)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  if (IsVaultCodeTooPlain(text)) {
    VaultMessage(kVaultSameDigitsText);
    return true;
  }
  VaultFirstCode() = text;
  RaiseVaultLayout<CStorageLockCheckKeyPadMsgBoxLayout>();
  return true;
}

bool ActOnVaultRepeatedCode(const std::string& text) {
  uint16_t code = 0;
  if (!ReadVaultCode(text, code)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  const bool same = text == VaultFirstCode();
  VaultFirstCode().clear();
  if (!same) {
    VaultMessage(kVaultCodeMismatchText);
    return true;
  }
  VaultAgreedCode() = code;
  RaiseVaultLayout<CStorageLockMsgBoxLayout>();
  return true;
}

bool ActOnVaultLockText(const std::string& text) {
  if (!FitsVaultLockText(text)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  network::SendRequestStorageLock(1, VaultAgreedCode(), text);
  VaultAgreedCode() = 0;
  return true;
}

bool ActOnVaultUnlockText(const std::string& text) {
  if (!FitsVaultLockText(text)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  network::SendRequestStorageLock(2, 0, text);
  return true;
}

bool ActOnVaultCodeCheck(const std::string& text) {
  uint16_t code = 0;
  if (!ReadVaultCode(text, code)) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  network::SendRequestStorageLock(0, code, std::string());
  return true;
}

void CancelVaultCodeCheck() {
  audio::PlaySoundEffect(kVaultBoxSound);
  if (CNewUIPickedItem* picked = GetPickedItem()) picked->ShowPickedItem();
  if (CNewUIStorageInventory* vault = GetStorageWindow(); vault != nullptr && vault->IsVisible())
    vault->SetPendingAutoMove(false);
}

// ---- The boxes ----------------------------------------------------------------------------

bool CZenReceiptMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), MoneyEntry(kVaultDepositPromptText), VaultDepositOk, VaultBoxClose, false);
}
bool CZenPaymentMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), MoneyEntry(kVaultWithdrawPromptText), VaultWithdrawalOk, VaultBoxClose,
                             false);
}
bool CStorageLockKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultKeyPad(GetMsgBox(), kKeyPadNewCode, kVaultNewCodeText, kVaultNewCodeHint, VaultNewCodeOk,
                              VaultBoxClose);
}
bool CStorageLockCheckKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultKeyPad(GetMsgBox(), kKeyPadRepeatCode, kVaultRepeatCodeText, kVaultRepeatCodeHint,
                              VaultRepeatedCodeOk, VaultBoxClose);
}
bool CStorageLockMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), LockTextEntry(kVaultLockTextPrompt), VaultLockTextOk, VaultBoxClose, true);
}
bool CStorageUnlockMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), LockTextEntry(kVaultUnlockTitleText), VaultUnlockTextOk, VaultBoxClose,
                             true);
}

bool CPasswordKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultKeyPad(GetMsgBox(), kKeyPadCodeCheck, kVaultCodeCheckText, kVaultNewCodeHint,
                              VaultCodeCheckOk, VaultCodeCheckGiveUp);
}


bool RaiseVaultDepositBox() { return RaiseVaultLayout<CZenReceiptMsgBoxLayout>(); }
bool RaiseVaultWithdrawalBox() { return RaiseVaultLayout<CZenPaymentMsgBoxLayout>(); }
bool RaiseVaultNewCodeKeypad() { return RaiseVaultLayout<CStorageLockKeyPadMsgBoxLayout>(); }
bool RaiseVaultUnlockBox() { return RaiseVaultLayout<CStorageUnlockMsgBoxLayout>(); }
bool RaiseVaultCodeKeypad() { return RaiseVaultLayout<CPasswordKeyPadMsgBoxLayout>(); }
bool RaiseVaultRefusedItemBox() {
  return ShowShopCommonDialog(text::GetGlobalText(kVaultRefusedItemTitle), text::GetGlobalText(kVaultRefusedItemText));
}

bool FitsVaultLockText(const std::string& text) { return !text.empty() && text.size() <= kVaultLockTextLimit; }

}  // namespace qx::ui
