// The login and character scenes' system menu: a modal veil with a framed
// column of four buttons that leave the game, go back to the server list,
// open the options or close the menu. Escape closes it again.
#pragma once

#include <array>

#include "scenes/winkit/Button.h"
#include "scenes/winkit/WinEx.h"

namespace qx::scenes {

// Button order of the menu.
enum SysMenuButton { kSysMenuExit = 0, kSysMenuServerList = 1, kSysMenuOptions = 2, kSysMenuClose = 3 };
inline constexpr int kSysMenuButtons = 4;
// The exit countdown popup the exit button opens.
inline constexpr int kPopupExitCountdown = 92;
// The frame's lines in the login scene (no server-list row) and in the character scene.
inline constexpr int kSysMenuLoginLines = 6;
inline constexpr int kSysMenuCharacterLines = 10;

class CSysMenuWin final : public CWin {
 public:
  ~CSysMenuWin() override;
  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override;
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  CWinEx& Frame() { return frame_; }
  CButton& Button(int i) { return buttons_[static_cast<size_t>(i)]; }

 private:
  CWinEx frame_;
  std::array<CButton, kSysMenuButtons> buttons_;
};

}  // namespace qx::scenes
