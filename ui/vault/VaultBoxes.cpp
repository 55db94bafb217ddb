#include "ui/vault/VaultBoxes.h"

#include "ui/ingameshop/MsgBoxIGSCommon.h"

#include <cstdint>
#include <memory>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLog.h"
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
bool FitsCode(const std::string& text) {
  uint16_t code = 0;
  return ReadVaultCode(text, code);
}
bool FitsLockText(const std::string& text) { return !text.empty(); }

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
// A code of four hidden digits, typed in the field until the keypad face exists.
constexpr VaultEntryShape CodeEntry(int prompt, int hint) { return {50, 4, 1, kTextInputAmountFlags, prompt, hint}; }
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

int VaultNewCodeOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsCode, ActOnVaultNewCode);
}
int VaultRepeatedCodeOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsCode, ActOnVaultRepeatedCode);
}
int VaultLockTextOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsLockText, ActOnVaultLockText);
}
int VaultUnlockTextOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsLockText, ActOnVaultUnlockText);
}
int VaultCodeCheckOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return TakeVaultEntry(box, FitsCode, ActOnVaultCodeCheck);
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
  if (text.empty()) return false;
  audio::PlaySoundEffect(kVaultBoxSound);
  network::SendRequestStorageLock(1, VaultAgreedCode(), text);
  VaultAgreedCode() = 0;
  return true;
}

bool ActOnVaultUnlockText(const std::string& text) {
  if (text.empty()) return false;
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
  return ConfigureVaultEntry(GetMsgBox(), CodeEntry(kVaultNewCodeText, kVaultNewCodeHint), VaultNewCodeOk,
                             VaultBoxClose, true);
}
bool CStorageLockCheckKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), CodeEntry(kVaultRepeatCodeText, kVaultRepeatCodeHint), VaultRepeatedCodeOk,
                             VaultBoxClose, true);
}
bool CStorageLockMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), LockTextEntry(kVaultLockTextPrompt), VaultLockTextOk, VaultBoxClose, true);
}
bool CStorageUnlockMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), LockTextEntry(kVaultUnlockTitleText), VaultUnlockTextOk, VaultBoxClose,
                             true);
}

bool CPasswordKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultEntry(GetMsgBox(), CodeEntry(kVaultCodeCheckText, kVaultNewCodeHint), VaultCodeCheckOk,
                             VaultCodeCheckGiveUp, true);
}


bool RaiseVaultDepositBox() { return RaiseVaultLayout<CZenReceiptMsgBoxLayout>(); }
bool RaiseVaultWithdrawalBox() { return RaiseVaultLayout<CZenPaymentMsgBoxLayout>(); }
bool RaiseVaultNewCodeKeypad() { return RaiseVaultLayout<CStorageLockKeyPadMsgBoxLayout>(); }
bool RaiseVaultUnlockBox() { return RaiseVaultLayout<CStorageUnlockMsgBoxLayout>(); }
bool RaiseVaultCodeKeypad() { return RaiseVaultLayout<CPasswordKeyPadMsgBoxLayout>(); }
bool RaiseVaultRefusedItemBox() {
  return ShowShopCommonDialog(text::GetGlobalText(kVaultRefusedItemTitle), text::GetGlobalText(kVaultRefusedItemText));
}

}  // namespace qx::ui
