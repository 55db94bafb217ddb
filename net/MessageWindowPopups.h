// The popups of the login flow's message window that the network code opens
// by code (1..146): popup 112 when a connect fails or a link is lost, and the
// refusals of the login and character answers. The message window lives in
// the scenes, which register the opener at start-up; without one a popup is
// only recorded.
#pragma once

#include <vector>

namespace qx::network {

// Opens the message window's popup of the code (refused outside the login
// and character scenes); a non-empty text replaces the code's own.
using MessagePopupOpener = void (*)(int code, const char* text);
// Registers the opener (null: popups are only recorded).
void SetMessagePopupOpener(MessagePopupOpener opener);
// True while an opener is registered.
bool MessagePopupOpenerRegistered();

// Records the code and opens its popup through the registered opener.
void PopUpMsgWin(int code, const char* text = nullptr);
// The codes asked for so far, oldest first, and empties the list.
std::vector<int> TakePoppedUpMessages();

}  // namespace qx::network
