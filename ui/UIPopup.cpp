/*
 * Keeps the record of one popup at a time: Open refuses a second one, stores the lines, flags and
 * callback and works out the height, and Close reports a code through the callback. openId_
 * doubles as the open flag.
 */
#include "ui/UIPopup.h"

#include "app/ClientClock.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr int kPopupWidth = 213;
constexpr int kPopupBaseHeight = 43;
constexpr int kPopupButtonRow = 20;
constexpr int kPopupExtraRow = 17;
constexpr size_t kPopupLineChars = 255;

}  // namespace

uint32_t CUIPopup::Open(std::span<const std::string> lines, uint32_t flags, PopupResultCallback callback) {
  if (lines.size() > static_cast<size_t>(kPopupMaxLines)) return 0;
  if (IsOpen()) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", "SetPopup", TYPE_SYSTEM_MESSAGE, 0, nullptr);
    return 0;
  }
  Reset();
  int height = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    lines_[i] = lines[i].substr(0, kPopupLineChars);
    height += KitText().GetTextExtentPoint(lines_[i].c_str()).cy + 2;
  }
  lineCount_ = static_cast<int>(lines.size());
  callback_ = callback;
  flags_ = flags;
  width_ = kPopupWidth;
  height_ = height + kPopupBaseHeight;
  if ((flags & (kPopupOk | kPopupOkCancel | kPopupTwoChoices)) != 0) height_ += kPopupButtonRow;
  if ((flags & kPopupInputLine) != 0) height_ += kPopupExtraRow;
  if ((flags & kPopupTimerBar) != 0) height_ += kPopupExtraRow;
  openId_ = client::GetClientTickCount();
  // A tick of 0 would read as closed.
  if (openId_ == 0) openId_ = 1;
  return openId_;
}

void CUIPopup::Close() {
  if (!IsOpen()) return;
  if (callback_ != nullptr) {
    int code = 1;
    if ((flags_ & kPopupOk) != 0) code = 2;
    else if ((flags_ & kPopupOkCancel) != 0) code = 4;
    else if ((flags_ & kPopupTwoChoices) != 0) code = 16;
    const PopupResultCallback callback = callback_;
    // Cleared before the call, so a Close from inside the callback does not call it again. openId_
    // is still set then, so an Open from there is refused.
    callback_ = nullptr;
    callback(code);
  }
  openId_ = 0;
}

void CUIPopup::Reset() {
  callback_ = nullptr;
  openId_ = 0;
  lineCount_ = 0;
  flags_ = 0;
  for (std::string& line : lines_) line.clear();
}

}  // namespace qx::ui
