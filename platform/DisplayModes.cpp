/*
 * Answers display queries and changes the window through SDL; mode and monitor queries go to
 * display 0. Each method of the SDL service first checks that video is running and, where it takes
 * a window, that the handle is not null; otherwise it returns false or an empty value, or does
 * nothing. The FromSdl overloads turn SDL's records into the types callers see, and callers reach
 * the service through one replaceable pointer.
 */
#include "platform/DisplayModes.h"

#include <SDL.h>

#include "platform/SdlWindowHandle.h"

namespace qx::client::platform {

namespace {

constexpr int kPrimaryDisplay = 0;

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

DisplayMode FromSdl(const SDL_DisplayMode& mode) {
  DisplayMode out;
  out.width = mode.w;
  out.height = mode.h;
  // SDL_PIXELFORMAT_RGB888 gives 24 bits in 4 bytes and becomes 32 below; RGB24, with 3 bytes,
  // stays 24.
  out.bitsPerPixel = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
  // SDL names 32-bit modes by their 24 colour bits; count them as 32 like the desktop does.
  if (out.bitsPerPixel == 24 && SDL_BYTESPERPIXEL(mode.format) == 4) out.bitsPerPixel = 32;
  out.refreshRate = mode.refresh_rate;
  return out;
}

// SDL gives a size, ScreenRect exclusive edges: x 100 with w 1920 gives right 2020.
ScreenRect FromSdl(const SDL_Rect& rect) { return ScreenRect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}; }

// Picks SDL's own mode record for the request, so the pixel format matches.
bool FindSdlMode(const DisplayMode& wanted, SDL_DisplayMode& found) {
  // An SDL error gives a negative count, which skips the loop and reports no match.
  const int count = SDL_GetNumDisplayModes(kPrimaryDisplay);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(kPrimaryDisplay, i, &mode) != 0) continue;
    // Comparing the converted mode lets a request for 32 bits match a mode SDL counts as 24.
    const DisplayMode candidate = FromSdl(mode);
    if (candidate.width != wanted.width || candidate.height != wanted.height) continue;
    if (wanted.bitsPerPixel != 0 && candidate.bitsPerPixel != wanted.bitsPerPixel) continue;
    // The first match wins. SDL lists higher refresh rates first among otherwise equal modes, so a
    // request with rate 0 gets the highest one.
    if (wanted.refreshRate != 0 && candidate.refreshRate != wanted.refreshRate) continue;
    found = mode;
    return true;
  }
  return false;
}

SdlDisplayService g_sdlDisplay;
IDisplayService* g_display = &g_sdlDisplay;

}  // namespace

bool SdlDisplayService::CurrentMode(DisplayMode& mode) {
  if (!VideoRunning()) return false;
  SDL_DisplayMode current{};
  if (SDL_GetCurrentDisplayMode(kPrimaryDisplay, &current) != 0) return false;
  mode = FromSdl(current);
  return true;
}

bool SdlDisplayService::ModeAt(int index, DisplayMode& mode) {
  // Failing at the count lets a caller list the modes by counting up from 0 until false. A
  // negative count from SDL fails here for every index.
  if (!VideoRunning() || index < 0 || index >= SDL_GetNumDisplayModes(kPrimaryDisplay)) return false;
  SDL_DisplayMode found{};
  if (SDL_GetDisplayMode(kPrimaryDisplay, index, &found) != 0) return false;
  mode = FromSdl(found);
  return true;
}

bool SdlDisplayService::EnterFullscreen(NativeWindowHandle window, const DisplayMode& mode) {
  if (!VideoRunning() || window == nullptr) return false;
  SDL_DisplayMode sdlMode{};
  if (!FindSdlMode(mode, sdlMode)) return false;
  // The mode is stored on the window first because SDL applies it when the window enters exclusive
  // fullscreen; in the other order the switch would use the mode set before.
  if (SDL_SetWindowDisplayMode(ToSdlWindow(window), &sdlMode) != 0) return false;
  return SDL_SetWindowFullscreen(ToSdlWindow(window), SDL_WINDOW_FULLSCREEN) == 0;
}

