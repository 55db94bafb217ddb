// Waiting for input on the X connection a window's events come through.
#pragma once

struct SDL_Window;

namespace qx::client::platform {

// Waits up to timeoutMs for input on the X connection SDL reads the window's
// events from, without pumping SDL's events: 1 when events are there (in
// Xlib's queue already or arriving on the connection), 0 when none came in
// time, -1 when the window is not on X (or Xlib is not at hand).
int WaitForXInput(SDL_Window* window, int timeoutMs);

}  // namespace qx::client::platform
