/*
 * Wraps one SDL window as a Windows-style window whose procedure gets WM_CREATE, WM_PAINT and
 * WM_DESTROY by direct call, not through the message queue. Create starts SDL's video, makes the
 * window, registers it as live and then calls the procedure; Destroy undoes these steps in
 * reverse, and serves both the destructor and a refused WM_CREATE. A null window_ means there is
 * no window, and the methods that show, move or paint it then do nothing.
 */
#include "platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/DisplayConnection.h"
#include "platform/EndRequestSignals.h"
#include "platform/ClientLogWrite.h"
#include "platform/MessageQueue.h"
#include "platform/SdlWindowHandle.h"
#include "platform/TextConversion.h"
#include "platform/WindowDispatch.h"

namespace qx::client::platform {

namespace {

constexpr Uint32 kSdlSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;
constexpr int kWindowPrimaryDisplay = 0;

// Each live window holds one reference on SDL's subsystems (SDL counts them),
// so video goes down with the last window.
bool AcquireSdlVideo() {
  // Closing the last window must reach the window procedure as a close, not
  // also as a separate quit request.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL would turn SIGTERM and SIGINT into the same quit event as the close
  // button; ours tell the loop which signal asked (and catch SIGHUP too).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL reads the signal hint while its events start, so the hints have to be set before this
  // call.
  if (SDL_InitSubSystem(kSdlSubsystems) != 0) {
    ClientLogWrite("[SDL] video init failed: %s\r\n", SDL_GetError());
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!AcceptVideoDriver(driver)) {
    // Gives back the reference just taken, since Create releases nothing when this function fails.
    SDL_QuitSubSystem(kSdlSubsystems);
    return false;
  }
  WatchDisplayConnection(driver);
  CatchEndRequestSignals();
  return true;
}

void ReleaseSdlVideo() { SDL_QuitSubSystem(kSdlSubsystems); }

// The desktop area without panels; the whole display when SDL cannot tell.
SDL_Rect UsableBounds() {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(kWindowPrimaryDisplay, &bounds) != 0) SDL_GetDisplayBounds(kWindowPrimaryDisplay, &bounds);
  return bounds;
}

}  // namespace

SdlWindow::SdlWindow(WindowProcedure procedure) : procedure_(procedure), className_(kDefaultClassName) {}

SdlWindow::~SdlWindow() { Destroy(); }

bool SdlWindow::Create(const WindowDesc& desc) {
  // A second call while a window exists fails and leaves that window and its settings untouched.
  if (window_ != nullptr) return false;
  instance_ = desc.instance;
  fullscreen_ = desc.fullscreen;
  className_ = desc.className.empty() ? std::u16string(kDefaultClassName) : desc.className;
  if (!AcquireSdlVideo()) return false;

  SDL_Rect frame{0, 0, desc.clientWidth, desc.clientHeight};
  // Created hidden, so nothing appears on screen until Show is called, after the procedure has
  // handled WM_CREATE.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  if (fullscreen_) {
    SDL_GetDisplayBounds(kWindowPrimaryDisplay, &frame);
    flags |= SDL_WINDOW_BORDERLESS;
  } else {
    // Centred, not clamped: a window larger than the area starts off-screen.
    const SDL_Rect usable = UsableBounds();
    // A 1024x768 client in a usable area of 1920x1040 at 0,0 lands at 448,136; one 2000 wide gets
    // x = -40.
    frame.x = usable.x + (usable.w - desc.clientWidth) / 2;
    frame.y = usable.y + (usable.h - desc.clientHeight) / 2;
  }
  const std::string title = WideToUtf8(desc.title);
  window_ = SDL_CreateWindow(title.c_str(), frame.x, frame.y, frame.w, frame.h, flags);
  if (window_ == nullptr) {
    ClientLogWrite("[SDL] window creation failed: %s\r\n", SDL_GetError());
    ReleaseSdlVideo();
    return false;
  }
  // Registered before WM_CREATE, so the window already counts as live while the procedure handles
  // that message.
  RegisterLiveWindow(ToNativeWindow(window_), this);
  // As on Windows, -1 refuses the window. Destroy then sends WM_DESTROY as well, so the procedure
  // sees both messages before Create returns false.
  if (CallProcedure(WM_CREATE, 0, 0) == -1) {
    Destroy();
    return false;
  }
  return true;
}

