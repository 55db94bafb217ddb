// F12 on the real SDL window of the X display the test runs on: the keys go
// through the X server (its test extension), so a window that F12 took off
// the screen really receives nothing more.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/MainWindowHandler.h"
#include "platform/MessageQueue.h"
#include "platform/SdlPlatformApp.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowDispatch.h"
#include "tests/support/PrivateXServer.h"

namespace qx::client {
namespace {

namespace pf = platform;
using namespace std::chrono_literals;

std::vector<uintptr_t> g_keysDown;

// The client's window procedure, with the key downs it was handed recorded.
intptr_t RecordingMainProcedure(pf::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == pf::WM_KEYDOWN) g_keysDown.push_back(wParam);
  return MainWindowProc(window, message, wParam, lParam);
}

// The few Xlib and XTest calls the test makes, looked up in the libraries SDL
// already brought in (the test links neither).
struct XCalls {
  using KeysymToKeycode = unsigned char (*)(Display*, unsigned long);
  using FakeKeyEvent = int (*)(Display*, unsigned, int, unsigned long);
  using GetWindowAttributes = int (*)(Display*, Window, XWindowAttributes*);
  using Sync = int (*)(Display*, int);

  bool Load() {
    xlib = dlopen("libX11.so.6", RTLD_NOW);
    xtest = dlopen("libXtst.so.6", RTLD_NOW);
    if (xlib == nullptr || xtest == nullptr) return false;
    keysymToKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(xlib, "XKeysymToKeycode"));
    getWindowAttributes = reinterpret_cast<GetWindowAttributes>(dlsym(xlib, "XGetWindowAttributes"));
    sync = reinterpret_cast<Sync>(dlsym(xlib, "XSync"));
    fakeKeyEvent = reinterpret_cast<FakeKeyEvent>(dlsym(xtest, "XTestFakeKeyEvent"));
    return keysymToKeycode != nullptr && getWindowAttributes != nullptr && sync != nullptr && fakeKeyEvent != nullptr;
  }
  ~XCalls() {
    if (xtest != nullptr) dlclose(xtest);
    if (xlib != nullptr) dlclose(xlib);
  }

  void* xlib = nullptr;
  void* xtest = nullptr;
  KeysymToKeycode keysymToKeycode = nullptr;
  FakeKeyEvent fakeKeyEvent = nullptr;
  GetWindowAttributes getWindowAttributes = nullptr;
  Sync sync = nullptr;
};

constexpr unsigned long kKeysymF12 = 0xFFC9;
constexpr unsigned long kKeysymA = 0x0061;

class MainWindowF12Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // A display of its own where it can, so no window of another test takes the keys.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && server_.Running()) setenv("DISPLAY", server_.Display().c_str(), 1);
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no X display";
    setenv("SDL_VIDEODRIVER", "x11", 0);
    ASSERT_TRUE(x_.Load()) << "Xlib or its test extension (libXtst) is missing";
    g_keysDown.clear();
    pf::MainMessageQueue().Clear();
  }
  void TearDown() override {
    ClientWindowContext::Instance().Detach();
    app_.MainWindow().Destroy();
    pf::MainMessageQueue().Clear();
  }

  // Runs the message loop's work for a while: SDL events to messages to the procedure.
  void Pump(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
      app_.PumpEvents();
      pf::WindowMessage message;
      while (pf::MainMessageQueue().Take(message)) pf::DispatchWindowMessage(message);
      std::this_thread::sleep_for(5ms);
    }
  }
  SDL_SysWMinfo WmInfo() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(static_cast<SDL_Window*>(app_.MainWindow().NativeHandle()), &info);
    return info;
  }
  // What the X server says, not what SDL remembers.
  bool IsOnScreen() {
    const SDL_SysWMinfo info = WmInfo();
    XWindowAttributes attributes{};
    if (x_.getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
    return attributes.map_state == IsViewable;
  }
  void PressKey(unsigned long keysym) {
    SDL_SetWindowInputFocus(static_cast<SDL_Window*>(app_.MainWindow().NativeHandle()));
    Display* display = WmInfo().info.x11.display;
    const unsigned keycode = x_.keysymToKeycode(display, keysym);
    x_.fakeKeyEvent(display, keycode, 1, 0);
    x_.fakeKeyEvent(display, keycode, 0, 0);
    x_.sync(display, 0);
    Pump(400ms);
  }

  test::PrivateXServer server_;
  XCalls x_;
  pf::SdlPlatformApp app_{RecordingMainProcedure};
};

TEST_F(MainWindowF12Test, F12TwiceLeavesTheWindowOnScreenAndTakingKeys) {
  pf::WindowDesc desc;
  desc.className = u"QxClass";
  desc.title = u"F12";
  desc.clientWidth = 320;
  desc.clientHeight = 240;
  ASSERT_TRUE(app_.CreateMainWindow(desc));
  ClientWindowContext::Instance().AttachApp(&app_);
  app_.MainWindow().Show(pf::SW_SHOW);
  Pump(300ms);
  SDL_Window* window = static_cast<SDL_Window*>(app_.MainWindow().NativeHandle());
  SDL_WarpMouseInWindow(window, 20, 20);
  SDL_RaiseWindow(window);
  SDL_SetWindowInputFocus(window);
  Pump(300ms);
  ASSERT_TRUE(IsOnScreen());

  PressKey(kKeysymA);
  ASSERT_EQ(g_keysDown, (std::vector<uintptr_t>{'A'})) << "the shown window takes keys";

  PressKey(kKeysymF12);
  PressKey(kKeysymF12);
  EXPECT_TRUE(IsOnScreen()) << "the window is on the screen again";
  g_keysDown.clear();
  PressKey(kKeysymA);
  EXPECT_EQ(g_keysDown, (std::vector<uintptr_t>{'A'})) << "and it takes keys";
}

}  // namespace
}  // namespace qx::client
