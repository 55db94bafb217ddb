// An application and main window that exist only in memory, for runs without
// a window system: the window keeps what it was told (size, visibility,
// focus) and the message loop ends at once, since no message can arrive.
#pragma once

#include <map>

#include "platform/NativeWindowTypes.h"
#include "platform/PlatformServices.h"

namespace qx::client::platform {

class HeadlessWindow final : public IWindow {
 public:
  bool Create(const WindowDesc& desc) override;
  void Destroy() override;
  void Show(int showCommand) override;
  void SetVisible(bool visible) override { visible_ = created_ && visible; }
  void Update() override {}
  void Focus() override { focused_ = created_; }
  void BringToFront() override { foreground_ = created_; }
  void SetTitle(const char16_t* title) override { title_ = title ? title : u""; }
  void ResizeClient(int width, int height) override;
  WindowSize ClientSize() const override { return size_; }
  bool IsFullscreen() const override { return fullscreen_; }
  bool IsVisible() const override { return visible_; }
  bool HasFocus() const override { return focused_; }
  bool IsForeground() const override { return foreground_; }
  NativeWindowHandle NativeHandle() const override;
  NativeInstanceHandle InstanceHandle() const override { return instance_; }
  NativeWindowHandle SurfaceHandle() const override { return NativeHandle(); }
  const std::u16string& Title() const { return title_; }

 private:
  bool created_ = false;
  bool visible_ = false;
  bool focused_ = false;
  bool foreground_ = false;
  bool fullscreen_ = false;
  WindowSize size_;
  NativeInstanceHandle instance_ = nullptr;
  std::u16string title_;
};

class HeadlessPlatformApp final : public IPlatformApp {
 public:
  bool CreateMainWindow(const WindowDesc& desc) override { return window_.Create(desc); }
  IWindow& Window() override { return window_; }
  const IWindow& Window() const override { return window_; }
  // Runs nothing and returns the last requested exit code (0 by default).
  int Run(const PlatformAppHooks& hooks) override { return exitCode_; }
  void RequestQuit(int exitCode) override { exitCode_ = exitCode; }

 private:
  HeadlessWindow window_;
  int exitCode_ = 0;
};

// Keeps the running timers so that callers can see them; nothing fires.
class HeadlessTimerService final : public ITimerService {
 public:
  void SetTimer(unsigned id, unsigned intervalMs) override { timers_[id] = intervalMs; }
  void KillTimer(unsigned id) override { timers_.erase(id); }
  const std::map<unsigned, unsigned>& Timers() const { return timers_; }
  void SetWindow(NativeWindowHandle window) { window_ = window; }

 private:
  std::map<unsigned, unsigned> timers_;
  NativeWindowHandle window_ = nullptr;
};

}  // namespace qx::client::platform
