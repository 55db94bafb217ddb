// The start-up services of this platform: owns the platform objects that live
// exactly as long as the boot (dialog service, application and main window,
// timer service) and tunes the process for a game. It stands where the
// Windows build has `WindowsStartupServices`.
#pragma once

#include <memory>

#include "app/ClientConfigPlatformService.h"
#include "app/StartupServices.h"
#include "platform/SdlImeService.h"
#include "platform/SdlPlatformApp.h"
#include "platform/SdlTimerService.h"
#include "platform/SdlUserDialogService.h"

namespace qx::client {
// What the loading screen asks of the running client (PosixStartupServices.cpp).
class ClientLoadingScreenHost;
}  // namespace qx::client

namespace qx::startup {

class PosixStartupServices final : public ClientStartupServices {
 public:
  // Registers the dialog service; nothing else happens until the boot calls.
  PosixStartupServices();
  ~PosixStartupServices() override;
  PosixStartupServices(const PosixStartupServices&) = delete;
  PosixStartupServices& operator=(const PosixStartupServices&) = delete;

  void InitProcess() override;
  bool PreStartCheck() override;
  void Shutdown() override;
  [[noreturn]] void RequestImmediateExit(int exitCode) override;
  int RunMainLoop() override;

  void LogStartBanner() override;
  void LogGlInitSuccess() override;
  void ShowMessageBox(const std::u16string& text, const std::u16string& caption) override;

  void ShowSwitchFpsDialog(const StartupArgs& args) override;
  void ShowCursor(bool show) override;
  bool CreateMainWindow(const StartupArgs& args) override;
  qx::client::platform::NativeWindow* MainWindowHandle() override;
  qx::client::platform::NativeInstance* MainInstanceHandle() override;
  qx::client::platform::NativeWindow* MainSurfaceHandle() override;
  bool IsWindowed() override;
  void ShowAndFocusMainWindow() override;
  void ShowMainWindow(int showCommand) override;

  bool InitHtmlUi(int width, int height) override;
  bool InitInput(int width, int height) override;
  bool InitAudio(bool musicOn, bool soundOn) override;
  void StartTimers() override;
  void InitImeAndLoginInputs() override;
  void DisableScreenSaver() override;
  void PostInit() override {}

  // Closes the executable kept open by PreStartCheck.
  void CloseExecutableHandle();

 private:
  qx::client::PosixClientConfigPlatformService config_;
  qx::client::platform::SdlUserDialogService dialogs_;
  std::unique_ptr<qx::client::platform::SdlPlatformApp> app_;
  qx::client::platform::SdlTimerService timers_;
  qx::client::platform::SdlImeService ime_;
  std::unique_ptr<qx::client::ClientLoadingScreenHost> loadingHost_;
  bool timersRegistered_ = false;
  bool imeRegistered_ = false;
  bool trimmerStarted_ = false;
  int executableFd_ = -1;
};

// PerfBoost of [FPS]: any non-zero value counts as 1; read once per process.
bool PerfBoostEnabled();
// The version text of the start banner: "%d.%02d" and a letter for builds 1..26.
std::string BannerVersionText(int major, int minor, int build);

}  // namespace qx::startup
