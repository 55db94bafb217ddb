// The main window's message handler: gives the HTML UI, the input state, the
// external HTML host and the game's own handlers their turn, runs the window
// timers, owns the shutdown flags and runs the per-frame game step.
#pragma once

#include <cstdint>

#include "app/ExitPaths.h"
#include "platform/PlatformEventRecord.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::client {

// Window timers the handler serves (the keep-alive 1000 and the heartbeat
// 1005 are started by the start-up services; buff timers lie above 1005).
inline constexpr unsigned kKeepAliveTimer = 1000;
inline constexpr unsigned kFriendRefreshTimer = 1002;
inline constexpr unsigned kSlideNoticeTimer = 1003;
inline constexpr unsigned kExitHeartbeatTimer = 1005;

// The tray icon's id and the message its clicks arrive as (WM_USER + 101).
inline constexpr uintptr_t kTrayIconId = 1124;
inline constexpr unsigned kTrayCallbackMessage = 1125;

// EnterCharArrived of the input state (app/InputState).
void SetEnterCharArrived(bool arrived);
bool GetEnterCharArrived();

class MainWindowHandler {
 public:
  platform::PlatformEventResult HandleMessage(const platform::PlatformEvent& event);
  // The per-frame game step (the scene tick) unless the client is shutting down.
  void RunFrame();
  // The close path of the main window; posts the quit message.
  void RequestShutdown(platform::NativeWindow* window);
  // Ends the process with the exit code once the message loop has stopped.
  void FastExit(int exitCode);
  // Clears both shutdown flags and the stored window (the main loop's start).
  void ResetForLoop();
  bool IsShuttingDown() const { return shuttingDown_; }
  bool IsFastExitDone() const { return fastExitDone_; }

 private:
  bool shuttingDown_ = false;
  bool fastExitDone_ = false;
  // The left and right presses that went to the game past the HTML panels
  // (on a box, a raised window or a veil): their releases go there too.
  bool pressPastPanels_[2] = {false, false};
  platform::NativeWindow* window_ = nullptr;
};

MainWindowHandler& GetMainWindowHandler();

// The work of a window timer, timed under its profiler stage label.
void HandleTimerMessage(uintptr_t timerId);

// The window procedure of the main window.
intptr_t MainWindowProc(platform::NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace qx::client