void SdlWindow::Destroy() {
  // The flag stops a second teardown when the procedure calls Destroy again while handling
  // WM_DESTROY, as window_ is still set at that point.
  if (window_ == nullptr || destroying_) return;
  destroying_ = true;
  SDL_Window* window = window_;
  // Sent first, while window_ is still valid, so the procedure gets the real handle and can still
  // use the window.
  CallProcedure(WM_DESTROY, 0, 0);
  UnregisterLiveWindow(ToNativeWindow(window));
  // Messages still queued for the window are dropped before SDL frees it, so the loop does not
  // dispatch them with a dead handle.
  MainMessageQueue().DiscardWindow(ToNativeWindow(window));
  window_ = nullptr;
  SDL_DestroyWindow(window);
  ReleaseSdlVideo();
  destroying_ = false;
}

void SdlWindow::Show(int showCommand) {
  if (window_ == nullptr) return;
  switch (showCommand) {
    case SW_HIDE: SDL_HideWindow(window_); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: SDL_MinimizeWindow(window_); break;
    default:
      // Every command not listed above ends here. Showing does not by itself undo a minimized
      // state, hence the restore after it.
      SDL_ShowWindow(window_);
      if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window_);
      break;
  }
}

void SdlWindow::SetVisible(bool visible) { Show(visible ? SW_SHOW : SW_HIDE); }

void SdlWindow::Update() {
  // The procedure paints before Update returns; nothing is queued.
  if (window_ != nullptr) CallProcedure(WM_PAINT, 0, 0);
}

void SdlWindow::Focus() {
  if (window_ != nullptr) SDL_SetWindowInputFocus(window_);
}

void SdlWindow::BringToFront() {
  if (window_ != nullptr) SDL_RaiseWindow(window_);
}

void SdlWindow::SetTitle(const char16_t* title) {
  if (window_ == nullptr) return;
  const std::string text = WideToUtf8(title != nullptr ? std::u16string_view(title) : std::u16string_view());
  SDL_SetWindowTitle(window_, text.c_str());
}

// Resizes and centres the window again on the primary display; a fullscreen window keeps its size.
// Unlike in Create, the position is held at 0 or more: a width of 2000 in a usable width of 1920
// gives -40, which becomes 0.
void SdlWindow::ResizeClient(int width, int height) {
  if (window_ == nullptr || fullscreen_) return;
  const SDL_Rect usable = UsableBounds();
  const int x = std::max(usable.x + (usable.w - width) / 2, 0);
  const int y = std::max(usable.y + (usable.h - height) / 2, 0);
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, x, y);
}

NativeWindowHandle SdlWindow::NativeHandle() const { return ToNativeWindow(window_); }

NativeWindowHandle SdlWindow::SurfaceHandle() const { return ToNativeWindow(window_); }

WindowSize SdlWindow::ClientSize() const {
  WindowSize size;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

bool SdlWindow::IsVisible() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0;
}

bool SdlWindow::HasFocus() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool SdlWindow::IsForeground() const { return HasFocus(); }

// Calls the procedure directly and hands back its result, which Create needs to see a refusal. A
// null procedure means the default one.
intptr_t SdlWindow::CallProcedure(unsigned message, uintptr_t wParam, intptr_t lParam) {
  WindowProcedure procedure = procedure_ != nullptr ? procedure_ : &DefaultWindowProcedure;
  return procedure(ToNativeWindow(window_), message, wParam, lParam);
}

// SDL window ids start at 1, so 0 can stand for no window.
uint32_t SdlWindow::SdlWindowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

void SdlWindow::ScreenPosition(int& x, int& y) const {
  x = 0;
  y = 0;
  if (window_ != nullptr) SDL_GetWindowPosition(window_, &x, &y);
}

void SdlWindow::WarpPointer(int x, int y) const {
  if (window_ != nullptr) SDL_WarpMouseInWindow(window_, x, y);
}

}  // namespace qx::client::platform
