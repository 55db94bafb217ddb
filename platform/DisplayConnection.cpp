/*
 * Guards the client's display at startup and while it runs. AcceptVideoDriver turns down a driver
 * that shows nothing, and WatchDisplayConnection hooks Xlib's I/O error so that a broken
 * connection reaches OnDisplayLost. That function runs the handler from one atomic slot and ends
 * the process itself if the slot is empty or the handler returns.
 */
#include "platform/DisplayConnection.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ClientLogFile.h"
#include "platform/ClientLogWrite.h"
#include "platform/SdlUserDialogService.h"

namespace qx::client::platform {

namespace {

std::atomic<DisplayLostHandler> g_displayLostHandler{nullptr};

bool IsInvisibleDriver(const char* driverName) {
  return driverName != nullptr && (std::strcmp(driverName, "offscreen") == 0 || std::strcmp(driverName, "dummy") == 0);
}

// Xlib's I/O error handler type; Xlib ends the process if it returns.
using XIOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler handler);

// OnDisplayLost does not return, so Xlib never gets control back to call exit(), and no return
// value is needed.
int OnXConnectionBroken(void*) { OnDisplayLost(); }

}  // namespace

bool AcceptVideoDriver(const char* driverName) {
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  // An empty SDL_VIDEODRIVER counts as unset: "offscreen" is refused with "" but accepted with
  // "dummy".
  if (!IsInvisibleDriver(driverName) || (requested != nullptr && requested[0] != '\0')) return true;
  ClientLogWrite("[SDL] no display was found (neither X nor Wayland); SDL offered its \"%s\" video driver, "
                      "which shows nothing. Set SDL_VIDEODRIVER to run on it on purpose.\r\n",
                      driverName);
  std::fprintf(stderr, "No display was found: set DISPLAY or WAYLAND_DISPLAY (or SDL_VIDEODRIVER) and start again.\n");
  ShowSystemMessageBox(u"Nenhuma tela foi encontrada (X ou Wayland). O cliente não pode iniciar.", u"Erro",
                       kDialogError, false);
  return false;
}

void SetDisplayLostHandler(DisplayLostHandler handler) { g_displayLostHandler.store(handler); }

void WatchDisplayConnection(const char* driverName) {
  if (driverName == nullptr || std::strcmp(driverName, "x11") != 0) return;
  // SDL loads Xlib itself; only a library already in the process is used.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  auto setHandler = reinterpret_cast<SetIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
  if (setHandler != nullptr) setHandler(&OnXConnectionBroken);
  // This drops only the reference dlopen added; SDL's own keeps Xlib loaded.
  dlclose(xlib);
}

void OnDisplayLost() {
  ClientLogWrite("[SDL] the connection to the display was lost; the client ends\r\n");
  if (DisplayLostHandler handler = g_displayLostHandler.load()) handler();
  ClientLogClose();
  // _exit skips atexit handlers and static destructors, so the log has to be closed before it.
  _exit(kExitNoDisplay);
}

}  // namespace qx::client::platform
