/*
 * Moves a screen point into client coordinates by subtracting the position SDL reports: with the
 * window at (100, 50), (130, 70) becomes (30, 20).
 */
#include "platform/ScreenPoints.h"

#include <SDL.h>

#include "platform/SdlWindowHandle.h"

namespace qx::client::platform {

void ScreenToClientPoint(NativeWindowHandle window, int& x, int& y) {
  if (window == nullptr || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  int originX = 0;
  int originY = 0;
  SDL_GetWindowPosition(ToSdlWindow(window), &originX, &originY);
  x -= originX;
  y -= originY;
}

}  // namespace qx::client::platform
