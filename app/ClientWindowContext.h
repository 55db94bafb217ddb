// The main window's lasting context: the selected resolution, the window
// mode and pixel size, the UI scale and virtual UI size, the window title and
// the message-box and tray services bound to the window. It also switches the
// display for exclusive fullscreen and places the window on the monitor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace qx::client::platform {
struct NativeWindow;
struct NativeInstance;
struct WindowSize;
struct ScreenRect;
struct WindowDesc;
class IPlatformApp;
class IUserDialogService;
class INotificationService;
class SdlUserDialogService;
class SdlTrayNotificationService;
}  // namespace qx::client::platform

namespace qx::client {

struct ResolutionInfo;
class ResolutionTable;

// ---- Window size, display mode and UI scale (main thread) -------------------

// One of the window modes below.
extern int WindowMode;
// A borderless window at the selected size.
inline constexpr int kWindowModeBorderless = 0;
// A window with a caption.
inline constexpr int kWindowModeCaption = 1;
// Exclusive fullscreen: the display mode is changed to the selected size.
inline constexpr int kWindowModeExclusiveFullscreen = 2;
// Client area in pixels.
extern unsigned WindowPixelWidth;
extern unsigned WindowPixelHeight;
// Pixels per virtual UI unit.
extern float UiScaleX;
extern float UiScaleY;
// Width ratio of the HUD and feature panels, from the virtual UI width.
extern float UiPanelWidthRatio;
// The display mode was changed for exclusive fullscreen and must be restored.
extern bool DisplayModeChanged;

// The size of the virtual UI in UI units.
struct UiMetrics {
  float width = 1024.0f;
  float height = 768.0f;
};

// Makes the record the one GetScreenWidth/GetScreenHeight answer from.
void RegisterUiMetrics(UiMetrics* metrics);
// Forgets the record when it is the registered one.
void UnregisterUiMetrics(UiMetrics* metrics);
// The virtual UI size; 1024 x 768 while no record is registered.
float GetScreenWidth();
float GetScreenHeight();

// What ComputeUiScale derives from a pixel size and the UI settings.
struct UiScaleInputs {
  float width = 0.0f;   // client pixels
  float height = 0.0f;
  int uiMode = 0;       // feature byte 15 of the custom data
  int hudLook = 0;      // feature byte 16
  int wide = 0;         // [UI] Wide of config.ini
  int base = 800;       // [UI] Base of config.ini
};
struct UiScaleResult {
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  float virtualWidth = 0.0f;
  float virtualHeight = 0.0f;
  float panelWidthRatio = 0.0f;
};
UiScaleResult ComputeUiScaleFor(const UiScaleInputs& inputs);

// Shrinks a requested window size that does not fit the usable area (only
// when that area is larger than 320 x 240), keeping the aspect ratio and
// rounding both sides down to even numbers.
platform::WindowSize FitWindowToArea(int width, int height, int usableWidth, int usableHeight);

// Sets WindowPixelWidth/Height (fitted to the screen when the requested size
// is used) and recomputes the UI scale.
void ComputeWindowSize(int requestedWidth, int requestedHeight, int areaWidth, int areaHeight, bool useRequested);
// The UI scale and virtual UI size for WindowPixelWidth x WindowPixelHeight,
// the custom data's UI mode and HUD look, and [UI] Wide/Base of config.ini.
void ComputeUiScale();
// Switches the display to the size for exclusive fullscreen (WindowMode 2):
// the best mode of that size with 24 or more bits. False when none fits or
// the switch is refused.
bool ApplyFullscreenDisplayMode(int width, int height);
// Gives the desktop its display mode back when it was changed.
void RestoreDesktopDisplayMode();
// Centres the window on the primary monitor at the placement size (not for
// captioned windows, minimised windows or a zero size).
void CenterWindowOnMonitor(platform::NativeWindow* window);
platform::ScreenRect GetPrimaryMonitorRect();
// The last size asked of exclusive fullscreen; 0 x 0 until then.
platform::WindowSize RememberedFullscreenSize();
// The size CenterWindowOnMonitor gives the window.
platform::WindowSize WindowPlacementSize();

// ---- Window title -----------------------------------------------------------

// The title for the current scene with the build date appended.
std::string BuildWindowTitle();
// The executable's last-write time as "dd/mm/yyyy hh:mm"; "?" when unknown.
std::string GetBuildDateText();
// Sets BuildWindowTitle on the main window.
void RefreshMainWindowTitle();

// ---- The context ------------------------------------------------------------

class ClientWindowContext {
 public:
  static ClientWindowContext& Instance();
  ~ClientWindowContext();
  ClientWindowContext(const ClientWindowContext&) = delete;
  ClientWindowContext& operator=(const ClientWindowContext&) = delete;

