/*
 * Keeps the main window's pixel size, UI scale, display mode and placement consistent with the
 * selected resolution. A resolution change first switches or restores the display mode, then fits
 * the size to the usable area, derives the UI scale from it, reloads the fonts, and finally
 * resizes and centres the window if one exists. The size, mode and scale are process-wide globals,
 * while the context object holds the attached app and the dialog and tray services. A fullscreen
 * size requested before the window exists is remembered and applied on attaching.
 */
#include "app/ClientWindowContext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/ClientCustomData.h"
#include "app/ConfigCache.h"
#include "app/ResolutionList.h"
#include "app/ShellHooks.h"
#include "platform/DisplayModes.h"
#include "platform/ExecutablePath.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformServices.h"
#include "platform/SdlTrayNotificationService.h"
#include "platform/SdlUserDialogService.h"
#include "platform/TextConversion.h"
#include "platform/WindowDesc.h"
#include "platform/WindowMessages.h"

namespace qx::client {

int WindowMode = kWindowModeCaption;
unsigned WindowPixelWidth = 1024;
unsigned WindowPixelHeight = 768;
// Both scales are zero until the first ComputeUiScale, which stores 0.1 at the least, so code that
// divides by them has to run after it.
float UiScaleX = 0.0f;
float UiScaleY = 0.0f;
float UiPanelWidthRatio = 0.5352f;
bool DisplayModeChanged = false;

namespace {

constexpr float kDefaultPanelWidthRatio = 0.5352f;
// More modes than any display lists; stops a service that never says "no more".
constexpr int kMaxDisplayModes = 4096;

// Read while no metrics are registered, so the screen size getters need no null case.
UiMetrics g_defaultMetrics;
UiMetrics* g_metrics = nullptr;

platform::WindowSize g_fullscreenSize;
platform::WindowSize g_placementSize;
bool g_placementGuard = false;
bool g_restoreAtExitArranged = false;

ClientWindowContext::FontReloader g_fontReloader = nullptr;

platform::IDisplayService& Display() { return platform::GetDisplayService(); }

int NonNegative(int value) { return value < 0 ? 0 : value; }

void RestoreDisplayAtExit() {
  // The flag is tested at exit, not at registration, so a desktop mode that was already restored
  // is left alone.
  if (DisplayModeChanged) platform::ShutdownVideo();
}

}  // namespace

// ---- UI metrics ----------------------------------------------------------------

void RegisterUiMetrics(UiMetrics* metrics) { g_metrics = metrics; }

void UnregisterUiMetrics(UiMetrics* metrics) {
  // The comparison keeps a late unregister of old metrics from removing newer ones.
  if (g_metrics == metrics) g_metrics = nullptr;
}

float GetScreenWidth() { return (g_metrics != nullptr ? g_metrics : &g_defaultMetrics)->width; }
float GetScreenHeight() { return (g_metrics != nullptr ? g_metrics : &g_defaultMetrics)->height; }

// ---- Window size and UI scale ------------------------------------------------

UiScaleResult ComputeUiScaleFor(const UiScaleInputs& in) {
  const float w = in.width;
  const float h = in.height;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  bool uniform = true;
  if (in.uiMode <= 1) {
    // The tighter axis decides: 1440x900 gives min(2.0, 1.5) = 1.5 and a virtual screen of
    // 960x600.
    scaleX = scaleY = std::max(0.1f, std::min(w / 720.0f, h / 600.0f));
  } else if (in.wide != 0) {
    // The 0.8 floor applies to the 1024x768 fit only; the 720x600 limit can still go below it. A
    // window of 800x600 has a fit of 0.78, raised to 0.8, for a virtual screen of 1000x750.
    const float fit = std::max(0.8f, std::min(w / 1024.0f, h / 768.0f));
    scaleX = scaleY = std::max(0.1f, std::min({fit, w / 720.0f, h / 600.0f}));
  } else {
    const float base = static_cast<float>(std::clamp(in.base, 640, 1024));
    // Look 6 uses a flatter layout, 0.6 of the base but at least 480: a base of 640 gives 480
    // instead of 384. The other looks use 4:3, so a base of 800 gives 600.
    const float baseHeight = in.hudLook == 6 ? std::max(0.6f * base, 480.0f) : 0.75f * base;
    // The axes scale separately here: 1920x1080 on a base of 800 gives 2.4 and 1.8, which keeps
    // the virtual screen at 800x600.
    scaleX = std::max(0.1f, w / base);
    scaleY = std::max(0.1f, h / baseHeight);
    // The compact HUD keeps a uniform scale on small, not-too-wide windows.
    uniform = in.hudLook == 6 && w > 0.0f && w <= 1024.0f && h > 0.0f && h <= 768.0f && w / h <= 1.5f;
  }
  // Taking the smallest ratio keeps the virtual screen at 720x600 or more, except where the 0.1
  // floor takes over. For the first two branches this repeats limits already applied and changes
  // nothing.
  if (uniform) scaleX = scaleY = std::max(0.1f, std::min({scaleX, scaleY, w / 720.0f, h / 600.0f}));

  UiScaleResult result;
  result.scaleX = scaleX;
  result.scaleY = scaleY;
  result.virtualWidth = w / scaleX;
  result.virtualHeight = h / scaleY;
  result.panelWidthRatio = kDefaultPanelWidthRatio;
  // 655.0849 / 1224 is about 0.5352, so the ratio meets the default without a jump at the
  // threshold. A virtual width of 640 gives 632 / 1224, about 0.516.
  if (result.virtualWidth > 100.0f && result.virtualWidth - 8.0f < 655.0849f)
    result.panelWidthRatio = (result.virtualWidth - 8.0f) / 1224.0f;
  return result;
}

void ComputeUiScale() {
  const ClientCustomData& custom = GetClientCustomData();
  UiScaleInputs inputs;
  inputs.width = static_cast<float>(WindowPixelWidth);
  inputs.height = static_cast<float>(WindowPixelHeight);
  inputs.uiMode = custom.FeatureByte(15);
  inputs.hudLook = custom.FeatureByte(16);
  // The settings are read only for the modes that use them, and the base only for the layout that
  // is not wide.
  if (inputs.uiMode >= 2) {
    inputs.wide = clientconfig::ReadConfigIntCached("UI", "Wide", 0);
    if (inputs.wide == 0) inputs.base = clientconfig::ReadConfigIntCached("UI", "Base", 800);
  }
  const UiScaleResult result = ComputeUiScaleFor(inputs);
  UiScaleX = result.scaleX;
  UiScaleY = result.scaleY;
  UiPanelWidthRatio = result.panelWidthRatio;
  UiMetrics& metrics = ClientWindowContext::Instance().Metrics();
  metrics.width = result.virtualWidth;
  metrics.height = result.virtualHeight;
}

platform::WindowSize FitWindowToArea(int width, int height, int usableWidth, int usableHeight) {
  platform::WindowSize size{width, height};
  // A usable area this small is not used as a limit, and the requested size stands.
  if (usableWidth <= 320 || usableHeight <= 240) return size;
  if (width <= usableWidth && height <= usableHeight) return size;
  const float k = std::min(static_cast<float>(usableHeight) / static_cast<float>(height),
                           static_cast<float>(usableWidth) / static_cast<float>(width));
  // One factor for both sides keeps the proportions, and the mask rounds down to even numbers.
  // 1364x768 in an area of 1300x576 gives k = 0.75, then 1023x576, and finally 1022x576.
  size.width = static_cast<int>(static_cast<float>(width) * k) & ~1;
  size.height = static_cast<int>(static_cast<float>(height) * k) & ~1;
  return size;
}

void ComputeWindowSize(int requestedWidth, int requestedHeight, int areaWidth, int areaHeight, bool useRequested) {
  const int width = NonNegative(useRequested ? requestedWidth : areaWidth);
  const int height = NonNegative(useRequested ? requestedHeight : areaHeight);
  WindowPixelWidth = static_cast<unsigned>(width);
  WindowPixelHeight = static_cast<unsigned>(height);
  // FitWindowToArea divides by both sides, so a zero size must not reach it.
  if (useRequested && width != 0 && height != 0) {
    int usableWidth = 0;
    int usableHeight = 0;
    if (WindowMode == kWindowModeCaption) {
      const platform::ScreenRect work = Display().WorkArea();
      // The requested size is that of the client area, so the caption and borders are taken off
      // the work area first.
      const platform::WindowSize frame = Display().CaptionFrameSize(ClientWindowContext::Instance().NativeHandle());
      usableWidth = work.Width() - frame.width;
      usableHeight = work.Height() - frame.height;
    } else {
      const platform::ScreenRect monitor = GetPrimaryMonitorRect();
      usableWidth = monitor.Width();
      usableHeight = monitor.Height();
    }
    const platform::WindowSize fitted = FitWindowToArea(width, height, usableWidth, usableHeight);
    WindowPixelWidth = static_cast<unsigned>(fitted.width);
    WindowPixelHeight = static_cast<unsigned>(fitted.height);
  }
  // Has to come last, because it reads the pixel size that the fitting may just have reduced.
  ComputeUiScale();
}

// ---- Display modes and placement -----------------------------------------------

bool ApplyFullscreenDisplayMode(int width, int height) {
  if (WindowMode != kWindowModeExclusiveFullscreen || width == 0 || height == 0) return false;
  // Remembered before anything can fail, so AttachApp can try again once a window exists.
  g_fullscreenSize = platform::WindowSize{width, height};
  platform::IDisplayService& display = Display();
  platform::DisplayMode current;
  // Nothing is switched here, so DisplayModeChanged is not set and no restore follows on its
  // account.
  if (display.CurrentMode(current) && current.width == width && current.height == height) return true;

  bool found = false;
  platform::DisplayMode best;
  platform::DisplayMode mode;
  for (int i = 0; i < kMaxDisplayModes && display.ModeAt(i, mode); ++i) {
    // Only exact sizes with 24 bits or more qualify. Among them the highest refresh rate wins, and
    // on a tie the mode listed first stays.
    if (mode.width != width || mode.height != height || mode.bitsPerPixel < 24) continue;
    if (!found || mode.refreshRate > best.refreshRate) {
      best = mode;
      found = true;
    }
  }
  if (!found) return false;

  const platform::NativeWindowHandle window = ClientWindowContext::Instance().NativeHandle();
  // If the service refuses the chosen mode, a second request gives the size alone, with depth and
  // refresh rate zero.
  if (!display.EnterFullscreen(window, best) &&
      !display.EnterFullscreen(window, platform::DisplayMode{width, height, 0, 0}))
    return false;
  DisplayModeChanged = true;
  // The mode may change many times in a run, but the handler is registered once.
  if (!g_restoreAtExitArranged) {
    g_restoreAtExitArranged = true;
    std::atexit(RestoreDisplayAtExit);
  }
  return true;
}

void RestoreDesktopDisplayMode() {
  Display().RestoreDesktopMode(ClientWindowContext::Instance().NativeHandle());
  DisplayModeChanged = false;
}

platform::ScreenRect GetPrimaryMonitorRect() { return Display().PrimaryMonitorRect(); }

platform::WindowSize RememberedFullscreenSize() { return g_fullscreenSize; }
platform::WindowSize WindowPlacementSize() { return g_placementSize; }

void CenterWindowOnMonitor(platform::NativeWindowHandle window) {
  // A captioned window is never moved here, so it stays where the user put it.
  if (window == nullptr || WindowMode == kWindowModeCaption || g_placementGuard) return;
  if (g_placementSize.width == 0 || g_placementSize.height == 0) return;
  platform::IDisplayService& display = Display();
  if (display.IsMinimized(window)) return;
  // Placing the window sends messages that lead back here.
  g_placementGuard = true;
  const platform::ScreenRect monitor = GetPrimaryMonitorRect();
  // On a monitor 1920 wide, a window 1280 wide starts 320 from the left edge. One larger than the
  // monitor would get a negative offset, so max pins it to the top left corner.
  const int x = std::max(monitor.left, monitor.left + (monitor.Width() - g_placementSize.width) / 2);
  const int y = std::max(monitor.top, monitor.top + (monitor.Height() - g_placementSize.height) / 2);
  display.PlaceWindow(window, x, y, g_placementSize.width, g_placementSize.height);
  g_placementGuard = false;
}

// ---- Window title ----------------------------------------------------------------

std::string GetBuildDateText() {
  // Worked out once and kept for the process. The time is the executable file's last modification,
  // not a compiled-in value, so a file operation that changes it changes the text; any failure
  // gives "?".
  static const std::string text = [] {
    std::error_code error;
    const std::string path = platform::ExecutablePath();
    if (path.empty()) return std::string("?");
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return std::string("?");
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::string("?");
    char buffer[32] = "?";
    std::snprintf(buffer, sizeof(buffer), "%02u/%02u/%04u %02u:%02u", static_cast<unsigned>(local.tm_mday),
                  static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_year + 1900),
                  static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min));
    return std::string(buffer);
  }();
  return text;
}

