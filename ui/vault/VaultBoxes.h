// The boxes the vault raises: the deposit and withdrawal money boxes, the
// three code keypads (new code, its repetition, the code check), the lock
// text box and the unlock box, and the refusal of an item the vault may not
// keep. The Act… functions are what each box does with what was typed
// (true: the box closes; false: it stays open); none of them writes the code
// or the lock text anywhere but into its request. Every box but the refusal
// is an entry box: the money boxes take the typed amount, the lock text boxes
// a hidden text of at most 20 bytes, and the three code boxes are key pads
// that take four digits clicked on their shuffled keys.
#pragma once

#include <cstddef>
#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/KeyPadMsgBox.h"
#include "ui/MessageBoxFactory.h"
#include "ui/TextInputMsgBox.h"

namespace qx::ui {

inline constexpr int kVaultDepositPromptText = 420;
inline constexpr int kVaultWithdrawPromptText = 421;
inline constexpr int kVaultNewCodeText = 693;
inline constexpr int kVaultNewCodeHint = 695;
inline constexpr int kVaultRepeatCodeText = 694;
inline constexpr int kVaultRepeatCodeHint = 696;
inline constexpr int kVaultLockTextPrompt = 691;
inline constexpr int kVaultLockTextHint = 697;
inline constexpr int kVaultUnlockTitleText = 242;
inline constexpr int kVaultCodeCheckText = 690;
inline constexpr int kVaultRefusedItemTitle = 3028;
inline constexpr int kVaultRefusedItemText = 667;
// The vault's lock text and the guild's password fill a 20-byte field.
inline constexpr size_t kVaultLockTextLimit = 20;

bool ActOnVaultDeposit(const std::string& text);
bool ActOnVaultWithdrawal(const std::string& text);
// The new code: four digits; four equal ones are refused (text 442).
bool ActOnVaultNewCode(const std::string& text);
// Its repetition: a different one is refused (text 445); a match opens the lock text box.
bool ActOnVaultRepeatedCode(const std::string& text);
// The lock text: a non-empty one of at most 20 bytes locks the vault with the kept code.
bool ActOnVaultLockText(const std::string& text);
bool ActOnVaultUnlockText(const std::string& text);
// The code check: four digits send it.
bool ActOnVaultCodeCheck(const std::string& text);
// The code check given up: the cursor item shows again and a waiting quick move is dropped.
void CancelVaultCodeCheck();

class CZenReceiptMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};
class CZenPaymentMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};
class CStorageLockKeyPadMsgBoxLayout : public TMsgBoxLayout<CNewUIKeyPadMsgBox> {
 public:
  bool SetLayout() override;
};
class CStorageLockCheckKeyPadMsgBoxLayout : public TMsgBoxLayout<CNewUIKeyPadMsgBox> {
 public:
  bool SetLayout() override;
};
class CStorageLockMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};
class CStorageUnlockMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
 public:
  bool SetLayout() override;
};
class CPasswordKeyPadMsgBoxLayout : public TMsgBoxLayout<CNewUIKeyPadMsgBox> {
 public:
  bool SetLayout() override;
};

bool RaiseVaultDepositBox();
bool RaiseVaultWithdrawalBox();
bool RaiseVaultNewCodeKeypad();
bool RaiseVaultUnlockBox();
bool RaiseVaultCodeKeypad();
// The shop's common dialog with title 3028 and message 667.
bool RaiseVaultRefusedItemBox();
// A typed lock text or password the 20-byte field can hold: not empty, at most 20 bytes.
bool FitsVaultLockText(const std::string& text);

}  // namespace qx::ui
