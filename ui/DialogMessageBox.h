// The dialog box: one text of the NPC dialogue table, wrapped like the common
// box's lines, with one OK button that closes it. Esc and Enter do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

inline constexpr uint32_t kDialogBoxEventOk = 0x0F1F;
inline constexpr int kDialogBoxOkCaptionText = 609;
inline constexpr int32_t kDialogBoxButtonPicture = 31335;

class CDialogMsgBox : public CNewUIMessageBoxBase {
 public:
  // Drops the lines.
  void Release() override { lines_.clear(); }
  bool Update() override;
  bool Render() override;

  // Appends the text wrapped at 180 units and grows the box past two lines;
  // the lines added.
  int AddMsg(const std::string& text, uint32_t color, uint8_t font);
  int AddTextLine(const std::string& text, uint32_t color, uint8_t font);

  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }

 private:
  std::vector<MsgBoxTextLine> lines_;
  CNewUIMessageBoxButton ok_;
};

class CDialogMsgBoxLayout : public TMsgBoxLayout<CDialogMsgBox> {
 public:
  bool SetLayout() override;
};

// Raises the box with the text in opaque white; false when no box could be made.
bool ShowDialogMessageBox(const std::string& text);

}  // namespace qx::ui
