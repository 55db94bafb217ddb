// The mouse capture: while a button is held the window keeps receiving the
// pointer's events, also when the pointer leaves it.
#pragma once

#include "platform/NativeWindowTypes.h"

namespace qx::client::platform {

// Captures the mouse for the window (null is ignored).
void CaptureMouse(NativeWindowHandle window);
// Releases the capture; nothing when none is held.
void ReleaseMouseCapture();
// The window holding the capture; null when none.
NativeWindowHandle MouseCaptureWindow();

}  // namespace qx::client::platform
