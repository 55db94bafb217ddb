// The main window on SDL: a hidden-until-shown OpenGL-capable window, centred
// in the usable display area, or borderless over the whole primary display in
// fullscreen. Its window procedure receives the messages addressed to it.
// It stands where the Windows build has `Win32Window`.
#pragma once

#include <cstdint>
#include <string>

#include "platform/PlatformServices.h"
#include "platform/WindowMessages.h"

// Only the handle is held here; the SDL headers stay in the sources that call SDL.
struct SDL_Window;

namespace qx::client::platform {

class SdlWindow final : public IWindow {
 public:
  // A null procedure means the default window procedure.
  explicit SdlWindow(WindowProcedure procedure = nullptr);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Brings SDL's video up for the window and creates it (WM_CREATE is sent);
  // false when SDL or the window fails, or when the window already exists.
  bool Create(const WindowDesc& desc) override;
  // Sends WM_DESTROY, drops the window's queued messages and destroys it.
  void Destroy() override;
  // SW_HIDE hides, the minimize commands minimize, the rest show (and restore).
  void Show(int showCommand) override;
  void SetVisible(bool visible) override;
  // Sends WM_PAINT at once.
  void Update() override;
  void Focus() override;
  void BringToFront() override;
  void SetTitle(const char16_t* title) override;
  // Resizes and centres again in the usable display area, x and y at least 0;
  // nothing in fullscreen.
  void ResizeClient(int width, int height) override;
  WindowSize ClientSize() const override;
  bool IsFullscreen() const override { return fullscreen_; }
  bool IsVisible() const override;
  bool HasFocus() const override;
  bool IsForeground() const override;
  NativeWindow* NativeHandle() const override;
  // Moves the system pointer to the client pixel (x, y).
  void WarpPointer(int x, int y) const;
  NativeInstance* InstanceHandle() const override { return instance_; }
  NativeWindow* SurfaceHandle() const override;

  // Calls the window procedure (or the default one) with a message for this window.
  intptr_t CallProcedure(unsigned message, uintptr_t wParam, intptr_t lParam);
  // The class name the window was created with ("QxClass" by default).
  const std::u16string& ClassName() const { return className_; }
  // SDL's id of the window; 0 without a window.
  uint32_t SdlWindowId() const;
  // Screen position of the client area; (0, 0) without a window.
  void ScreenPosition(int& x, int& y) const;

  static constexpr const char16_t* kDefaultClassName = u"QxClass";

 private:
  WindowProcedure procedure_;
  SDL_Window* window_ = nullptr;
  NativeInstance* instance_ = nullptr;
  bool fullscreen_ = false;
  bool destroying_ = false;
  std::u16string className_;
};

}  // namespace qx::client::platform
