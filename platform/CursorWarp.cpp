/*
 * Moves the cursor sideways through SDL, after checking that a window has the mouse and that
 * relative mode is off.
 */
#include "platform/CursorWarp.h"

#include <SDL.h>

namespace qx::client::platform {

bool IsCursorMoveHeld() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  return SDL_GetMouseFocus() == nullptr || SDL_GetRelativeMouseMode() == SDL_TRUE;
}

void WarpCursorToX(int x) {
  if (IsCursorMoveHeld()) return;
  int y = 0;
  SDL_GetMouseState(nullptr, &y);
  SDL_WarpMouseInWindow(SDL_GetMouseFocus(), x, y);
}

}  // namespace qx::client::platform
