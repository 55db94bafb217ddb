// Whether this process can open a display, asked of SDL the way the client
// asks. The client-run tests skip only when it cannot: once a display
// opens, a client that fails to show its window is a failure.
#pragma once

#include <SDL.h>

#include <string>

namespace qx::test {

inline bool CanOpenDisplay(std::string* why = nullptr) {
  // An X server without -noreset refuses connections for a moment after its
  // last client left, so a refused connection is tried again.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return true;
    }
  }
  if (why != nullptr) *why = SDL_GetError();
  return false;
}

}  // namespace qx::test
