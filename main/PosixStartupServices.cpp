/*
 * Carries out the client's start-up steps on Linux, from process priority and the crash handler
 * through the SDL window, input, sound and timers to the main loop and the final teardown.
 * CreateMainWindow is the hinge: it fills app_, without which RunMainLoop returns at once, and
 * registers the timer service that StartTimers uses. The object lends its own members to
 * process-wide registries, namely the config, dialog, timer and IME services and the loading
 * screen host. Shutdown therefore withdraws them before the members are destroyed, guided by flags
 * and address checks.
 */
#include "main/PosixStartupServices.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/DataFileHelpers.h"
#include "app/ExitDiagnostics.h"
#include "app/ExitPaths.h"
#include "main/SwitchFpsDialog.h"
#include "main/SystemInformation.h"
#include "main/FrameLoop.h"
#include "main/MainWindowHandler.h"
#include "app/IniFile.h"
#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "app/UiFonts.h"
#include "main/BootObjects.h"
#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "html/SettingsDocument.h"
#include "html/BattleRoyaleDocument.h"
#include "html/ItemPanels.h"
#include "html/BuffTooltipDocuments.h"
#include "html/CharInfoDocumentForm.h"
#include "html/ChatPanelClient.h"
#include "html/MiniMapDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlHudDocumentHost.h"
#include "html/RmlMasterPanelHost.h"
#include "html/SciterHost.h"
#include "html/SciterLibrary.h"
#include "html/VaultDocumentMirror.h"
#include "platform/DisplayConnection.h"
#include "platform/ErrorReport.h"
#include "platform/ExecutablePath.h"
#include "platform/RegistryStore.h"
#include "platform/ServiceShortcuts.h"
#include "scenes/ClientSceneOverlayServices.h"
#include "script/ScriptPageEngineLoader.h"
#include "scenes/LoadingScreen.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/TextInputBox.h"
#include "world/Input.h"

namespace qx::client {

// What the loading screen asks of the running client: the shutdown flag and
// the move of SDL's pending events into the message queue.
class ClientLoadingScreenHost final : public qx::scenes::ILoadingScreenHost {
 public:
  // The app is borrowed, not owned, so this host has to be gone before the app is destroyed;
  // Shutdown resets the two in that order. A null app only turns the event pump into a no-op.
  explicit ClientLoadingScreenHost(platform::SdlPlatformApp* app) : app_(app) {}
  bool ShutdownRequested() override { return ClientQuitting; }
  void PumpPendingEvents() override {
    if (app_ != nullptr) app_->PumpEvents();
  }

 private:
  platform::SdlPlatformApp* app_;
};

}  // namespace qx::client

