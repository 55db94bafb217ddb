// The process-wide system menu, option window and server message window of
// the login flow, as the client's window set hands them to CUIMng.
#pragma once

#include <string>

#include "scenes/winkit/LoginFlowWindows.h"

namespace qx::scenes {

class CSysMenuWin;
class COptionWin;
class CServerMsgWin;

CSysMenuWin& SysMenuWindow();
COptionWin& OptionWindow();
CServerMsgWin& ServerMsgWindow();

// The window of the three, or null for any other.
CWin* SystemWindow(LoginFlowWindow which);
// Runs the window's create step; false for a window that is not one of the three.
bool CreateSystemWindow(LoginFlowWindow which);

}  // namespace qx::scenes
