// The mouse capture: while a button is held the window keeps receiving the
// pointer's events, also when the pointer leaves it.
#pragma once

namespace qx::client::platform {

struct NativeWindow;

// Captures the mouse for the window (null is ignored).
void CaptureMouse(NativeWindow* window);
// Releases the capture; nothing when none is held.
void ReleaseMouseCapture();
// The window holding the capture; null when none.
NativeWindow* MouseCaptureWindow();

}  // namespace qx::client::platform
