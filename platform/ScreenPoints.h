// Points in screen coordinates turned into a window's client coordinates,
// for messages that carry screen positions (the mouse wheel).
#pragma once

namespace qx::client::platform {

struct NativeWindow;

// Subtracts the window's client origin on the screen from the point; a null
// window, or no video, leaves the point as it is.
void ScreenToClientPoint(NativeWindow* window, int& x, int& y);

}  // namespace qx::client::platform