namespace qx::startup {

namespace platform = qx::client::platform;

namespace {

constexpr int kShowNormal = 5;
constexpr int kDefaultVolumeLevel = 5;
constexpr auto kTrimPeriod = std::chrono::milliseconds(15000);

// The detached thread loops until the process ends, handing free heap memory back to the system
// every 15 seconds. On Linux setpriority with id 0 acts on the calling thread, so only the trimmer
// drops to the lowest priority, not the whole client.
void StartWorkingSetTrimmer() {
  std::thread([] {
    setpriority(PRIO_PROCESS, 0, 19);
    for (;;) {
      std::this_thread::sleep_for(kTrimPeriod);
      malloc_trim(0);
    }
  }).detach();
}

// Goes through the process-wide platform app instead of app_, so the methods built on it need the
// main window to have been created first.
platform::IWindow& MainWindow() { return platform::GetPlatformApp().Window(); }

}  // namespace

// The setting is read once and kept for the whole run, so a later edit of the file counts from the
// next start. A missing key means on.
bool PerfBoostEnabled() {
  static const bool enabled = qx::clientconfig::ReadIniInt(qx::clientconfig::kCustomConfigPath, "FPS", "PerfBoost", 1) != 0;
  return enabled;
}

// The build number becomes a letter after a two-digit minor: 1, 4, 2 gives "1.04" and then 0x60 +
// 2, which is 'b', so "1.04b". Build 0 adds nothing, and only 1 to 26 land on a to z.
std::string BannerVersionText(int major, int minor, int build) {
  char text[32];
  std::snprintf(text, sizeof(text), "%d.%02d", major, minor);
  std::string version = text;
  if (build != 0) version.push_back(static_cast<char>(0x60 + build));
  return version;
}

// The closer captures this, so it must be unregistered before the object goes away; the destructor
// does that.
PosixStartupServices::PosixStartupServices() {
  qx::client::SetClientConfigPlatformService(&config_);
  platform::SetUserDialogService(&dialogs_);
  qx::client::SetExecutableHandleCloser([this] { CloseExecutableHandle(); });
}

// Shutdown may already have run by now; it copes with a second call. The closer is cleared before
// the descriptor is closed, so no outside caller can reach this object afterwards.
PosixStartupServices::~PosixStartupServices() {
  Shutdown();
  qx::client::SetExecutableHandleCloser(nullptr);
  CloseExecutableHandle();
}

// Boost and trimmer exclude each other: the trimmer runs only when PerfBoost is 0. trimmerStarted_
// keeps a repeated call from starting a second endless thread.
void PosixStartupServices::InitProcess() {
  if (PerfBoostEnabled()) {
    // Raising the priority needs rights the player usually lacks; a refusal is fine.
    setpriority(PRIO_PROCESS, 0, -5);
  } else if (!trimmerStarted_) {
    StartWorkingSetTrimmer();
    trimmerStarted_ = true;
  }
  qx::client::InstallCrashHandler();
  qx::client::StartExitDiagnostics();
}

// Opens the running program's own file and holds the descriptor until CloseExecutableHandle. A
// repeated call keeps the one already open, and O_CLOEXEC keeps it from passing to programs the
// client launches.
bool PosixStartupServices::PreStartCheck() {
  if (executableFd_ < 0) executableFd_ = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  return executableFd_ >= 0;
}

void PosixStartupServices::CloseExecutableHandle() {
  if (executableFd_ >= 0) close(executableFd_);
  // The -1 marks the descriptor as closed, so a second call cannot close a number the system has
  // since given to another file.
  executableFd_ = -1;
}

void PosixStartupServices::Shutdown() {
  // The address check withdraws the service only while it is still this object's own, so a
  // replacement registered later by someone else stays in place. The dialog service below is
  // treated the same way.
  if (&qx::client::GetClientConfigPlatformService() == &config_) qx::client::SetClientConfigPlatformService(nullptr);
  if (timersRegistered_) {
    platform::SetTimerService(nullptr);
    timersRegistered_ = false;
  }
  if (imeRegistered_) {
    platform::SetImeService(nullptr);
    imeRegistered_ = false;
  }
  qx::client::ClientWindowContext::Instance().Detach();
  if (loadingHost_) {
    qx::scenes::SetLoadingScreenHost(nullptr);
    loadingHost_.reset();
  }
  if (&platform::GetUserDialogService() == &dialogs_) platform::SetUserDialogService(nullptr);
  // The app goes last, because the timer service, the window context and the loading host were all
  // tied to it and have just been let go.
  app_.reset();
}

// _exit skips static destructors and exit handlers, so the diagnostics, the log and SDL are
// finished by hand first.
void PosixStartupServices::RequestImmediateExit(int exitCode) {
  qx::client::MarkCleanExit("immediate exit during start-up");
  qx::client::ExitDiagnosticsStaticCleanup();
  g_ErrorReport.Close();
  SDL_Quit();
  _exit(exitCode);
}

int PosixStartupServices::RunMainLoop() {
  if (!app_) return 0;
  qx::client::FrameStep frameStep;
  // The callback keeps the active flag in step with the foreground window and mutes all sound
  // while another window is in front.
  qx::client::MainLoopContext context{*app_, frameStep, [] {
    const bool foreground = platform::IsMainWindowForeground();
    qx::client::ClientWindowContext::Instance().RefreshActiveFromForeground(foreground);
    qx::audio::GetAudioManager().SetMuted(!foreground);
  }};
  return qx::client::RunMainLoopBody(context);
}

void PosixStartupServices::LogStartBanner() {
  qx::client::FileVersion version;
  std::string error;
  // Stays "unknown" when the executable's version cannot be read; the banner is written all the
  // same.
  std::string versionText = "unknown";
  if (qx::client::ReadFileVersionInfo(platform::ExecutablePath(), version, error))
    versionText = BannerVersionText(version.major, version.minor, version.build);
  g_ErrorReport.Write("\r\n");
  g_ErrorReport.WriteBeginMarker();
  g_ErrorReport.WriteSeparator();
  g_ErrorReport.Write("Ve dovivi %s (%s) executed. (%d.%d.%d.%d)\r\n", versionText.c_str(), "Eng", version.major,
                      version.minor, version.build, version.revision);
  LogTimestamp(true);
  g_ErrorReport.WriteSeparator();
  qx::client::SystemInfo info;
  qx::client::CollectSystemInfo(info);
  qx::client::WriteSystemInfo(g_ErrorReport, info);
  g_ErrorReport.WriteSeparator();
}

void PosixStartupServices::LogGlInitSuccess() {
  g_ErrorReport.Write("> OpenGL init success.\r\n");
  g_ErrorReport.WriteSeparator();
  qx::client::WriteOpenGlInfo(g_ErrorReport);
  g_ErrorReport.WriteSeparator();
  qx::client::WriteSoundInfo(g_ErrorReport);
  qx::client::WriteImeInfo(g_ErrorReport);
  g_ErrorReport.WriteSeparator();
}

void PosixStartupServices::ShowMessageBox(const std::u16string& text, const std::u16string& caption) {
  platform::ShowSystemMessageBox(text, caption, platform::kDialogError, false);
}

void PosixStartupServices::ShowSwitchFpsDialog(const StartupArgs&) {
  // The frame-rate dialog only appears when the custom data asks for it.
  if (qx::client::GetClientCustomData().ShowFpsDialog()) qx::client::RunSwitchFpsDialog();
}

void PosixStartupServices::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

namespace {

// The display went away under a running client: its own exit diagnostics
// and log are finished, and nothing else runs, neither SDL's shutdown (it
// would talk to the dead display) nor the static destructors of a program
// stopped in the middle of a frame.
[[noreturn]] void EndOnLostDisplay() {
  qx::client::MarkCleanExit("display connection lost");
  qx::client::ExitDiagnosticsStaticCleanup();
  g_ErrorReport.Close();
  _exit(platform::kExitNoDisplay);
}

}  // namespace

bool PosixStartupServices::CreateMainWindow(const StartupArgs& args) {
  // Set before the app is created, so a display lost during window creation already ends through
  // the handler.
  platform::SetDisplayLostHandler(&EndOnLostDisplay);
  std::unique_ptr<platform::SdlPlatformApp> app = platform::CreateSdlPlatformApp(qx::client::MainWindowProc);
  if (!app) return false;
  qx::client::ClientWindowContext& context = qx::client::ClientWindowContext::Instance();
  const platform::WindowDesc desc = context.BuildWindowDesc(args.instance, context.Width(), context.Height());
  if (!app->CreateMainWindow(desc)) return false;
  // The app is stored only once its window exists. On either failure above, the local pointer
  // destroys it and app_ stays empty.
  app_ = std::move(app);
  app_->AttachTimerService(&timers_);
  context.AttachApp(app_.get());
  // The timers get their window before the service is published, so whoever fetches it can start a
  // timer at once.
  timers_.SetWindow(app_->Window().NativeHandle());
  platform::SetTimerService(&timers_);
  timersRegistered_ = true;
  // The start-up load pumps the window's messages between its frames.
  loadingHost_ = std::make_unique<qx::client::ClientLoadingScreenHost>(app_.get());
  qx::scenes::SetLoadingScreenHost(loadingHost_.get());
  g_ErrorReport.Write("> Start window success.\r\n");
  return true;
}

platform::NativeWindow* PosixStartupServices::MainWindowHandle() { return MainWindow().NativeHandle(); }
platform::NativeInstance* PosixStartupServices::MainInstanceHandle() { return MainWindow().InstanceHandle(); }
platform::NativeWindow* PosixStartupServices::MainSurfaceHandle() { return MainWindow().SurfaceHandle(); }
bool PosixStartupServices::IsWindowed() { return !MainWindow().IsFullscreen(); }

// Showing comes first, since a hidden window cannot take the focus.
void PosixStartupServices::ShowAndFocusMainWindow() {
  MainWindow().Show(kShowNormal);
  MainWindow().BringToFront();
  MainWindow().Focus();
}

void PosixStartupServices::ShowMainWindow(int showCommand) {
  MainWindow().Show(showCommand);
  MainWindow().Update();
}

// The panels are registered and the engine loader is set before the script host starts. The result
// speaks for that host alone; the registrations report nothing.
bool PosixStartupServices::InitHtmlUi(int width, int height) {
  qxrml::RegisterBoxDocumentHost();
  qxrml::RegisterMiniMapDocuments();
  qxrml::RegisterSettingsDocument();
  qxrml::RegisterBattleRoyalePanel();
  qxrml::RegisterItemPanels();
  qx::scenes::ReadLoginFlowPanelSwitches();
  qxrml::RegisterMasterPanelHost();
  qxrml::RegisterHudDocumentHost();
  qxrml::RegisterHtmlChatPanel();
  qxrml::RegisterVaultDocumentMirror();
  qxrml::RegisterCharInfoDocumentForm();
  qxrml::RegisterBuffTooltipDocuments();
  // The script HTML windows' engine: a library of the game folder, else the built-in one.
  qx::html::SetSciterLibraryLoader(&qx::script::LoadScriptPageEngine);
  return qx::html::CSciterHost::Instance().Initialize(MainWindowHandle(), width, height);
}

bool PosixStartupServices::InitInput(int width, int height) {
  return qx::world::CInput::GetInstance().Create(MainWindowHandle(), width, height);
}

// The result tells whether sound started, not whether a volume was applied. With sound effects off
// the stored level is neither read nor created.
bool PosixStartupServices::InitAudio(bool musicOn, bool soundOn) {
  const bool started = qx::audio::InitSound(musicOn, soundOn);
  if (!started || !soundOn) return started;
  platform::RegistryStore& registry = platform::GetRegistry();
  uint32_t level = 0;
  if (!registry.ReadDword(qx::client::kConfigSection, "VolumeLevel", level)) {
    level = kDefaultVolumeLevel;
    platform::WriteDwordOrLog(registry, qx::client::kConfigSection, "VolumeLevel", level);
  }
  // A stored 12 plays as 5 for this run, but the registry keeps the 12; only a missing value is
  // written back. Level 0 passes as it is.
  if (level >= 10) level = kDefaultVolumeLevel;
  if (qx::ui::CNewUISystem* system = qx::ui::CNewUISystem::GetInstance()) {
    if (qx::ui::CNewUIOptionWindow* options = system->GetOptionWindow()) {
      options->SetVolumeLevel(static_cast<int>(level));
      // The level is read back from the option window, so the mixer gets the value the window
      // actually holds. Without a UI system or option window the master volume is left alone.
      qx::audio::SetMasterVolumeLevel(options->GetVolumeLevel());
    }
  }
  return started;
}

// Needs the timer service that CreateMainWindow registers. The ticks come back as window messages
// and end in HandleTimerMessage.
void PosixStartupServices::StartTimers() {
  platform::ITimerService& timers = platform::GetTimerService();
  timers.SetTimer(kKeepAliveTimerId, kKeepAliveIntervalMs);
  timers.SetTimer(kHeartbeatTimerId, kHeartbeatIntervalMs);
}

void PosixStartupServices::InitImeAndLoginInputs() {
  platform::SetImeService(&ime_);
  // Set before the early returns below, so Shutdown withdraws the IME service even when the native
  // text boxes are not in use.
  imeRegistered_ = true;
  if (qx::client::NativeTextInputMode != 1) return;
  qx::client::BootObjects& objects = qx::client::g_BootObjects;
  if (!objects.GlobalTextInputBox || !objects.passwordInputBox) return;
  objects.GlobalTextInputBox->InitOnMainWindow(200, 20, 50, 0);
  objects.passwordInputBox->InitOnMainWindow(200, 20, 9, 1);
  objects.GlobalTextInputBox->SetState(3);
  objects.passwordInputBox->SetState(3);
  objects.GlobalTextInputBox->SetFont(qx::client::UiFontNormal);
  objects.passwordInputBox->SetFont(qx::client::UiFontNormal);
  // The ready flag stays down while conversion is closed and the status saved, and goes up again
  // only when both are done.
  platform::SetImeReady(false);
  platform::GetImeService().CloseConversion(MainWindowHandle());
  qx::ui::SaveIMEStatus();
  platform::SetImeReady(true);
}

void PosixStartupServices::DisableScreenSaver() {
  // In a window the call is skipped and SDL's screen saver setting stays as it was.
  if (MainWindow().IsFullscreen()) SDL_DisableScreenSaver();
}

}  // namespace qx::startup
