// The popups of the login flow's message window, opened by code (1..146)
// from outside the scene windows, such as the network code's popup 112 when
// a connect fails or a link is lost.
#pragma once

#include <vector>

namespace qx::scenes {

// Opens the message window's popup of the code through the window manager
// (refused outside the login and character scenes); a non-empty text
// replaces the code's own.
void PopUpMsgWin(int code, const char* text = nullptr);
// The codes asked for so far, oldest first, and empties the list.
std::vector<int> TakePoppedUpMessages();

}  // namespace qx::scenes
