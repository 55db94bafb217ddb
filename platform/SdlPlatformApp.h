// The application on SDL: owns the main window and runs the message loop that
// turns SDL events and due timers into window messages and hands them, in
// arrival order, to the window procedure. It stands where the Windows build
// has `Win32App`.
#pragma once

#include <memory>

#include "platform/PlatformServices.h"
#include "platform/SdlTimerService.h"
#include "platform/SdlWindow.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {

class SdlPlatformApp final : public IPlatformApp {
 public:
  // The procedure receives every message of the main window; null means the
  // default window procedure.
  explicit SdlPlatformApp(WindowProcedure procedure = nullptr);

  bool CreateMainWindow(const WindowDesc& desc) override { return window_.Create(desc); }
  IWindow& Window() override { return window_; }
  const IWindow& Window() const override { return window_; }
  SdlWindow& MainWindow() { return window_; }

  // Start hook once, then every pass: before-messages hook, pump SDL events,
  // post due timers, drain the queue (WM_QUIT returns its wParam at once),
  // after-messages hooks 1 and 2. Never waits for events.
  int Run(const PlatformAppHooks& hooks) override;
  // Posts WM_QUIT with the code.
  void RequestQuit(int exitCode) override;

  // The timer service the loop checks each pass; null for none.
  void AttachTimerService(SdlTimerService* timers) { timers_ = timers; }
  // Moves the pending SDL events of the main window into the message queue
  // as window messages, behind what is already queued.
  void PumpEvents();
  // Blocks up to timeoutMs until an SDL event is pending (it stays queued for
  // PumpEvents), or, on X, input came for the window that draws (the next
  // PumpEvents takes it in); true when one is. False at once while SDL's
  // events are off.
  static bool WaitForEvent(int timeoutMs);

 private:
  SdlWindow window_;
  SdlTimerService* timers_ = nullptr;
};

// A new application; null when it cannot be allocated.
std::unique_ptr<SdlPlatformApp> CreateSdlPlatformApp(WindowProcedure procedure);

}  // namespace qx::client::platform
