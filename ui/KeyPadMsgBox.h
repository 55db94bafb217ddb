// The key pad: a 230 x 252 box with ten digit keys in a shuffled order, a
// delete key, OK and cancel, and a masked field for the numeric code being
// typed. The box binds the click, the digit and the delete events itself;
// each layout over it adds its lines and binds OK and cancel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

inline constexpr int kKeyPadWidth = 230;
inline constexpr int kKeyPadHeight = 252;
inline constexpr int kKeyPadMaxCode = 20;
// Key pad kinds the layouts pick.
inline constexpr int kKeyPadCodeCheck = 1;
inline constexpr int kKeyPadNewCode = 3;
inline constexpr int kKeyPadRepeatCode = 4;
// A digit key was clicked (payload: the digit, 4 bytes), or the delete key.
inline constexpr uint32_t kMsgBoxEventKeyPadDigit = 0x0F03;
inline constexpr uint32_t kMsgBoxEventKeyPadDelete = 0x0F04;

inline constexpr int32_t kKeyPadKeyTexture = 31071;
inline constexpr int32_t kKeyPadKeyPressedTexture = 31072;
inline constexpr int32_t kKeyPadFieldTexture = 31046;
inline constexpr int32_t kKeyPadDeleteTexture = 31047;
inline constexpr int32_t kKeyPadDeleteOverTexture = 31048;
inline constexpr int32_t kKeyPadDeletePressedTexture = 31049;

// A digit key: its picture alone (the box draws the digit over it).
class CNewUIKeyPadButton : public CNewUIMessageBoxButton {
 public:
  void Render() override;
};

class CNewUIDeleteKeyPadButton : public CNewUIMessageBoxButton {
 public:
  void Render() override;
};

class CNewUIKeyPadMsgBox : public CNewUIMessageBoxBase {
 public:
  // The kind, the number of digits the code takes (1..20), the box at depth
  // 3, a new digit order and an empty entry; false when the box cannot be made.
  bool Initialize(int type, int codeLength);
  // One line, neither wrapped nor growing the box.
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);
  void PlaceButtons();

  void Release() override;
  void SetPos(int x, int y) override;
  bool Update() override;
  bool Render() override;

  // Appends the digit while the entry is shorter than the code.
  void TypeDigit(int digit);
  // Drops the last digit of a non-empty entry.
  void DeleteDigit();
  void ClearEntry() { entry_.clear(); }
  // The code's digits are all one digit (a code of 0 or 1 digits counts).
  bool IsSingleDigitCode() const;
  bool IsComplete() const { return static_cast<int>(entry_.size()) == codeLength_; }

  void SetFirstEntry(const std::string& code) { firstEntry_ = code.substr(0, static_cast<size_t>(codeLength_)); }
  const std::string& FirstEntry() const { return firstEntry_; }
  const std::string& Entry() const { return entry_; }
  int GetType() const { return type_; }
  int CodeLength() const { return codeLength_; }
  const std::array<int, 10>& KeyDigits() const { return digits_; }
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  CNewUIMessageBoxButton& Key(int index) { return keys_[static_cast<size_t>(index)]; }
  CNewUIMessageBoxButton& DeleteKey() { return delete_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 private:
  void ShuffleDigits();

  int type_ = 0;
  int codeLength_ = 0;
  std::array<int, 10> digits_ = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::string entry_;
  std::string firstEntry_;
  std::vector<MsgBoxTextLine> lines_;
  std::array<CNewUIKeyPadButton, 10> keys_;
  CNewUIDeleteKeyPadButton delete_;
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

// ---- Callbacks the pad binds ------------------------------------------------------------
// The first key under the mouse posts its digit; else delete, OK, cancel.
int KeyPadOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int KeyPadOnDigit(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int KeyPadOnDelete(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

}  // namespace qx::ui
