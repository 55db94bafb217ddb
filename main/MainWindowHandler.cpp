#include "main/MainWindowHandler.h"

#include "graphics/GpuBenchmark.h"
#include "graphics/postprocess/PostProcessFrame.h"

#include "app/ClientWindowContext.h"
#include "app/ExitDiagnostics.h"
#include "app/ExitPaths.h"
#include "app/FrameProfiler.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "app/ShellHooks.h"
#include "app/StartupServices.h"
#include "html/RmlHost.h"
#include "html/SciterHost.h"
#include "net/KeepAlive.h"
#include "net/SocketEvents.h"
#include "platform/DisplayModes.h"
#include "platform/FileChooser.h"
#include "platform/ClientLog.h"
#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformServices.h"
#include "platform/SdlKeyMap.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowDispatch.h"
#include "platform/WindowMessages.h"
#include "scenes/SceneTick.h"
#include "scenes/UIMng.h"
#include "ui/FriendMenu.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/ScriptWindowManager.h"
#include "ui/SlideWindow.h"
#include "world/RuntimeSystems.h"

namespace qx::client {

void SetEnterCharArrived(bool arrived) { EnterCharArrived = arrived; }
bool GetEnterCharArrived() { return EnterCharArrived; }

namespace {

using platform::PlatformEvent;
using platform::PlatformEventResult;

constexpr uintptr_t kSystemCommandMask = 0xFFF0;
constexpr uintptr_t kEnterCharacter = 13;

PlatformEventResult Handled(intptr_t result) { return PlatformEventResult{true, result}; }

// The exclusive-fullscreen part of WM_SIZE: the mode comes back after the
// window was restored while this program is in front.
void ReapplyFullscreenOnResize() {
  const platform::WindowSize size = RememberedFullscreenSize();
  if (WindowMode != kWindowModeExclusiveFullscreen || DisplayModeChanged) return;
  if (size.width == 0 || size.height == 0) return;
  if (!platform::IsMainWindowForeground()) return;
  ApplyFullscreenDisplayMode(size.width, size.height);
}

void OnActivate(platform::NativeWindowHandle window, bool active) {
  ClientWindowContext& context = ClientWindowContext::Instance();
  context.SetActive(active);
  if (WindowMode == kWindowModeExclusiveFullscreen) {
    const platform::WindowSize size = RememberedFullscreenSize();
    if (active) {
      if (!DisplayModeChanged && size.width != 0 && size.height != 0 &&
          ApplyFullscreenDisplayMode(size.width, size.height))
        CenterWindowOnMonitor(window);
    } else if (DisplayModeChanged) {
      // Another program gets the desktop back in its own mode.
      RestoreDesktopDisplayMode();
      platform::GetPlatformApp().Window().Show(platform::SW_MINIMIZE);
    }
  }
  if (!active) {
    ClearInputKeys();
    if (platform::IsMainWindowWindowed()) ResetInput();
  }
}

// WM_SETCURSOR: the game draws its own pointer unless a native dialog needs the system one.
PlatformEventResult OnSetCursor() {
  if (!SystemCursorVisible) {
    platform::ShowSystemCursor(false);
    return PlatformEventResult{};
  }
  platform::ShowSystemCursor(true);
  return Handled(1);
}

// The raw-message table; returns handled for the messages the game answers itself.
PlatformEventResult HandleWindowMessageTable(MainWindowHandler& handler, const PlatformEvent& event) {
  switch (event.message) {
    case platform::WM_DESTROY:
    case platform::WM_CLOSE:
      LogWindowCloseOrigin(event.window, event.message, event.wParam, event.lParam);
      handler.RequestShutdown(event.window);
      return Handled(0);
    case platform::WM_SIZE:
      if (event.wParam != platform::SIZE_MINIMIZED) {
        ReapplyFullscreenOnResize();
        CenterWindowOnMonitor(event.window);
        ClientWindowContext::Instance().SyncSurfaceSize();
      }
      break;
    case platform::WM_ACTIVATE:
      OnActivate(event.window, platform::LowWord(event.wParam) != platform::WA_INACTIVE);
      break;
    case platform::WM_DROPFILES:
      platform::GetFileChooser().FileDropped(platform::TakeDroppedFile());
      return Handled(0);
    case platform::WM_PAINT:
      // Every frame draws the whole window.
      return Handled(0);
    case platform::WM_ERASEBKGND:
      return Handled(1);
    case platform::WM_SHOWWINDOW:
      ClientWindowContext::Instance().SetShown(event.wParam != 0);
      break;
    case platform::WM_SETCURSOR: {
      const PlatformEventResult cursor = OnSetCursor();
      if (cursor.handled) return cursor;
      break;
    }
    case platform::WM_KEYDOWN:
      graphics::OnBenchmarkHotKey(static_cast<unsigned>(event.wParam), platform::GetKeyState(platform::VK_CONTROL) < 0,
                                  (event.lParam & (1 << 30)) != 0);
      if (event.wParam == platform::VK_F12 && platform::GetKeyState(platform::VK_CONTROL) >= 0)
        ClientWindowContext::Instance().ToggleWindowVisible();
      break;
    case platform::WM_SYSKEYDOWN:
      // No system menu and no Alt+F4 through the default procedure.
      return Handled(0);
    case platform::WM_SYSCOMMAND: {
      const uintptr_t command = event.wParam & kSystemCommandMask;
      if (command == platform::SC_KEYMENU || command == platform::SC_SCREENSAVE) return Handled(0);
      if (command == platform::SC_CLOSE) {
        CloseBySysCommand = true;
        ClientLogWrite("[EXIT] SC_CLOSE (usuario clicou no X ou Alt+F4) \r\n");
        LogTimestamp(true);
      }
      break;
    }
    case kTrayCallbackMessage:
      if (event.wParam == kTrayIconId && platform::LowWord(static_cast<uintptr_t>(event.lParam)) ==
                                             platform::WM_LBUTTONDOWN)
        ClientWindowContext::Instance().ShowWindow(true);
      break;
    default:
      break;
  }
  return PlatformEventResult{};
}

// What every message that was not answered above goes through.
PlatformEventResult HandleMessageTail(const PlatformEvent& event) {
  PlatformEventResult result;
  if (event.kind == platform::kEventCharacter) {
    ui::CNewUIScriptWindowManager* manager = ui::GetScriptWindowManager();
    if (manager != nullptr && manager->HandleChar(event.charCode)) {
      result = Handled(0);
    } else if (event.charCode == kEnterCharacter) {
      SetEnterCharArrived(true);
    }
  }
  // The buff timers (ids above 1005) are served there; its answer changes nothing here.
  if (world::g_BuffStateSystem)
    world::g_BuffStateSystem->HandleWindowMessage(event.message, event.wParam, event.lParam);
  return result;
}

const char* TimerStageLabel(uintptr_t timerId) {
  switch (timerId) {
    case kExitHeartbeatTimer: return "tm_exitdiag";
    case kKeepAliveTimer: return "tm_hack";
    case kFriendRefreshTimer: return "tm_chat";
    default: return "tm_other";
  }
}

void OnKeepAliveTimer() { network::SendCheck(); }

}  // namespace

void HandleTimerMessage(uintptr_t timerId) {
  FrameProfilerStage stage(TimerStageLabel(timerId));
  switch (timerId) {
    case kKeepAliveTimer:
      OnKeepAliveTimer();
      break;
    case kFriendRefreshTimer:
      ui::GetFriendMenu().OnRefreshTimer();
      break;
    case kSlideNoticeTimer:
      if (ui::CNewUISlideWindow* slide = ui::GetSlideWindow(); slide != nullptr && platform::IsMainWindowWindowed())
        slide->PickNextNotice();
      break;
    case kExitHeartbeatTimer:
      ExitDiagHeartbeat();
      break;
    default:
      break;
  }
}

MainWindowHandler& GetMainWindowHandler() {
  static MainWindowHandler handler;
  return handler;
}

void MainWindowHandler::ResetForLoop() {
  shuttingDown_ = false;
  fastExitDone_ = false;
  pressPastPanels_[0] = pressPastPanels_[1] = false;
  window_ = nullptr;
}

namespace {

bool IsMouseButtonMessage(unsigned message) {
  switch (message) {
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONDBLCLK:
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONDBLCLK:
    case platform::WM_RBUTTONUP:
    case platform::WM_MOUSEWHEEL: return true;
    default: return false;
  }
}

// The pointer that left the window (no button held) rests just past its far
// corner, on no window, no panel and none of the world: nothing keeps the
// hover it had (a tooltip, a lit button, a pointed monster). The next move
// inside brings it back.
void RestPointerOutside(platform::NativeWindowHandle window) {
  PlatformEvent move;
  move.kind = platform::kEventPointerMove;
  move.window = window;
  move.message = platform::WM_MOUSEMOVE;
  move.x = static_cast<int>(client::WindowPixelWidth);
  move.y = static_cast<int>(client::WindowPixelHeight);
  move.lParam = static_cast<intptr_t>((static_cast<uintptr_t>(move.y & 0xFFFF) << 16) |
                                      static_cast<uintptr_t>(move.x & 0xFFFF));
  qxrml::HandleWindowMessage(window, move.message, 0, move.lParam);
  FeedInputEvent(move);
}

}  // namespace

PlatformEventResult MainWindowHandler::HandleMessage(const PlatformEvent& event) {
  if (fastExitDone_) return Handled(0);
  if (shuttingDown_ && event.kind != platform::kEventClose) return Handled(0);
  if (event.message == platform::WM_MOUSELEAVE && !client::GetInputState().AnyButtonDown())
    RestPointerOutside(event.window);
  // A press on the open box, or on what else is raised over the windows (the
  // HUD's menu), is its own, whatever HTML panel lies under it; so is every
  // press and wheel under a login screen's veil (a message, the system menu,
  // the options).
  ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
  const unsigned message = event.message;
  const bool press = message == platform::WM_LBUTTONDOWN || message == platform::WM_LBUTTONDBLCLK ||
                     message == platform::WM_RBUTTONDOWN || message == platform::WM_RBUTTONDBLCLK;
  const bool release = message == platform::WM_LBUTTONUP || message == platform::WM_RBUTTONUP;
  const bool pressOnBox = press && (ui::CNewUIMessageBoxMng::GetInstance().IsPointerOverBox() ||
                                    (windows != nullptr && windows->GetWindowManager()->IsPointerOnRaised()));
  const bool veiled = IsMouseButtonMessage(message) && !release && scenes::CUIMng::GetInstance().IsVeilShown();
  const bool left = message == platform::WM_LBUTTONDOWN || message == platform::WM_LBUTTONDBLCLK ||
                    message == platform::WM_LBUTTONUP;
  if (press) pressPastPanels_[left ? 0 : 1] = pressOnBox || veiled;
  if (!pressOnBox && !veiled) {
    // The panels see every release, for a press of theirs; the release of a
    // press that went past them goes on to the game as well.
    const bool past = release && pressPastPanels_[left ? 0 : 1];
    if (release) pressPastPanels_[left ? 0 : 1] = false;
    if (qxrml::HandleWindowMessage(event.window, message, event.wParam, event.lParam) && !past) return Handled(0);
  }
  FeedInputEvent(event);
  // The script HTML view takes its input and leaves every message to the game as well.
  html::CSciterHost::Instance().HandleWindowMessage(event.window, event.message, event.wParam, event.lParam);
  if (event.kind == platform::kEventTimer) HandleTimerMessage(event.timerId);
  if (event.kind == platform::kEventSocket) {
    network::PostSocketEvent(event.connectionId, event.socketEvent, event.socketError);
    return Handled(0);
  }
  const PlatformEventResult answered = HandleWindowMessageTable(*this, event);
  if (answered.handled) return answered;
  return HandleMessageTail(event);
}

void MainWindowHandler::RunFrame() {
  if (shuttingDown_ || fastExitDone_ || ClientQuitting) return;
  try {
    scenes::SceneTick();
  } catch (const qx::startup::Canceled&) {
    RequestShutdown(nullptr);
  }
}

intptr_t MainWindowProc(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  const PlatformEvent event = platform::MakePlatformEvent(window, message, wParam, lParam);
  const PlatformEventResult result = GetMainWindowHandler().HandleMessage(event);
  if (result.handled) return result.result;
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

void MainWindowHandler::RequestShutdown(platform::NativeWindowHandle window) {
  if (!shuttingDown_) {
    ClientLogWrite("[EXIT] RequestShutdown \r\n");
    LogTimestamp(true);
    shuttingDown_ = true;
    window_ = window;
    ClientQuitting = true;
    CloseGameConnection();
    ClientWindowContext::Instance().RemoveTrayIcon();
  }
  platform::PostQuitMessage(0);
}

void MainWindowHandler::FastExit(int exitCode) {
  if (fastExitDone_) return;
  shuttingDown_ = true;
  fastExitDone_ = true;
  ClientQuitting = true;
  CloseGameConnection();

  platform::ITimerService& timers = platform::GetTimerService();
  for (unsigned timer : {kKeepAliveTimer, kExitHeartbeatTimer, kFriendRefreshTimer, kSlideNoticeTimer})
    timers.KillTimer(timer);

  ClientWindowContext& context = ClientWindowContext::Instance();
  const platform::NativeWindowHandle window = window_ != nullptr ? window_ : context.NativeHandle();
  context.RemoveTrayIcon();
  SaveVolumeLevel();
  if (window != nullptr) platform::GetPlatformApp().Window().Show(platform::SW_HIDE);
  RunExecutableHandleCloser();

  ClientLogWrite("[EXIT] [FASTEXIT] encerramento direto \r\n");
  FinishExitDiagnostics();
  if (GetShellHooks().shutdownSound != nullptr) GetShellHooks().shutdownSound();
  // Nothing runs after the terminator: the device, the log and the display are put right first.
  graphics::ShutdownPostProcessing();
  if (GetShellHooks().destroyGraphicsDevice != nullptr) GetShellHooks().destroyGraphicsDevice();
  ClientLogClose();
  platform::ShutdownVideo();
  TerminateProcess(exitCode);
}

}  // namespace qx::client
