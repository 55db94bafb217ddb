// The HTML UI's window-side glue: offering window messages to its main
// context and keeping its contexts at the window's size. Until the HTML
// engine exists the UI is never started, so nothing is consumed or resized.
#pragma once

#include <cstdint>

#include "platform/PlatformTypes.h"

namespace qxrml {

// Offers a window message to the main HTML context; true when it consumed it.
bool HandleWindowMessage(qx::client::platform::NativeWindowHandle window, unsigned message, uintptr_t wParam,
                         intptr_t lParam);
// Resizes every HTML context to the client size; ignored until the UI started
// or when a size is not positive.
void ResizeContexts(int width, int height);

}  // namespace qxrml
