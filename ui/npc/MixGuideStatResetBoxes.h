// Two NPC dialogue boxes with the look of the NPC menus: the Elpis NPC's
// guide (two buttons that show an explanation inside the box, a third that
// opens the mix window in the Elpis mix type, and a close button that ends
// the talk) and the stat-point reset NPC's box (one button that asks the
// server for the reset, refused here while the hero wears any equipment).
#pragma once

#include <array>
#include <cstdint>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr uint32_t kElpisEventFirstText = 0x0F1C;
inline constexpr uint32_t kElpisEventSecondText = 0x0F1D;
inline constexpr uint32_t kElpisEventOpenMix = 0x0F1E;
inline constexpr uint32_t kResetPointEventReset = 0x0F2B;
inline constexpr int kElpisMixType = 7;

class CElpisMsgBox : public CNewUIMessageBoxBase {
 public:
  void SetButtonInfo();
  bool Update() override;
  bool Render() override;
  int ExtraRows() const { return extraRows_; }
  // 0 nothing chosen yet, else the event of the explanation shown.
  uint32_t ShownText() const { return shownText_; }
  void SetShownText(uint32_t event) { shownText_ = event; }
  // The three menu buttons, then the close button.
  const CNewUIMessageBoxButton& GetButton(int index) const { return buttons_[static_cast<size_t>(index)]; }

 private:
  void RenderTexts();

  std::array<CNewUIMessageBoxButton, 4> buttons_{};
  int extraRows_ = 12;
  uint32_t shownText_ = 0;
};

class CResetCharacterPointMsgBox : public CNewUIMessageBoxBase {
 public:
  void SetButtonInfo();
  bool Update() override;
  bool Render() override;
  int ExtraRows() const { return extraRows_; }
  // The reset button, then the close button.
  const CNewUIMessageBoxButton& GetButton(int index) const { return buttons_[static_cast<size_t>(index)]; }

 private:
  std::array<CNewUIMessageBoxButton, 2> buttons_{};
  int extraRows_ = 7;
};

class CElpisMsgBoxLayout : public TMsgBoxLayout<CElpisMsgBox> {
 public:
  bool SetLayout() override;
};
class CResetCharacterPointMsgBoxLayout : public TMsgBoxLayout<CResetCharacterPointMsgBox> {
 public:
  bool SetLayout() override;
};

// Raise the box; false when none was shown.
bool RaiseElpisBox();
bool RaiseResetCharacterPointBox();

}  // namespace qx::ui