std::string BuildWindowTitle() {
  return platform::WideToUtf8(ClientWindowContext::Instance().Title()) + " [build " + GetBuildDateText() + "]";
}

void RefreshMainWindowTitle() {
  const std::u16string title = platform::Utf8ToWide(BuildWindowTitle());
  platform::GetPlatformApp().Window().SetTitle(title.c_str());
}

// ---- The context -------------------------------------------------------------------

ClientWindowContext& ClientWindowContext::Instance() {
  static ClientWindowContext context;
  return context;
}

// Members are initialised in declaration order, so the two owned services must be declared before
// the plain pointers taken from them.
ClientWindowContext::ClientWindowContext()
    : table_(std::make_unique<ResolutionTable>()),
      ownDialogs_(std::make_unique<platform::SdlUserDialogService>()),
      ownTray_(std::make_unique<platform::SdlTrayNotificationService>()),
      dialogs_(ownDialogs_.get()),
      tray_(ownTray_.get()) {
  RegisterUiMetrics(&metrics_);
}

ClientWindowContext::~ClientWindowContext() {
  UnregisterUiMetrics(&metrics_);
  // The global slots are cleared only while they still hold this object's services. Otherwise they
  // would point to destroyed objects, and a service installed by someone else must stay.
  if (&platform::GetNotificationService() == tray_) platform::SetNotificationService(nullptr);
  if (&platform::GetUserDialogService() == dialogs_) platform::SetUserDialogService(nullptr);
}

