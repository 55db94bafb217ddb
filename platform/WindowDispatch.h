// Delivery of window messages to the procedure of the live window they are
// addressed to, synchronously (send) or from the queue (dispatch), and the
// default procedure that window procedures fall back to.
#pragma once

#include <cstdint>

#include "platform/MessageQueue.h"

namespace qx::client::platform {
struct NativeWindow;
class SdlWindow;

// The windows that exist; a window registers itself while it lives.
void RegisterLiveWindow(NativeWindow* handle, SdlWindow* window);
void UnregisterLiveWindow(NativeWindow* handle);
// The live window of a handle; null when there is none.
SdlWindow* FindLiveWindow(NativeWindow* handle);
bool IsLiveWindow(NativeWindow* handle);

// Gets the first look at every sent or dispatched message; true when it took
// the message (result is then the answer). Child controls that are not SDL
// windows (edit fields) receive their messages, and the keyboard messages
// while they hold the focus, through it.
using WindowMessageRouter = bool (*)(NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam,
                                     intptr_t& result);
// Installs the router; null removes it.
void SetWindowMessageRouter(WindowMessageRouter router);

// Calls the window's procedure at once and returns its result; 0 when the
// window does not exist.
intptr_t SendWindowMessage(NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
// Hands a queued message to the router or its window's procedure; a message
// nobody takes (its window no longer exists, or none) is dropped: false.
bool DispatchWindowMessage(const WindowMessage& message);

// What a window does with a message its procedure passes on: WM_SYSCOMMAND
// SC_CLOSE sends WM_CLOSE, WM_CLOSE destroys the window (which then receives
// WM_DESTROY), Alt+F4 posts SC_CLOSE; everything else returns 0.
intptr_t DefaultWindowProcedure(NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace qx::client::platform
