// Whether this process can open a display, asked of SDL the way the client
// asks. The client-run tests skip only when it cannot: once a display
// opens, a client that fails to show its window is a failure.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace qx::test {

inline bool CanOpenDisplay(std::string* why = nullptr) {
  // An X server without -noreset refuses connections for a moment after its
  // last client left, so a refused connection is tried again.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      // The client refuses SDL's windowless drivers unless they were asked
      // for on purpose, so they count as no display here too.
      const char* driver = SDL_GetCurrentVideoDriver();
      const char* chosen = std::getenv("SDL_VIDEODRIVER");
      const bool windowless = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (windowless && (chosen == nullptr || *chosen == '\0')) {
        if (why != nullptr) *why = std::string("only SDL's windowless driver ") + driver;
        return false;
      }
      return true;
    }
  }
  if (why != nullptr) *why = SDL_GetError();
  return false;
}

}  // namespace qx::test