int ClientWindowContext::FindResolutionIndex(const std::string& name) const { return table_->FindIndexByName(name); }

const ResolutionInfo& ClientWindowContext::SelectedResolution() const { return table_->FindByIndex(selectedIndex_); }

void ClientWindowContext::ReloadResolutions() { table_->Load(); }

void ClientWindowContext::SetFontReloader(FontReloader reloader) { g_fontReloader = reloader; }

// Changes only the pointers held here; the process-wide slots receive them in AttachApp, so call
// this before attaching. Null selects the owned service, and passed objects must outlive their
// use.
void ClientWindowContext::SetServices(platform::IUserDialogService* dialogs, platform::INotificationService* tray) {
  dialogs_ = dialogs != nullptr ? dialogs : ownDialogs_.get();
  tray_ = tray != nullptr ? tray : ownTray_.get();
}

platform::WindowDesc ClientWindowContext::BuildWindowDesc(platform::NativeInstanceHandle instance, int width,
                                                          int height) {
  instance_ = instance;
  platform::WindowDesc desc;
  desc.instance = instance;
  desc.className = u"QxClass";
  // The title is also kept in the member, because AttachApp later uses it as the tray tip.
  title_ = GetClientCustomData().TitleWide();
  desc.title = title_;
  desc.clientWidth = width;
  desc.clientHeight = height;
  desc.fullscreen = !resolutionSizedWindow_;
  return desc;
}

