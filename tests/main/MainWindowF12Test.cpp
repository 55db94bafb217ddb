// F12 on the real SDL window of the X display the test runs on: the keys go
// through the X server (its test extension), so a window that F12 took off
// the screen really receives nothing more.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/ClientWindowContext.h"
#include "main/MainWindowHandler.h"
#include "platform/MessageQueue.h"
#include "platform/SdlPlatformApp.h"
#include "platform/SdlWindowHandle.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowDispatch.h"
#include "tests/main/ClientShutdownReset.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/XDisplayDriver.h"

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

constexpr unsigned long kKeysymF12 = test::XDisplayDriver::kF12;
constexpr unsigned long kKeysymA = 0x0061;

class MainWindowF12Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // A display of its own where it can, so no window of another test takes the keys.
    // Both go back when the test ends: the tests after it in this process
    // need the display the test command gave, not this one's, gone by then.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && server_.Running()) environment_.Set("DISPLAY", server_.Display().c_str());
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') GTEST_FAIL() << "no X display";
    environment_.SetDefault("SDL_VIDEODRIVER", "x11");
    x_ = std::make_unique<test::XDisplayDriver>(display);
    ASSERT_TRUE(x_->Opened()) << x_->Error();
    g_keysDown.clear();
    pf::MainMessageQueue().Clear();
  }
  void TearDown() override {
    ClientWindowContext::Instance().Detach();
    app_.MainWindow().Destroy();
    test::ResetClientShutdown();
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
    SDL_GetWindowWMInfo(client::platform::ToSdlWindow(app_.MainWindow().NativeHandle()), &info);
    return info;
  }
  // What the X server says, not what SDL remembers.
  bool IsOnScreen() { return x_->WindowShown(WmInfo().info.x11.window); }
  // Through the X server's test extension, as a keyboard would.
  void PressKey(unsigned long keysym) {
    SDL_SetWindowInputFocus(client::platform::ToSdlWindow(app_.MainWindow().NativeHandle()));
    Pump(50ms);
    x_->PressKey(keysym);
    Pump(400ms);
  }

  test::ScopedEnvironment environment_;
  test::PrivateXServer server_;
  std::unique_ptr<test::XDisplayDriver> x_;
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
  SDL_Window* window = client::platform::ToSdlWindow(app_.MainWindow().NativeHandle());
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
