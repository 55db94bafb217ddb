// The main window's message handler: gives the HTML UI, the input state, the
// external HTML host and the game's own handlers their turn, runs the window
// timers, owns the shutdown flags and runs the per-frame game step.
#pragma once

#include <cstdint>

#include "platform/PlatformTypes.h"

namespace qx::client {

class MainWindowHandler {
 public:
  platform::PlatformEventResult HandleMessage(const platform::PlatformEvent& event);
  // The per-frame game step (the scene tick) unless the client is shutting down.
  void RunFrame();
  // The close path of the main window; posts the quit message.
  void RequestShutdown(platform::NativeWindowHandle window);
  // Ends the process with the exit code once the message loop has stopped.
  void FastExit(int exitCode);
  // Clears both shutdown flags and the stored window (the main loop's start).
  void ResetForLoop();
  bool IsShuttingDown() const { return shuttingDown_; }
  bool IsFastExitDone() const { return fastExitDone_; }

 private:
  bool shuttingDown_ = false;
  bool fastExitDone_ = false;
  platform::NativeWindowHandle window_ = nullptr;
};

MainWindowHandler& GetMainWindowHandler();

// The window procedure of the main window.
intptr_t MainWindowProc(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace qx::client
