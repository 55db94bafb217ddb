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
#include "platform/SdlWindowHandle.h"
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
  SDL_Window* const sdl = ToSdlWindow(window.NativeHandle());
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_EQ(SDL_GetWindowWMInfo(sdl, &info), SDL_TRUE);
  if (info.subsystem != SDL_SYSWM_X11) GTEST_SKIP() << "the window is not on X";
  test::XDisplayDriver hand(display);
  ASSERT_TRUE(hand.Opened()) << hand.Error();
  int x = 0, y = 0;
  window.ScreenPosition(x, y);
  hand.MoveTo(x + desc.clientWidth + 40, y + desc.clientHeight + 40);
  // Until the window's own events (its mapping, the pointer's move) are in
  // and none follow: a wait with nothing coming runs to its time-out and
  // answers 0, on a loaded machine as on a quiet one.
  const auto quiet = [&] {
    for (int attempt = 0; attempt < 50; ++attempt) {
      Drain();
      const auto start = std::chrono::steady_clock::now();
      if (WaitForXInput(sdl, 60) == 0) return std::chrono::steady_clock::now() - start >= milliseconds(55);
    }
    return false;
  };
  ASSERT_TRUE(quiet()) << "the wait never ran to its time-out with nothing coming";

  // A time-out far past any load: the answer 1 is the input, not the clock.
  std::thread mover([&] {
    std::this_thread::sleep_for(milliseconds(50));
    hand.MoveTo(x + 60, y + 45);
  });
  EXPECT_EQ(WaitForXInput(sdl, 20000), 1) << "the pointer came over the window during the wait";
  mover.join();
  ASSERT_TRUE(quiet());

  // The pointer's move reaches the connection; a round trip there (as the GL
  // driver's window-size query makes) reads it into Xlib's queue.
  // The wait would see nothing on the connection then and answer 0 at its
  // time-out; the move waits in Xlib's queue.
  hand.MoveTo(x + 20, y + 20);
  void* const xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(xlib, nullptr);
  const auto sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XSync"));
  const auto queued = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XEventsQueued"));
  ASSERT_NE(sync, nullptr);
  ASSERT_NE(queued, nullptr);
  Display* const connection = info.info.x11.display;
  const auto heldLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    sync(connection, 0);
  } while (queued(connection, QueuedAlready) == 0 && std::chrono::steady_clock::now() < heldLimit);
  ASSERT_GT(queued(connection, QueuedAlready), 0) << "the move never reached Xlib's queue";
  EXPECT_EQ(WaitForXInput(sdl, 3000), 1) << "the move Xlib holds already";
  Drain();
  EXPECT_EQ(WaitForXInput(nullptr, 10), -1) << "no window";
}

}  // namespace
}  // namespace qx::client::platform