void SdlDisplayService::RestoreDesktopMode(NativeWindowHandle window) {
  if (!VideoRunning() || window == nullptr) return;
  SDL_SetWindowFullscreen(ToSdlWindow(window), 0);
}

ScreenRect SdlDisplayService::PrimaryMonitorRect() {
  SDL_Rect rect{0, 0, 0, 0};
  if (!VideoRunning() || SDL_GetDisplayBounds(kPrimaryDisplay, &rect) != 0) return ScreenRect{};
  return FromSdl(rect);
}

ScreenRect SdlDisplayService::WorkArea() {
  SDL_Rect rect{0, 0, 0, 0};
  if (!VideoRunning() || SDL_GetDisplayUsableBounds(kPrimaryDisplay, &rect) != 0) return ScreenRect{};
  return FromSdl(rect);
}

WindowSize SdlDisplayService::CaptionFrameSize(NativeWindowHandle window) {
  if (!VideoRunning() || window == nullptr) return WindowSize{};
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(ToSdlWindow(window), &top, &left, &bottom, &right) != 0) return WindowSize{};
  // Borders of 1 left, 1 right, 30 top and 1 bottom give 2 x 31.
  return WindowSize{left + right, top + bottom};
}

bool SdlDisplayService::IsBordered(NativeWindowHandle window) {
  if (!VideoRunning() || window == nullptr) return false;
  return (SDL_GetWindowFlags(ToSdlWindow(window)) & SDL_WINDOW_BORDERLESS) == 0;
}

void SdlDisplayService::SetBordered(NativeWindowHandle window, bool bordered) {
  if (!VideoRunning() || window == nullptr) return;
  SDL_SetWindowBordered(ToSdlWindow(window), bordered ? SDL_TRUE : SDL_FALSE);
}

void SdlDisplayService::PlaceWindow(NativeWindowHandle window, int x, int y, int width, int height) {
  if (!VideoRunning() || window == nullptr) return;
  // SDL reports a size change even for the same size, and that report comes
  // back here through WM_SIZE: only what differs is set.
  SDL_Window* sdlWindow = ToSdlWindow(window);
  int currentX = 0;
  int currentY = 0;
  SDL_GetWindowPosition(sdlWindow, &currentX, &currentY);
  // Position and size are compared separately, so a pure move sends no resize and a repeated call
  // with the values already in place sends nothing.
  if (currentX != x || currentY != y) SDL_SetWindowPosition(sdlWindow, x, y);
  int currentWidth = 0;
  int currentHeight = 0;
  SDL_GetWindowSize(sdlWindow, &currentWidth, &currentHeight);
  if (currentWidth != width || currentHeight != height) SDL_SetWindowSize(sdlWindow, width, height);
}

bool SdlDisplayService::IsMinimized(NativeWindowHandle window) {
  if (!VideoRunning() || window == nullptr) return false;
  return (SDL_GetWindowFlags(ToSdlWindow(window)) & SDL_WINDOW_MINIMIZED) != 0;
}

IDisplayService& GetDisplayService() { return *g_display; }
// Only the pointer is kept, so a registered service must outlive its registration.
void SetDisplayService(IDisplayService* service) { g_display = service ? service : &g_sdlDisplay; }

void ShowSystemCursor(bool visible) {
  if (!VideoRunning()) return;
  // Going back to the default cursor first keeps a custom shape set earlier from appearing; hiding
  // leaves the shape alone.
  if (visible) SDL_SetCursor(SDL_GetDefaultCursor());
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// SDL_Quit ends every subsystem, so VideoRunning is false afterwards and the service's methods
// take their early returns.
void ShutdownVideo() { SDL_Quit(); }

}  // namespace qx::client::platform
