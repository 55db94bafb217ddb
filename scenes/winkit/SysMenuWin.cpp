/*
 * Lays a framed column of buttons over a full-screen veil and turns their clicks into calls on the
 * window manager. Create chooses the login or character layout from the current scene, and
 * SetPosition then places the rows from the frame's size. Show keeps the frame and buttons in step
 * with the base window, whose update calls UpdateWhileActive only while the menu is shown and
 * active.
 */
#include "scenes/winkit/SysMenuWin.h"

#include "audio/AudioService.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLogWrite.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/SystemWindowParts.h"
#include "text/GlobalText.h"
#include "ui/kit/KeyStates.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kSysMenuEscapeKey = 27;
constexpr int kSysMenuClickSound = 25;
constexpr int kSysMenuButtonGap = 4;
constexpr int kSysMenuFirstRowY = 33;
constexpr int kSysMenuCloseFromBottom = 52;
// Logging out back to the server list.
constexpr uint8_t kLogOutToServerList = 2;

constexpr int kSysMenuTexts[kSysMenuButtons] = {381, 382, 385, 388};

}  // namespace

// The base destructor runs after these members are gone and only drops its list nodes, so the
// texts are freed here.
CSysMenuWin::~CSysMenuWin() {
  for (CButton& button : buttons_) button.ReleaseText();
}

void CSysMenuWin::Create() {
  const world::CInput& input = world::CInput::GetInstance();
  // The base Create releases first, which empties the button list, so creating the menu again does
  // not add the buttons twice.
  CWin::Create(input.width, input.height, kWinVeil, false);
  frame_.Create(kSysMenuFramePieces, 1, 10);
  for (int i = 0; i < kSysMenuButtons; ++i) {
    CButton& button = buttons_[static_cast<size_t>(i)];
    CreateMenuButton(button, text::GetGlobalText(kSysMenuTexts[i]));
    AddButton(&button);
  }
  CButton& serverList = buttons_[kSysMenuServerList];
  // The scene is read only here, so the layout does not follow a later scene change until Create
  // runs again.
  if (CurrentSceneId == kSceneCharacterSelect) {
    serverList.enabled = 1;
    frame_.SetLine(kSysMenuCharacterLines);
  } else {
    serverList.enabled = 0;
    frame_.SetLine(kSysMenuLoginLines);
  }
  // Comes after SetLine, because centring uses the frame's height.
  SetPosition((input.width - frame_.GetWidth()) / 2, (input.height - frame_.GetHeight()) / 2);
}

void CSysMenuWin::SetPosition(int x, int y) {
  // The window itself stays the full-screen veil; only the frame moves.
  frame_.SetPosition(x, y);
  const int fx = frame_.X();
  const int fy = frame_.Y();
  const int fw = frame_.GetWidth();
  const int fh = frame_.GetHeight();
  const int bw = static_cast<int>(buttons_[0].Width());
  const int bh = static_cast<int>(buttons_[0].Height());
  const int bx = fx + (fw - bw) / 2;
  for (int i = kSysMenuExit; i <= kSysMenuServerList; ++i)
    buttons_[static_cast<size_t>(i)].SetPosition(bx, fy + kSysMenuFirstRowY + i * (bh + kSysMenuButtonGap));
  // The first two rows are measured from the frame's top, the last two from its bottom, so these
  // follow the line count. With buttons 30 high, exit is at 33 and server list at 67 from the top;
  // close is 52 and options 86 above the bottom.
  const int closeY = fy + fh - kSysMenuCloseFromBottom;
  buttons_[kSysMenuClose].SetPosition(bx, closeY);
  buttons_[kSysMenuOptions].SetPosition(bx, closeY - bh - kSysMenuButtonGap);
}

bool CSysMenuWin::CursorInWin(int area) {
  // Refusing the title area keeps CWin::Update from starting a title drag.
  if (area == kWinAreaTitle) return false;
  return CWin::CursorInWin(area);
}

void CSysMenuWin::Show(bool show) {
  // Compared before the base call changes the state, so repeated calls with the same value log
  // nothing.
  if (show != IsShown()) {
    // What the end-to-end road waits on and where it presses.
    const CButton& close = buttons_[kSysMenuClose];
    if (show)
      ::ClientLogWrite("> System menu opened; close button on screen at %d,%d.\r\n",
                       static_cast<int>(close.Left() + close.Width() / 2), static_cast<int>(close.Top() + close.Height() / 2));
    else
      ::ClientLogWrite("> System menu closed.\r\n");
  }
  CWin::Show(show);
  frame_.Show(show);
  for (CButton& button : buttons_) button.Show(show);
}

void CSysMenuWin::PreRelease() { frame_.Release(); }

void CSysMenuWin::UpdateWhileActive(double) {
  CUIMng& manager = CUIMng::GetInstance();
  ILoginFlowWindows& windows = GetLoginFlowWindows();
  // One chain, so at most one action runs per frame and the earlier button wins.
  if (buttons_[kSysMenuExit].clicked != 0) {
    manager.PopUpMsgWin(kPopupExitCountdown);
  } else if (buttons_[kSysMenuServerList].clicked != 0) {
    network::SendRequestLogOut(kLogOutToServerList);
    manager.HideWin(this);
    if (CWin* selection = windows.Window(LoginFlowWindow::kCharSelMain); selection != nullptr)
      manager.HideWin(selection);
  } else if (buttons_[kSysMenuOptions].clicked != 0) {
    manager.HideWin(this);
    if (CWin* options = windows.Window(LoginFlowWindow::kOption); options != nullptr) manager.ShowWin(options);
  } else if (buttons_[kSysMenuClose].clicked != 0) {
    // Closing by button involves no Escape to flip the parity back. Left set, it would be cleared
    // by the next Escape that opens the menu, and the check below would then close it at once.
    manager.ClearEscapeParity();
    manager.HideWin(this);
  } else if (world::CInput::GetInstance().textInputFocus == 0 && ui::IsKeyPress(kSysMenuEscapeKey) &&
             !manager.EscapeParity()) {
    // The manager flips the parity on every Escape before the windows
    // update, so the Escape that opened the menu does not close it.
    audio::PlaySoundEffect(kSysMenuClickSound);
    manager.HideWin(this);
  }
}

void CSysMenuWin::RenderControls() {
  frame_.Render();
  RenderButtons();
}

}  // namespace qx::scenes
