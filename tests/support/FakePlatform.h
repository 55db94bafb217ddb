// Recording stand-ins for the platform services (window, application, tray,
// message boxes, timers): their state is public fields the test sets and reads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/PlatformServices.h"
#include "platform/WindowMessages.h"

namespace qx::test {

// A main window that reports whatever state the test gives it and records the
// calls that change it. Its native handle is its own address. The window size
// type is only declared here: what builds, returns or records one lives in
// FakePlatform.cpp, so the tests that hold the fake do not recompile with the
// window handles' header.
class FakeWindow final : public qx::client::platform::IWindow {
 public:
  FakeWindow();
  ~FakeWindow() override;
  bool Create(const qx::client::platform::WindowDesc&) override { return true; }
  void Destroy() override {}
  // Hiding and minimising take the window off the screen; every other command shows it.
  void Show(int command) override {
    shows.push_back(command);
    visible = command != qx::client::platform::SW_HIDE && command != qx::client::platform::SW_MINIMIZE;
  }
  void SetVisible(bool value) override { visible = value; }
  void Update() override {}
  void Focus() override {}
  void BringToFront() override {}
  void SetTitle(const char16_t* title) override { titles.emplace_back(title != nullptr ? title : u""); }
  // Recorded only: the client size stays what the test set.
  void ResizeClient(int width, int height) override;
  qx::client::platform::WindowSize ClientSize() const override;
  bool IsFullscreen() const override { return fullscreen; }
  bool IsVisible() const override { return visible; }
  // A window behind others has no keyboard focus.
  bool HasFocus() const override { return focused && foreground; }
  bool IsForeground() const override { return foreground; }
  qx::client::platform::NativeWindow* NativeHandle() const override {
    return reinterpret_cast<qx::client::platform::NativeWindow*>(const_cast<FakeWindow*>(this));
  }
  qx::client::platform::NativeInstance* InstanceHandle() const override { return nullptr; }
  qx::client::platform::NativeWindow* SurfaceHandle() const override { return NativeHandle(); }

  bool visible = true;
  bool foreground = true;
  bool focused = true;
  bool fullscreen = false;
  // The client area ClientSize() reports.
  int clientWidth = 1024;
  int clientHeight = 768;

  std::vector<int> shows;
  std::vector<qx::client::platform::WindowSize> resizes;
  std::vector<std::u16string> titles;
};

// Whether a FakePlatformApp stands in the platform application slot while it lives.
enum class AppSlot {
  kLeave,
  kRegister,
};

// An application whose message loop runs the hooks a given number of passes
// and returns a given exit code; quit requests are recorded.
class FakePlatformApp final : public qx::client::platform::IPlatformApp {
 public:
  explicit FakePlatformApp(AppSlot slot = AppSlot::kLeave) : registered_(slot == AppSlot::kRegister) {
    if (registered_) qx::client::platform::SetPlatformApp(this);
  }
  ~FakePlatformApp() override {
    if (registered_) qx::client::platform::SetPlatformApp(nullptr);
  }
  FakePlatformApp(const FakePlatformApp&) = delete;
  FakePlatformApp& operator=(const FakePlatformApp&) = delete;

  bool CreateMainWindow(const qx::client::platform::WindowDesc&) override { return true; }
  qx::client::platform::IWindow& Window() override { return window; }
  const qx::client::platform::IWindow& Window() const override { return window; }
  // Runs onStart once and beforeMessages once a pass; the other hooks are only noted.
  int Run(const qx::client::platform::PlatformAppHooks& hooks) override;
  void RequestQuit(int code) override { quitRequests.push_back(code); }

  FakeWindow window;
  int passes = 1;
  int exitCode = 0;
  // Called as the loop returns, for tests whose process ends inside the loop.
  std::function<void(const FakePlatformApp&)> afterRun;

  int starts = 0;
  int passesRun = 0;
  bool hasEventHook = false;
  bool hasAfterHooks = false;
  std::vector<int> quitRequests;

 private:
  bool registered_;
};

// A tray that only knows whether its icon is up.
class FakeTray final : public qx::client::platform::INotificationService {
 public:
  void AddTrayIcon(const qx::client::platform::IWindow&) override { shown = true; }
  void ShowBalloon(const std::u16string& title, const std::u16string& text, int kind) override {
    balloons.push_back({title, text, kind});
  }
  void RemoveTrayIcon() override { shown = false; }
  bool ShowsIcon() const override { return showsIcon && shown; }

  struct Balloon {
    std::u16string title;
    std::u16string text;
    int kind = 0;
  };
  std::vector<Balloon> balloons;

  bool shown = false;
  // Whether the icon, once added, can be seen (a desktop with a tray).
  bool showsIcon = true;
};

// One message box as the dialog service was asked to show it.
struct DialogRecord {
  std::u16string text;
  std::u16string caption;
  unsigned kind = 0;
};

// Records every box, questions and errors included, and answers every
// question with `answer`.
class FakeDialogs final : public qx::client::platform::IUserDialogService {
 public:
  // The kind Last() reports while no box was shown.
  static constexpr unsigned kNoBox = 99;

  void ShowMessage(const std::u16string& text, const std::u16string& caption, unsigned kind) override {
    boxes.push_back({text, caption, kind});
  }
  int AskYesNo(const std::u16string& text, const std::u16string& caption, unsigned kind) override {
    ShowMessage(text, caption, kind);
    return answer;
  }
  void ShowError(const std::u16string& text) override {
    ShowMessage(text, u"MAIN", qx::client::platform::kDialogError);
  }

  // The latest box, or an empty one of kind kNoBox.
  DialogRecord Last() const { return boxes.empty() ? DialogRecord{u"", u"", kNoBox} : boxes.back(); }

  std::vector<DialogRecord> boxes;
  int answer = qx::client::platform::kAnswerNo;
};

// Timers as a map of the running ones, id to interval, and the ids killed in order.
class FakeTimers final : public qx::client::platform::ITimerService {
 public:
  void SetTimer(unsigned id, unsigned intervalMs) override { timers[id] = intervalMs; }
  void KillTimer(unsigned id) override {
    timers.erase(id);
    killed.push_back(id);
  }

  std::map<unsigned, unsigned> timers;
  std::vector<unsigned> killed;
};

}  // namespace qx::test
