// The input wait on a window's X connection, with the X server's pointer
// moved by a second connection as a person's hand would: it ends when input
// comes for the window, at once for input already read off the connection
// (into Xlib's queue, while a reply was awaited), and after its time-out
// when none comes.
#include "platform/XConnectionWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/SdlWindow.h"
#include "tests/support/XDisplayDriver.h"

namespace qx::client::platform {
namespace {

using std::chrono::milliseconds;

// Takes in and drops what the window got so far.
void Drain() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(XConnectionWait, EndsOnInputForTheWindowAtOnceForInputXlibHoldsAndAfterItsTimeOut) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) GTEST_FAIL() << "no X display";
  SdlWindow window;
  WindowDesc desc;
  desc.clientWidth = 120;
  desc.clientHeight = 90;
  desc.title = u"input wait";
  ASSERT_TRUE(window.Create(desc));
  window.Show(1);
  SDL_Window* const sdl = static_cast<SDL_Window*>(window.NativeHandle());
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_EQ(SDL_GetWindowWMInfo(sdl, &info), SDL_TRUE);
  if (info.subsystem != SDL_SYSWM_X11) GTEST_SKIP() << "the window is not on X";
  test::XDisplayDriver hand(display);
  ASSERT_TRUE(hand.Opened()) << hand.Error();
  int x = 0, y = 0;
  window.ScreenPosition(x, y);
  hand.MoveTo(x + desc.clientWidth + 40, y + desc.clientHeight + 40);
  std::this_thread::sleep_for(milliseconds(100));
  Drain();

  const auto waited = [&](int timeoutMs, int answer) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForXInput(sdl, timeoutMs), answer);
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
  };
  EXPECT_GE(waited(60, 0), milliseconds(55)) << "nothing came";

  std::thread mover([&] {
    std::this_thread::sleep_for(milliseconds(50));
    hand.MoveTo(x + 60, y + 45);
  });
  EXPECT_LT(waited(3000, 1), milliseconds(1500)) << "the pointer came over the window during the wait";
  mover.join();
  std::this_thread::sleep_for(milliseconds(50));
  Drain();

  // The pointer's move reaches the connection; a round trip there (as the GL
  // driver's window-size query makes) reads it into Xlib's queue.
  hand.MoveTo(x + 20, y + 20);
  std::this_thread::sleep_for(milliseconds(50));
  void* const xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(xlib, nullptr);
  const auto sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XSync"));
  ASSERT_NE(sync, nullptr);
  sync(info.info.x11.display, 0);
  EXPECT_LT(waited(3000, 1), milliseconds(500)) << "the move Xlib holds already";
  Drain();
  EXPECT_EQ(WaitForXInput(nullptr, 10), -1) << "no window";
}

}  // namespace
}  // namespace qx::client::platform
