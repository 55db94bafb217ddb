// The popups of the login flow's message window, opened by code (1..146)
// from outside the scene windows, such as the network code's popup 112 when
// a connect fails or a link is lost.
#pragma once

#include <vector>

namespace qx::scenes {

// Opens the message window with the text of the code.
void PopUpMsgWin(int code);
// The codes opened so far, oldest first, and empties the list.
std::vector<int> TakePoppedUpMessages();

}  // namespace qx::scenes
