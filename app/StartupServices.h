// The nine start-up service interfaces through which the boot core reaches
// the operating system, and the abstract object that implements all nine.
#pragma once

#include <string>
#include <vector>

namespace qx::client::platform {
struct NativeWindow;
struct NativeInstance;
}

namespace qx::startup {

// What the process entry receives, kept together for the boot.
struct StartupArgs {
  qx::client::platform::NativeInstance* instance = nullptr;
  qx::client::platform::NativeInstance* previousInstance = nullptr;
  // The whole command line, the executable first.
  std::string commandLine;
  // The arguments after the executable's name.
  std::vector<std::string> arguments;
  int showCommand = 10;
};

// Raised by long-running work when the client is quitting.
struct Canceled {};

class IStartupRuntimeServices {
 public:
  virtual ~IStartupRuntimeServices() = default;
  // Process tuning, crash reporter and exit diagnostics.
  virtual void InitProcess() = 0;
  // Opens the client's own executable for the whole run; false when it cannot.
  virtual bool PreStartCheck() = 0;
  // Undoes what the services registered; harmless when repeated.
  virtual void Shutdown() = 0;
  // Records the exit reason and ends the process with the code; does not return.
  [[noreturn]] virtual void RequestImmediateExit(int exitCode) = 0;
  // Runs the message loop and the frames; returns the exit code.
  virtual int RunMainLoop() = 0;
};

class IStartupDiagnosticsServices {
 public:
  virtual ~IStartupDiagnosticsServices() = default;
  // Writes the start banner and the system information to the client log.
  virtual void LogStartBanner() = 0;
  // Writes the graphics, sound and IME information after the device came up.
  virtual void LogGlInitSuccess() = 0;
  // Shows a modal error box without an owner window.
  virtual void ShowMessageBox(const std::u16string& text, const std::u16string& caption) = 0;
  // Announces a start-up step.
  virtual void Step(const char* name) = 0;
};

class IStartupWindowServices {
 public:
  virtual ~IStartupWindowServices() = default;
  // Shows the frame-rate dialog when the custom data asks for it.
  virtual void ShowSwitchFpsDialog(const StartupArgs& args) = 0;
  // Shows or hides the system cursor.
  virtual void ShowCursor(bool show) = 0;
  // Creates the application and its main window; false on failure.
  virtual bool CreateMainWindow(const StartupArgs& args) = 0;
  virtual qx::client::platform::NativeWindow* MainWindowHandle() = 0;
  virtual qx::client::platform::NativeInstance* MainInstanceHandle() = 0;
  virtual qx::client::platform::NativeWindow* MainSurfaceHandle() = 0;
  // True unless the main window covers the monitor.
  virtual bool IsWindowed() = 0;
  // Shows the main window normally, raises it and gives it the focus.
  virtual void ShowAndFocusMainWindow() = 0;
  // Shows the main window with the command and repaints it.
  virtual void ShowMainWindow(int showCommand) = 0;
};

class IStartupRenderServices {
 public:
  virtual ~IStartupRenderServices() = default;
  // Starts the HTML engine host on the main window.
  virtual bool InitHtmlUi(int width, int height) = 0;
};

class IStartupInputServices {
 public:
  virtual ~IStartupInputServices() = default;
  // Creates the mouse and keyboard state of the main window.
  virtual bool InitInput(int width, int height) = 0;
};

class IStartupAudioServices {
 public:
  virtual ~IStartupAudioServices() = default;
  // Starts sound and applies the saved volume level.
  virtual bool InitAudio(bool musicOn, bool soundOn) = 0;
};

class IStartupTimerServices {
 public:
  virtual ~IStartupTimerServices() = default;
  // Starts the keep-alive and heartbeat window timers.
  virtual void StartTimers() = 0;
};

class IStartupImeServices {
 public:
  virtual ~IStartupImeServices() = default;
  // Registers the IME service and prepares the login input boxes.
  virtual void InitImeAndLoginInputs() = 0;
};

class IStartupSystemServices {
 public:
  virtual ~IStartupSystemServices() = default;
  // Keeps the screen saver away in fullscreen.
  virtual void DisableScreenSaver() = 0;
  // Last start-up hook.
  virtual void PostInit() = 0;
};

// All nine at once; Step does nothing unless an implementation wants it to.
class ClientStartupServices : public IStartupRuntimeServices,
                              public IStartupDiagnosticsServices,
                              public IStartupWindowServices,
                              public IStartupRenderServices,
                              public IStartupInputServices,
                              public IStartupAudioServices,
                              public IStartupTimerServices,
                              public IStartupImeServices,
                              public IStartupSystemServices {
 public:
  void Step(const char*) override {}
};

// The keep-alive tick and the exit-diagnostics heartbeat.
inline constexpr unsigned kKeepAliveTimerId = 1000;
inline constexpr unsigned kKeepAliveIntervalMs = 20000;
inline constexpr unsigned kHeartbeatTimerId = 1005;
inline constexpr unsigned kHeartbeatIntervalMs = 5000;

}  // namespace qx::startup
