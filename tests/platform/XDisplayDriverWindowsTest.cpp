// The test display driver's look at the windows on the display while another
// program opens and closes its own: a window gone between the list of the
// display's windows and the look at it is skipped, never an X error that
// ends the process (the tests share one display, and other tests' windows
// come and go all the time).
#include "tests/support/XDisplayDriver.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace qx::test {
namespace {

TEST(XDisplayDriverWindows, WindowsThatVanishWhileTheDriverLooksAreSkipped) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) GTEST_FAIL() << "no X display";
  XDisplayDriver driver(display);
  ASSERT_TRUE(driver.Opened()) << driver.Error();
  void* const xlib = dlopen("libX11.so.6", RTLD_NOW);
  ASSERT_NE(xlib, nullptr);
  const auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
  const auto close = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XCloseDisplay"));
  const auto create = reinterpret_cast<Window (*)(Display*, Window, int, int, unsigned, unsigned, unsigned,
                                                  unsigned long, unsigned long)>(dlsym(xlib, "XCreateSimpleWindow"));
  const auto map = reinterpret_cast<int (*)(Display*, Window)>(dlsym(xlib, "XMapWindow"));
  const auto destroy = reinterpret_cast<int (*)(Display*, Window)>(dlsym(xlib, "XDestroyWindow"));
  const auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(xlib, "XFlush"));
  const auto sync = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(xlib, "XSync"));
  ASSERT_TRUE(open && close && create && map && destroy && flush && sync);
  Display* const other = open(display);
  ASSERT_NE(other, nullptr);

  // Another program's windows, each mapped and destroyed at once, over and over.
  std::atomic<bool> done{false};
  std::atomic<unsigned long> lastGone{0};
  std::thread program([&] {
    const Window root = DefaultRootWindow(other);
    while (!done) {
      Window windows[8];
      for (Window& window : windows) {
        window = create(other, root, 0, 0, 16, 16, 0, 0, 0);
        map(other, window);
      }
      flush(other);
      for (Window window : windows) destroy(other, window);
      // Gone on the server before the driver hears of it.
      sync(other, False);
      lastGone = windows[7];
    }
  });
  // The largest window looks at every shown one; a window just destroyed is not shown.
  size_t looks = 0;
  for (int i = 0; i < 400; ++i) {
    int x = 0, y = 0, width = 0, height = 0;
    looks += driver.LargestWindow(x, y, width, height) ? 1 : 0;
    if (const unsigned long gone = lastGone) {
      EXPECT_FALSE(driver.WindowShown(gone));
    }
  }
  done = true;
  program.join();
  close(other);
  dlclose(xlib);
  SUCCEED() << looks << " looks saw a window";
}

}  // namespace
}  // namespace qx::test
