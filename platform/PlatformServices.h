// The platform service interfaces (application, window, timers, tray, message
// boxes, IME), their do-nothing implementations and the process-wide slots.
// A getter never returns null: until a real service is registered it answers
// with the null object, so code running before the window exists, or after it
// is gone, silently does nothing.
#pragma once

#include <string>

#include "platform/DialogKinds.h"
#include "platform/WindowDesc.h"

namespace qx::client::platform {
struct NativeWindow;
struct NativeInstance;
struct WindowSize;
struct PlatformAppHooks;

// The main window.
class IWindow {
 public:
  virtual ~IWindow() = default;
  // Creates the window; false on failure.
  virtual bool Create(const WindowDesc& desc) = 0;
  // Destroys the window.
  virtual void Destroy() = 0;
  // Shows the window with a show command (5 normal).
  virtual void Show(int showCommand) = 0;
  // Shows or hides the window.
  virtual void SetVisible(bool visible) = 0;
  // Repaints at once.
  virtual void Update() = 0;
  // Gives the window the keyboard focus.
  virtual void Focus() = 0;
  // Raises the window above the others.
  virtual void BringToFront() = 0;
  // Sets the title bar text.
  virtual void SetTitle(const char16_t* title) = 0;
  // Resizes the client area in pixels.
  virtual void ResizeClient(int width, int height) = 0;
  // Client area size in pixels.
  virtual WindowSize ClientSize() const = 0;
  // True when the window was created covering the monitor.
  virtual bool IsFullscreen() const = 0;
  virtual bool IsVisible() const = 0;
  virtual bool HasFocus() const = 0;
  virtual bool IsForeground() const = 0;
  virtual NativeWindow* NativeHandle() const = 0;
  virtual NativeInstance* InstanceHandle() const = 0;
  // The handle the graphics device draws on (the same as NativeHandle).
  virtual NativeWindow* SurfaceHandle() const = 0;
};

// The application: owns the main window and runs the message loop.
class IPlatformApp {
 public:
  virtual ~IPlatformApp() = default;
  // Creates the main window; false on failure.
  virtual bool CreateMainWindow(const WindowDesc& desc) = 0;
  // The main window.
  virtual IWindow& Window() = 0;
  virtual const IWindow& Window() const = 0;
  // Runs the message loop until a quit request; returns its exit code.
  virtual int Run(const PlatformAppHooks& hooks) = 0;
  // Asks the loop to end with the exit code.
  virtual void RequestQuit(int exitCode) = 0;
};

// Window timers that post timer messages to the main window.
class ITimerService {
 public:
  virtual ~ITimerService() = default;
  // Starts or restarts timer id every intervalMs milliseconds.
  virtual void SetTimer(unsigned id, unsigned intervalMs) = 0;
  // Stops timer id.
  virtual void KillTimer(unsigned id) = 0;
};

// The tray icon and its balloon notices.
class INotificationService {
 public:
  virtual ~INotificationService() = default;
  // Adds the tray icon for the window.
  virtual void AddTrayIcon(const IWindow& window) = 0;
  // Shows a balloon notice.
  virtual void ShowBalloon(const std::u16string& title, const std::u16string& text, int kind) = 0;
  // Removes the tray icon.
  virtual void RemoveTrayIcon() = 0;
  // True when the icon is shown where the player can click it (a window
  // hidden to the tray can then be brought back).
  virtual bool ShowsIcon() const = 0;
};

// Modal message boxes.
class IUserDialogService {
 public:
  virtual ~IUserDialogService() = default;
  // Shows a message with an OK button.
  virtual void ShowMessage(const std::u16string& text, const std::u16string& caption, unsigned kind) = 0;
  // Asks a yes/no question; returns a DialogAnswer.
  virtual int AskYesNo(const std::u16string& text, const std::u16string& caption, unsigned kind) = 0;
  // Shows an error under the caption "MAIN".
  virtual void ShowError(const std::u16string& text) = 0;
};

// The input method editor of a window.
class IImeService {
 public:
  virtual ~IImeService() = default;
  // Saves the conversion and sentence modes and sets both to 0.
  virtual void SaveStatusAndClose(NativeWindow* window) = 0;
  // Sets the saved modes back.
  virtual void RestoreStatus(NativeWindow* window) = 0;
  // Sets both modes to 0.
  virtual void CloseConversion(NativeWindow* window) = 0;
  // Bit 1 closes the conversion mode, bit 2 the sentence mode, each at most every other call.
  virtual void SuppressConversion(NativeWindow* window, unsigned flags) = 0;
  // Moves the composition window's origin.
  virtual void SetCompositionPosition(NativeWindow* window, int x, int y) = 0;
  // Places the composition window in a rectangle.
  virtual void SetCompositionWindow(NativeWindow* window, int x, int y, int right, int bottom) = 0;
  // Sets the conversion and sentence modes.
  virtual void SetConversionStatus(NativeWindow* window, unsigned conversion, unsigned sentence) = 0;
  // Reads the conversion and sentence modes.
  virtual void GetConversionStatus(NativeWindow* window, unsigned& conversion, unsigned& sentence) = 0;
  // 0 no input context or error, 1 no composition text, 2 composing.
  virtual int CompositionState(NativeWindow* window) = 0;
};

// ---- Null services -------------------------------------------------------

class NullWindow final : public IWindow {
 public:
  bool Create(const WindowDesc&) override { return false; }
  void Destroy() override {}
  void Show(int) override {}
  void SetVisible(bool) override {}
  void Update() override {}
  void Focus() override {}
  void BringToFront() override {}
  void SetTitle(const char16_t*) override {}
  void ResizeClient(int, int) override {}
  WindowSize ClientSize() const override;
  bool IsFullscreen() const override { return false; }
  bool IsVisible() const override { return false; }
  bool HasFocus() const override { return false; }
  bool IsForeground() const override { return false; }
  NativeWindow* NativeHandle() const override { return nullptr; }
  NativeInstance* InstanceHandle() const override { return nullptr; }
  NativeWindow* SurfaceHandle() const override { return nullptr; }
};

class NullPlatformApp final : public IPlatformApp {
 public:
  bool CreateMainWindow(const WindowDesc&) override { return false; }
  IWindow& Window() override { return window_; }
  const IWindow& Window() const override { return window_; }
  int Run(const PlatformAppHooks&) override { return 0; }
  void RequestQuit(int) override {}

