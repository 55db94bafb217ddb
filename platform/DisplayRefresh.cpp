/*
 * Reads the rate from display 0's current mode; SDL's own "unspecified" is also 0.
 */
#include "platform/DisplayRefresh.h"

#include <SDL.h>

namespace qx::client::platform {

int QueryDisplayRefreshHz() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace qx::client::platform
