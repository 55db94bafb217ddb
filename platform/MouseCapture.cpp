#include "platform/MouseCapture.h"

#include <SDL.h>

#include "platform/NativeWindowTypes.h"

namespace qx::client::platform {

namespace {

NativeWindowHandle g_captureWindow = nullptr;

// SDL captures for the window that has the mouse focus; without video there is
// no window to capture for, and only the bookkeeping changes.
void SetSdlCapture(bool enabled) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_CaptureMouse(enabled ? SDL_TRUE : SDL_FALSE);
}

}  // namespace

void CaptureMouse(NativeWindowHandle window) {
  if (window == nullptr) return;
  g_captureWindow = window;
  SetSdlCapture(true);
}

void ReleaseMouseCapture() {
  if (g_captureWindow == nullptr) return;
  g_captureWindow = nullptr;
  SetSdlCapture(false);
}

NativeWindowHandle MouseCaptureWindow() { return g_captureWindow; }

}  // namespace qx::client::platform