 private:
  NullWindow window_;
};

class NullTimerService final : public ITimerService {
 public:
  void SetTimer(unsigned, unsigned) override {}
  void KillTimer(unsigned) override {}
};

class NullNotificationService final : public INotificationService {
 public:
  void AddTrayIcon(const IWindow&) override {}
  void ShowBalloon(const std::u16string&, const std::u16string&, int) override {}
  void RemoveTrayIcon() override {}
  bool ShowsIcon() const override { return false; }
};

class NullUserDialogService final : public IUserDialogService {
 public:
  void ShowMessage(const std::u16string&, const std::u16string&, unsigned) override {}
  int AskYesNo(const std::u16string&, const std::u16string&, unsigned) override { return kAnswerNo; }
  void ShowError(const std::u16string&) override {}
};

class NullImeService final : public IImeService {
 public:
  void SaveStatusAndClose(NativeWindow*) override {}
  void RestoreStatus(NativeWindow*) override {}
  void CloseConversion(NativeWindow*) override {}
  void SuppressConversion(NativeWindow*, unsigned) override {}
  void SetCompositionPosition(NativeWindow*, int, int) override {}
  void SetCompositionWindow(NativeWindow*, int, int, int, int) override {}
  void SetConversionStatus(NativeWindow*, unsigned, unsigned) override {}
  void GetConversionStatus(NativeWindow*, unsigned&, unsigned&) override {}
  int CompositionState(NativeWindow*) override { return 0; }
};

// ---- Slots ---------------------------------------------------------------
// A setter stores the object without owning it; null puts the null object back.

IPlatformApp& GetPlatformApp();
void SetPlatformApp(IPlatformApp* app);
ITimerService& GetTimerService();
void SetTimerService(ITimerService* service);
INotificationService& GetNotificationService();
void SetNotificationService(INotificationService* service);
IUserDialogService& GetUserDialogService();
void SetUserDialogService(IUserDialogService* service);
IImeService& GetImeService();
void SetImeService(IImeService* service);

}  // namespace qx::client::platform
