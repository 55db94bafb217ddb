// The classic popup record: a message of up to ten lines with its button
// flags, the callback that takes its close code, and the tick it opened at.
// The castle answers open and close it; nothing draws it or feeds it input.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qx::ui {

// Button and extra-line flags of a popup.
inline constexpr uint32_t kPopupOk = 0x01;
inline constexpr uint32_t kPopupOkCancel = 0x02;
inline constexpr uint32_t kPopupTwoChoices = 0x04;
inline constexpr uint32_t kPopupTimerBar = 0x08;
inline constexpr uint32_t kPopupInputLine = 0x10;
inline constexpr int kPopupMaxLines = 10;

using PopupResultCallback = int (*)(int closeCode);

class CUIPopup {
 public:
  // Records the non-empty lines and the flags and measures the height; 0
  // (nothing changed) for more than ten lines, or while a popup is open
  // (which says "SetPopup" in the chat). Else the open id: the client tick.
  uint32_t Open(std::span<const std::string> lines, uint32_t flags, PopupResultCallback callback);
  // Hands the close code to the callback once (OK 2, OK and Cancel 4, two
  // choices 16, else 1) and closes; nothing while closed.
  void Close();
  // Closed, with no lines, flags or callback.
  void Reset();

  bool IsOpen() const { return openId_ != 0; }
  uint32_t OpenId() const { return openId_; }
  int LineCount() const { return lineCount_; }
  const std::string& Line(int index) const { return lines_[static_cast<size_t>(index)]; }
  uint32_t Flags() const { return flags_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  PopupResultCallback callback_ = nullptr;
  uint32_t openId_ = 0;
  int lineCount_ = 0;
  std::array<std::string, kPopupMaxLines> lines_;
  uint32_t flags_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qx::ui