  // The client area size in pixels.
  int Width() const { return static_cast<int>(WindowPixelWidth); }
  int Height() const { return static_cast<int>(WindowPixelHeight); }

  // The creation description for the main window, titled with the custom
  // data's title; remembers the instance and the title.
  platform::WindowDesc BuildWindowDesc(platform::NativeInstance* instance, int width, int height);
  // Binds the application once its window exists: style, placement, services, tray icon.
  void AttachApp(platform::IPlatformApp* app);
  // Unregisters the services and the application and removes the tray icon.
  void Detach();

  // Selects a resolution: display mode, window size, UI scale and fonts, and
  // (unless skipPlacement) the window's style, size and position.
  void ApplyResolution(int index, bool skipPlacement);
  // Re-creates the fonts of the selected resolution with the font size.
  void ReloadFonts(int fontSize);
  int FindResolutionIndex(const std::string& name) const;
  int SelectedResolutionIndex() const { return selectedIndex_; }
  const ResolutionInfo& SelectedResolution() const;
  const ResolutionTable& Resolutions() const { return *table_; }
  // Reads the resolution table again (the file changed).
  void ReloadResolutions();
  // The virtual UI size record, registered for GetScreenWidth/GetScreenHeight.
  UiMetrics& Metrics() { return metrics_; }

  // The main window handle, refreshed from the application when there is one.
  platform::NativeWindow* NativeHandle();
  void SetActive(bool active) { active_ = active; }
  void SetShown(bool shown) { shown_ = shown; }
  void SetResolutionSizedWindow(bool sized) { resolutionSizedWindow_ = sized; }
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  bool IsResolutionSizedWindow() const { return resolutionSizedWindow_; }
  // Active = the application's window exists and is in front.
  void RefreshActiveFromForeground();
  // The same with the foreground state already known.
  void RefreshActiveFromForeground(bool foreground);

  // Shows or hides the main window.
  void ShowWindow(bool visible);
  // Hides the window when visible, shows it otherwise; where the tray shows
  // no icon, minimises it when shown and restores it otherwise.
  void ToggleWindowVisible();
  void RemoveTrayIcon();
  // Passes the window's client size to the HTML hosts when both sides are non-zero.
  void SyncSurfaceSize();
  // The title of the window and the tray tooltip.
  const std::u16string& Title() const { return title_; }
  void SetTitle(std::u16string title) { title_ = std::move(title); }

  // Where the fonts of a resolution are re-created (the font set-up installs itself).
  using FontReloader = void (*)(int fontSize, const std::string& defaultFace, ResolutionInfo& entry);
  static void SetFontReloader(FontReloader reloader);

  // Replaces the message-box and tray services AttachApp registers (null: the
  // context's own); takes effect at the next AttachApp.
  void SetServices(platform::IUserDialogService* dialogs, platform::INotificationService* tray);

 private:
  ClientWindowContext();
  void ApplyDisplayAndWindowSize(int width, int height);
  void ApplyWindowStyle(platform::NativeWindow* window);
  bool AppHasWindow() const;

  platform::IPlatformApp* app_ = nullptr;
  UiMetrics metrics_;
  uint8_t selectedIndex_ = 0;
  // Held apart so that a user of the context needs the table's class only where it reads the table.
  std::unique_ptr<ResolutionTable> table_;
  std::u16string title_;
  // Held apart so that a user of the context needs none of the services' classes.
  std::unique_ptr<platform::SdlUserDialogService> ownDialogs_;
  std::unique_ptr<platform::SdlTrayNotificationService> ownTray_;
  platform::IUserDialogService* dialogs_ = nullptr;
  platform::INotificationService* tray_ = nullptr;
  platform::NativeWindow* window_ = nullptr;
  platform::NativeInstance* instance_ = nullptr;
  bool resolutionSizedWindow_ = true;
  bool active_ = false;
  bool shown_ = false;
};

// The context, built on first use (table loaded, services made, metrics registered).
inline ClientWindowContext& GetClientWindowContext() { return ClientWindowContext::Instance(); }

}  // namespace qx::client