bool ClientWindowContext::AppHasWindow() const {
  return app_ != nullptr && app_->Window().NativeHandle() != nullptr;
}

void ClientWindowContext::ApplyWindowStyle(platform::NativeWindowHandle window) {
  if (window == nullptr) return;
  const bool bordered = WindowMode == kWindowModeCaption;
  platform::IDisplayService& display = Display();
  if (display.IsBordered(window) != bordered) display.SetBordered(window, bordered);
}

void ClientWindowContext::AttachApp(platform::IPlatformApp* app) {
  app_ = app;
  // The handle is stored first, since the style, centring and dialog owner below depend on it.
  window_ = app != nullptr ? app->Window().NativeHandle() : nullptr;
  ApplyWindowStyle(window_);
  // The display cannot change before a window exists to be made fullscreen,
  // so the size remembered by the preferences is applied now.
  if (WindowMode == kWindowModeExclusiveFullscreen && !DisplayModeChanged && g_fullscreenSize.width != 0 &&
      g_fullscreenSize.height != 0 && window_ != nullptr)
    ApplyFullscreenDisplayMode(g_fullscreenSize.width, g_fullscreenSize.height);
  // Centring follows the mode switch, so that it uses the monitor size then in force.
  CenterWindowOnMonitor(window_);
  ownDialogs_->SetOwner(window_);
  platform::SetPlatformApp(app);
  platform::SetUserDialogService(dialogs_);
  platform::SetNotificationService(tray_);
  if (AppHasWindow()) {
    // SetTip is called on the owned tray service only, and before its icon is added.
    if (tray_ == ownTray_.get()) ownTray_->SetTip(title_.c_str());
    tray_->AddTrayIcon(app_->Window());
  }
}

void ClientWindowContext::Detach() {
  if (&platform::GetNotificationService() == tray_) platform::SetNotificationService(nullptr);
  if (&platform::GetUserDialogService() == dialogs_) platform::SetUserDialogService(nullptr);
  // Compared before app_ is cleared, so that another app registered in the meantime keeps its
  // slot.
  if (app_ != nullptr && &platform::GetPlatformApp() == app_) platform::SetPlatformApp(nullptr);
  app_ = nullptr;
  window_ = nullptr;
  ownDialogs_->SetOwner(nullptr);
  RemoveTrayIcon();
}

