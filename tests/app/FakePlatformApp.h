// A platform application for tests: its window reports whatever visibility
// and foreground state the test sets, and its message loop runs the hooks a
// given number of passes before it returns an exit code.
#pragma once

#include <cstdio>
#include <vector>

#include "platform/PlatformServices.h"
#include "scenes/SceneState.h"

namespace qx::test {

class FakeWindow final : public qx::client::platform::IWindow {
 public:
  bool Create(const qx::client::platform::WindowDesc&) override { return true; }
  void Destroy() override {}
  void Show(int) override {}
  void SetVisible(bool value) override { visible = value; }
  void Update() override {}
  void Focus() override {}
  void BringToFront() override {}
  void SetTitle(const char16_t*) override {}
  void ResizeClient(int, int) override {}
  qx::client::platform::WindowSize ClientSize() const override { return {800, 600}; }
  bool IsFullscreen() const override { return false; }
  bool IsVisible() const override { return visible; }
  bool HasFocus() const override { return foreground; }
  bool IsForeground() const override { return foreground; }
  qx::client::platform::NativeWindowHandle NativeHandle() const override {
    return const_cast<FakeWindow*>(this);
  }
  qx::client::platform::NativeInstanceHandle InstanceHandle() const override { return nullptr; }
  qx::client::platform::NativeWindowHandle SurfaceHandle() const override { return NativeHandle(); }

  bool visible = true;
  bool foreground = true;
};

// Registers itself as the platform application while it lives.
class FakePlatformApp final : public qx::client::platform::IPlatformApp {
 public:
  FakePlatformApp() { qx::client::platform::SetPlatformApp(this); }
  ~FakePlatformApp() override { qx::client::platform::SetPlatformApp(nullptr); }
  FakePlatformApp(const FakePlatformApp&) = delete;
  FakePlatformApp& operator=(const FakePlatformApp&) = delete;

  bool CreateMainWindow(const qx::client::platform::WindowDesc&) override { return true; }
  qx::client::platform::IWindow& Window() override { return window; }
  const qx::client::platform::IWindow& Window() const override { return window; }
  int Run(const qx::client::platform::PlatformAppHooks& hooks) override {
    if (hooks.onStart) {
      hooks.onStart();
      ++starts;
    }
    for (int pass = 0; pass < passes; ++pass) {
      if (hooks.beforeMessages) hooks.beforeMessages();
      ++passesRun;
    }
    hasEventHook = static_cast<bool>(hooks.onEvent);
    hasAfterHooks = static_cast<bool>(hooks.afterMessages1) || static_cast<bool>(hooks.afterMessages2);
    if (reportAfterRun) {
      std::fprintf(stderr, "starts=%d passes=%d frameHooks=%d scene=%d eventHook=%d afterHooks=%d\n", starts,
                   passesRun, frameHookCalls, qx::scenes::CurrentSceneId, hasEventHook ? 1 : 0,
                   hasAfterHooks ? 1 : 0);
    }
    return exitCode;
  }
  void RequestQuit(int code) override { quitRequests.push_back(code); }

  FakeWindow window;
  int passes = 1;
  int exitCode = 0;
  int starts = 0;
  int passesRun = 0;
  bool hasEventHook = false;
  bool hasAfterHooks = false;
  std::vector<int> quitRequests;
  // Counted by tests whose frame hook reports here.
  int frameHookCalls = 0;
  // Writes what the loop saw to stderr, for tests whose process ends in the loop.
  bool reportAfterRun = false;
};

}  // namespace qx::test
