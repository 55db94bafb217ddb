// Moving the mouse cursor inside the main window for game code that puts it
// on a window it opens.
#pragma once

namespace qx::client::platform {

// True when the cursor is not to be moved: no window has the mouse (the
// pointer is outside, or there is no display), or the mouse is captured in
// relative mode.
bool IsCursorMoveHeld();
// Puts the cursor at x window pixels of the window that has the mouse, its
// height kept; nothing while the cursor is held.
void WarpCursorToX(int x);

}  // namespace qx::client::platform
