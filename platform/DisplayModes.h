// The primary display's modes and geometry and the placement of the main
// window on it: what exclusive fullscreen, centring and shrink-to-fit need.
// Tests register a fake in the slot; the SDL service is the default.
#pragma once

namespace qx::client::platform {

struct NativeWindow;
struct WindowSize;

// One display mode; 0 bits per pixel or refresh rate means "any" when asking
// for a mode.
struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int refreshRate = 0;
};

// A rectangle in desktop pixels, right and bottom exclusive.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

class IDisplayService {
 public:
  virtual ~IDisplayService() = default;
  // The mode the primary display runs in now; false when it is not known.
  virtual bool CurrentMode(DisplayMode& mode) = 0;
  // The index-th mode the primary display offers; false past the last one.
  virtual bool ModeAt(int index, DisplayMode& mode) = 0;
  // Switches the window to exclusive fullscreen in the mode; false when refused.
  virtual bool EnterFullscreen(NativeWindow* window, const DisplayMode& mode) = 0;
  // Leaves exclusive fullscreen, giving the desktop its own mode back.
  virtual void RestoreDesktopMode(NativeWindow* window) = 0;
  // The whole primary monitor.
  virtual ScreenRect PrimaryMonitorRect() = 0;
  // The primary monitor without the desktop's panels.
  virtual ScreenRect WorkArea() = 0;
  // What a captioned window's frame adds to its client size; 0 x 0 when unknown.
  virtual WindowSize CaptionFrameSize(NativeWindow* window) = 0;
  // Whether the window has a caption and border.
  virtual bool IsBordered(NativeWindow* window) = 0;
  // Gives the window a caption and border, or takes them away.
  virtual void SetBordered(NativeWindow* window, bool bordered) = 0;
  // Moves the window and sizes it (outer size).
  virtual void PlaceWindow(NativeWindow* window, int x, int y, int width, int height) = 0;
  // True while the window is minimised.
  virtual bool IsMinimized(NativeWindow* window) = 0;
};

// The service over SDL's video subsystem; window handles are SDL windows.
// Without a running video subsystem it knows no modes and changes nothing.
class SdlDisplayService final : public IDisplayService {
 public:
  bool CurrentMode(DisplayMode& mode) override;
  bool ModeAt(int index, DisplayMode& mode) override;
  bool EnterFullscreen(NativeWindow* window, const DisplayMode& mode) override;
  void RestoreDesktopMode(NativeWindow* window) override;
  ScreenRect PrimaryMonitorRect() override;
  ScreenRect WorkArea() override;
  WindowSize CaptionFrameSize(NativeWindow* window) override;
  bool IsBordered(NativeWindow* window) override;
  void SetBordered(NativeWindow* window, bool bordered) override;
  void PlaceWindow(NativeWindow* window, int x, int y, int width, int height) override;
  bool IsMinimized(NativeWindow* window) override;
};

// The registered service, or the built-in SDL one. Never null.
IDisplayService& GetDisplayService();
// Registers a service; null restores the SDL one. The slot does not own it.
void SetDisplayService(IDisplayService* service);

// Shows or hides the system pointer over the window.
void ShowSystemCursor(bool visible);
// Shuts SDL down, which also gives the desktop back its display mode.
void ShutdownVideo();

}  // namespace qx::client::platform
