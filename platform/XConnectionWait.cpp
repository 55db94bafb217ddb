#include "platform/XConnectionWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

namespace qx::client::platform {
namespace {

struct Xlib {
  int (*pending)(Display*) = nullptr;
  int (*connection)(Display*) = nullptr;
};

const Xlib& GetXlib() {
  static const Xlib xlib = [] {
    Xlib found;
    // Loaded already by SDL's X11 video driver; nothing here links it.
    if (void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD)) {
      found.pending = reinterpret_cast<int (*)(Display*)>(dlsym(library, "XPending"));
      found.connection = reinterpret_cast<int (*)(Display*)>(dlsym(library, "XConnectionNumber"));
    }
    return found;
  }();
  return xlib;
}

}  // namespace

int WaitForXInput(SDL_Window* window, int timeoutMs) {
  if (window == nullptr) return -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return -1;
  const Xlib& xlib = GetXlib();
  if (xlib.pending == nullptr || xlib.connection == nullptr) return -1;
  Display* display = info.info.x11.display;
  // XPending sends what waits for the server and takes in what came: events
  // read off the connection while a reply was awaited (the GL driver's
  // requests) wait in Xlib's queue, out of the poll's sight.
  if (xlib.pending(display) > 0) return 1;
  pollfd connection{xlib.connection(display), POLLIN, 0};
  return poll(&connection, 1, timeoutMs > 0 ? timeoutMs : 0) > 0 ? 1 : 0;
}

}  // namespace qx::client::platform
