// The character scene's server message window: a frame in the top left
// corner listing the last five server notices, newest last. It never takes
// a click, so clicks on it reach the scene.
#pragma once

#include <array>
#include <string>

#include "scenes/winkit/WinEx.h"

namespace qx::scenes {

inline constexpr int kServerMsgLines = 5;
inline constexpr int kServerMsgLineBytes = 83;  // with the terminating NUL
inline constexpr int kServerMsgFrameLinesPerMessage = 5;

class CServerMsgWin final : public CWinEx {
 public:
  void Create();
  // Appends the notice (a longer one keeps its first 82 bytes; the caller cuts at a character boundary).
  void AddMessage(const std::string& text);
  bool CursorInWin(int area) override;
  void RenderControls() override;

  int MessageCount() const { return count_; }
  // Line i (0-based) of the shown messages.
  const char* Line(int i) const { return lines_[static_cast<size_t>(i)].data(); }

 private:
  std::array<std::array<char, kServerMsgLineBytes>, kServerMsgLines> lines_{};
  int count_ = 0;
};

}  // namespace qx::scenes
