/*
 * Owns the three system windows and maps window identifiers to them. Looking a window up
 * constructs the object if needed but does not run its create step; that is left to
 * CreateSystemWindow.
 */
#include "scenes/winkit/SystemWindows.h"

#include "scenes/winkit/OptionWin.h"
#include "scenes/winkit/ServerMsgWin.h"
#include "scenes/winkit/SysMenuWin.h"

namespace qx::scenes {

// Built on first use and kept to the end of the process, as the manager
// holds them in its lists.
CSysMenuWin& SysMenuWindow() {
  // A static pointer, so no destructor runs at process exit.
  static auto* window = new CSysMenuWin();
  return *window;
}

COptionWin& OptionWindow() {
  static auto* window = new COptionWin();
  return *window;
}

CServerMsgWin& ServerMsgWindow() {
  static auto* window = new CServerMsgWin();
  return *window;
}

CWin* SystemWindow(LoginFlowWindow which) {
  switch (which) {
    case LoginFlowWindow::kSysMenu:
      return &SysMenuWindow();
    case LoginFlowWindow::kOption:
      return &OptionWindow();
    case LoginFlowWindow::kServerMsg:
      return &ServerMsgWindow();
    default:
      return nullptr;
  }
}

// Both switches must cover the same identifiers, or a window could be found but never created
// through here.
bool CreateSystemWindow(LoginFlowWindow which) {
  switch (which) {
    case LoginFlowWindow::kSysMenu:
      // Calling this again rebuilds the same object, so references handed out earlier stay valid.
      SysMenuWindow().Create();
      return true;
    case LoginFlowWindow::kOption:
      OptionWindow().Create();
      return true;
    case LoginFlowWindow::kServerMsg:
      ServerMsgWindow().Create();
      return true;
    default:
      return false;
  }
}

}  // namespace qx::scenes
