#include "ui/vault/VaultBoxes.h"

#include <cstdint>
#include <memory>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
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

bool ConfigureVaultBox(CNewUICommonMessageBox* box, int type, const std::string& text, MsgBoxCallback ok,
                       MsgBoxCallback cancel) {
  if (box == nullptr) return false;
  if (!box->Initialize(type, text, kVaultBoxTextColour, 0, kVaultBoxDepth)) return false;
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(ok, kMsgBoxEventEnter);
  if (type == kCommonBoxOkCancel) {
    box->AddCallback(cancel, kMsgBoxEventCancel);
    box->AddCallback(cancel, kMsgBoxEventEscape);
  }
  return true;
}

bool ConfigureVaultPrompt(CNewUICommonMessageBox* box, int text) {
  return ConfigureVaultBox(box, kCommonBoxOkCancel, text::GetGlobalText(text), VaultBoxClose, VaultBoxClose);
}

// The actions play the click themselves; a taken entry closes the box.
int CloseVaultEntry(CNewUIMessageBoxBase* box, bool taken) {
  if (!taken) return kMsgBoxGoOn;
  return PostMsgBoxClose(box);
}

int VaultDepositOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return CloseVaultEntry(box, ActOnVaultDeposit(ReadTypedText(box)));
}

int VaultWithdrawalOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  return CloseVaultEntry(box, ActOnVaultWithdrawal(ReadTypedText(box)));
}

// A money entry of at most 11 digits under its prompt; Enter and OK act,
// cancel closes, Esc does nothing.
bool ConfigureVaultMoneyEntry(CNewUITextInputMsgBox* box, int text, MsgBoxCallback ok) {
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 0, 50, 12, 11, 0)) return false;
  if (CUITextInputBox* input = box->Input()) input->SetOptionFlags(kTextInputAmountFlags);
  box->AddMsg(text::GetGlobalText(text), kVaultBoxTextColour, 0);
  box->AddCallback(ok, kMsgBoxEventEnter);
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(VaultBoxClose, kMsgBoxEventCancel);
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
  return ConfigureVaultMoneyEntry(GetMsgBox(), kVaultDepositPromptText, VaultDepositOk);
}
bool CZenPaymentMsgBoxLayout::SetLayout() {
  return ConfigureVaultMoneyEntry(GetMsgBox(), kVaultWithdrawPromptText, VaultWithdrawalOk);
}
bool CStorageLockKeyPadMsgBoxLayout::SetLayout() { return ConfigureVaultPrompt(GetMsgBox(), kVaultNewCodeText); }
bool CStorageLockCheckKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultPrompt(GetMsgBox(), kVaultRepeatCodeText);
}
bool CStorageLockMsgBoxLayout::SetLayout() { return ConfigureVaultPrompt(GetMsgBox(), kVaultLockTextPrompt); }
bool CStorageUnlockMsgBoxLayout::SetLayout() { return ConfigureVaultPrompt(GetMsgBox(), kVaultUnlockTitleText); }

bool CPasswordKeyPadMsgBoxLayout::SetLayout() {
  return ConfigureVaultBox(GetMsgBox(), kCommonBoxOkCancel, text::GetGlobalText(kVaultCodeCheckText),
                           VaultCodeCheckGiveUp, VaultCodeCheckGiveUp);
}

bool CMsgBoxIGSCommonLayout::SetLayout() {
  const std::string text =
      text::GetGlobalText(kVaultRefusedItemTitle) + "\n" + text::GetGlobalText(kVaultRefusedItemText);
  return ConfigureVaultBox(GetMsgBox(), kCommonBoxOk, text, VaultBoxClose, VaultBoxClose);
}

bool RaiseVaultDepositBox() { return RaiseVaultLayout<CZenReceiptMsgBoxLayout>(); }
bool RaiseVaultWithdrawalBox() { return RaiseVaultLayout<CZenPaymentMsgBoxLayout>(); }
bool RaiseVaultNewCodeKeypad() { return RaiseVaultLayout<CStorageLockKeyPadMsgBoxLayout>(); }
bool RaiseVaultUnlockBox() { return RaiseVaultLayout<CStorageUnlockMsgBoxLayout>(); }
bool RaiseVaultCodeKeypad() { return RaiseVaultLayout<CPasswordKeyPadMsgBoxLayout>(); }
bool RaiseVaultRefusedItemBox() { return RaiseVaultLayout<CMsgBoxIGSCommonLayout>(); }

}  // namespace qx::ui
