/*
 * Keeps the latest notices in fixed rows that are drawn top to bottom, growing the frame by five
 * lines per notice until all five rows are in use.
 */
#include "scenes/winkit/ServerMsgWin.h"

#include <algorithm>
#include <cstring>

#include "scenes/winkit/SystemWindowParts.h"

namespace qx::scenes {

namespace {
constexpr int kServerMsgTextX = 11;
constexpr int kServerMsgTextY = 12;
constexpr int kServerMsgRowHeight = 20;
}  // namespace

void CServerMsgWin::Create() {
  CWinEx::Create(kServerMsgFramePieces, 1, kServerMsgLines * kServerMsgFrameLinesPerMessage);
  for (auto& line : lines_) line.fill('\0');
  count_ = 0;
}

void CServerMsgWin::AddMessage(const std::string& text) {
  ++count_;
  if (count_ > kServerMsgLines) {
    count_ = kServerMsgLines;
    // When full, rows two to five move up, the oldest is lost and the newest takes the last row;
    // the frame keeps its size.
    std::move(lines_.begin() + 1, lines_.end(), lines_.begin());
  } else {
    SetLine(count_ * kServerMsgFrameLinesPerMessage);
  }
  auto& line = lines_[static_cast<size_t>(count_ - 1)];
  line.fill('\0');
  // Copies at most 82 bytes into the zeroed row, so a terminating NUL always remains.
  std::memcpy(line.data(), text.data(), std::min(text.size(), static_cast<size_t>(kServerMsgLineBytes - 1)));
  Show(true);
}

bool CServerMsgWin::CursorInWin(int area) {
  if (area == kWinAreaWhole || !IsShown()) return false;
  return CWinEx::CursorInWin(area);
}

void CServerMsgWin::RenderControls() {
  for (int i = 0; i < count_; ++i)
    DrawSystemWindowText(x_ + kServerMsgTextX, y_ + kServerMsgTextY + kServerMsgRowHeight * i, 0, Line(i),
                         kSystemTextLeft);
}

}  // namespace qx::scenes