void ClientWindowContext::ApplyResolution(int index, bool skipPlacement) {
  // The index is held in eight bits, so callers must stay within 0 to 255.
  selectedIndex_ = static_cast<uint8_t>(index);
  ResolutionInfo& entry = table_->FindByIndex(selectedIndex_);
  // Runs before the font reloader, which therefore finds the new pixel size and UI scale in the
  // globals.
  ApplyDisplayAndWindowSize(entry.width, entry.height);
  if (g_fontReloader != nullptr) g_fontReloader(entry.fontSize, table_->FontName(), entry);
  // From here on the real window is touched; with skipPlacement only the display mode, globals and
  // fonts have changed.
  if (skipPlacement || !AppHasWindow()) return;

  // Called for its side effect: it refreshes window_ from the app before the next lines use it.
  NativeHandle();
  ApplyWindowStyle(window_);
  if (window_ != nullptr && resolutionSizedWindow_) {
    const int width = static_cast<int>(WindowPixelWidth);
    const int height = static_cast<int>(WindowPixelHeight);
    app_->Window().ResizeClient(width, height);
    if (GetShellHooks().windowResized != nullptr) GetShellHooks().windowResized(width, height);
  }
  CenterWindowOnMonitor(NativeHandle());
}

void ClientWindowContext::ReloadFonts(int fontSize) {
  if (g_fontReloader != nullptr) g_fontReloader(fontSize, table_->FontName(), table_->FindByIndex(selectedIndex_));
}

void ClientWindowContext::ApplyDisplayAndWindowSize(int width, int height) {
  if (WindowMode == kWindowModeExclusiveFullscreen) {
    if (width != 0 && height != 0) {
      g_fullscreenSize = platform::WindowSize{width, height};
      ApplyFullscreenDisplayMode(width, height);
    }
  } else if (DisplayModeChanged) {
    // Reached only if a mode was switched earlier, so windowed modes do not disturb an untouched
    // desktop.
    RestoreDesktopDisplayMode();
  }
  int areaWidth = width;
  int areaHeight = height;
  if (!resolutionSizedWindow_) {
    // Read after the mode change above, so the area matches the new mode.
    const platform::ScreenRect monitor = GetPrimaryMonitorRect();
    areaWidth = monitor.Width();
    areaHeight = monitor.Height();
  }
  ComputeWindowSize(width, height, areaWidth, areaHeight, resolutionSizedWindow_);
  // Takes the fitted size rather than the requested one, so centring works with what the window
  // really gets.
  g_placementSize = platform::WindowSize{static_cast<int>(WindowPixelWidth), static_cast<int>(WindowPixelHeight)};
}

platform::NativeWindowHandle ClientWindowContext::NativeHandle() {
  if (app_ != nullptr) window_ = app_->Window().NativeHandle();
  return window_;
}

void ClientWindowContext::RefreshActiveFromForeground() {
  active_ = AppHasWindow() && app_->Window().IsForeground();
}

void ClientWindowContext::RefreshActiveFromForeground(bool foreground) { active_ = AppHasWindow() && foreground; }

void ClientWindowContext::ShowWindow(bool visible) {
  if (app_ != nullptr) app_->Window().SetVisible(visible);
}

void ClientWindowContext::ToggleWindowVisible() {
  if (app_ == nullptr) return;
  platform::IWindow& window = app_->Window();
  if (tray_->ShowsIcon()) {
    window.SetVisible(!window.IsVisible());
    return;
  }
  // A hidden window gets no keys and, without a tray icon, nothing would
  // bring it back: it is minimised instead, and the window manager's task
  // list or a second F12 restores it.
  if (!window.IsVisible() || Display().IsMinimized(window.NativeHandle()))
    window.Show(platform::SW_RESTORE);
  else
    window.Show(platform::SW_MINIMIZE);
}

void ClientWindowContext::RemoveTrayIcon() { tray_->RemoveTrayIcon(); }

void ClientWindowContext::SyncSurfaceSize() {
  if (!AppHasWindow()) return;
  const platform::WindowSize size = app_->Window().ClientSize();
  // A window without an area is not reported, so the hook receives no zero side from here. The
  // globals and the placement size keep their values.
  if (size.width == 0 || size.height == 0) return;
  if (GetShellHooks().windowResized != nullptr) GetShellHooks().windowResized(size.width, size.height);
}

}  // namespace qx::client
