/*
 * Tests the SDL window, the default window procedure and the application loop against real windows
 * on an X display. Some tests call the window directly; others push SDL events or advance a timer
 * clock, run the loop, and compare the messages that RecordingProcedure stored in g_seen. The
 * fixture starts SDL video and resets both g_seen and the main message queue, since both outlive a
 * single test. Loop tests also install GuardPasses, so a quit that never comes ends as a wrong
 * exit code and not as a hang.
 */
#include "platform/SdlWindow.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/MessageQueue.h"
#include "platform/PlatformAppHooks.h"
#include "platform/SdlPlatformApp.h"
#include "platform/SdlTimerService.h"
#include "platform/SdlWindowHandle.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowDispatch.h"

namespace qx::client::platform {
namespace {

struct Seen {
  unsigned message;
  uintptr_t wParam;
  // EXPECT_EQ on vectors of Seen needs this comparison.
  bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print the messages in hex; the stream is put back to decimal at the
// end.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << std::hex << "{0x" << seen.message << ", 0x" << seen.wParam << "}" << std::dec;
}

// Global because the window procedure is a plain function with no place for a test's own state.
std::vector<Seen> g_seen;

// Records every message, ends the loop on WM_DESTROY (code 7) and on the first
// WM_TIMER (code = timer id), and leaves the rest to the default procedure.
intptr_t RecordingProcedure(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  // Recorded before the default procedure runs, so messages it sends in turn are stored after the
  // one that caused them, as WM_CLOSE is followed by WM_DESTROY.
  g_seen.push_back({message, wParam});
  if (message == WM_DESTROY) PostQuitMessage(7);
  if (message == WM_TIMER) PostQuitMessage(static_cast<int>(wParam));
  return DefaultWindowProcedure(window, message, wParam, lParam);
}

intptr_t RefusingProcedure(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  // Answering WM_CREATE with -1 makes the creation fail.
  return message == WM_CREATE ? -1 : DefaultWindowProcedure(window, message, wParam, lParam);
}

// Picks the listed messages out of g_seen in their order of arrival, not the order of the list.
// Tests can thus check a sequence without naming the other messages a window receives.
std::vector<Seen> SeenOf(std::initializer_list<unsigned> messages) {
  std::vector<Seen> kept;
  for (const Seen& seen : g_seen) {
    for (unsigned message : messages) {
      if (seen.message == message) kept.push_back(seen);
    }
  }
  return kept;
}

SDL_Rect UsableArea() {
  SDL_Rect area{};
  SDL_GetDisplayUsableBounds(0, &area);
  return area;
}

// Real windows on the X display (the test command provides one); skipped without.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    // An X server without -noreset refuses connections for a moment after its
    // last client left, so a refused connection is tried again.
    for (int attempt = 0; attempt < 20 && !videoUp_; ++attempt) videoUp_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoUp_) GTEST_FAIL() << "no display: " << SDL_GetError();
    MainMessageQueue().Clear();
    g_seen.clear();
  }
  void TearDown() override {
    MainMessageQueue().Clear();
    // TearDown also runs after a failed SetUp, and SDL counts subsystem starts, so only a start
    // that succeeded is undone.
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Ends a loop that would otherwise never stop.
  static void GuardPasses(SdlPlatformApp& app, PlatformAppHooks& hooks) {
    hooks.afterMessages2 = [&app, passes = 0]() mutable {
      // The counter lives inside the mutable lambda. Pass 1000 quits with -99, a code that none of
      // the loop tests expects.
      if (++passes == 1000) app.RequestQuit(-99);
    };
  }

  static WindowDesc Windowed(int width, int height) { return WindowDesc{nullptr, u"", u"T\u00edtulo", width, height, false}; }

  bool videoUp_ = false;
};

TEST_F(SdlWindowTest, WindowedWindowIsCentredSizedAndHiddenUntilShown) {
  SdlWindow window;
  ASSERT_TRUE(window.Create(Windowed(800, 600)));
  EXPECT_EQ(window.ClientSize(), (WindowSize{800, 600}));
  const SDL_Rect area = UsableArea();
  int x = 0, y = 0;
  window.ScreenPosition(x, y);
  EXPECT_EQ(x, area.x + (area.w - 800) / 2);
  EXPECT_EQ(y, area.y + (area.h - 600) / 2);
  // The description left the class name empty, which selects this default.
  EXPECT_EQ(window.ClassName(), u"QxClass");
  EXPECT_FALSE(window.IsFullscreen());
  ASSERT_NE(window.NativeHandle(), nullptr);
  EXPECT_EQ(window.SurfaceHandle(), window.NativeHandle());
  auto* sdlWindow = ToSdlWindow(window.NativeHandle());
  // The title is handed to SDL as UTF-8: U+00ED becomes the bytes C3 AD.
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "T\xC3\xADtulo");
  EXPECT_NE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_OPENGL, 0u) << "the graphics device makes a GL context on it";

  EXPECT_FALSE(window.IsVisible());
  window.Show(SW_SHOW);
  EXPECT_TRUE(window.IsVisible());
  window.Show(SW_HIDE);
  EXPECT_FALSE(window.IsVisible());
  window.SetVisible(true);
  EXPECT_TRUE(window.IsVisible());
  window.SetVisible(false);
  EXPECT_FALSE(window.IsVisible());

  window.SetTitle(nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "");
  EXPECT_FALSE(window.Create(Windowed(640, 480))) << "one window per object";

  window.Destroy();
  EXPECT_EQ(window.NativeHandle(), nullptr);
  EXPECT_EQ(window.ClientSize(), (WindowSize{0, 0}));
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(SdlWindowTest, OversizedWindowStartsOffAreaAndResizeClampsToZero) {
  SdlWindow window;
  const SDL_Rect area = UsableArea();
  // Larger than the usable area, so centring gives a negative offset: (area.w - (area.w + 400)) /
  // 2 is -200, and the height gives -150.
  const int width = area.w + 400;
  const int height = area.h + 300;
  ASSERT_TRUE(window.Create(Windowed(width, height)));
  int x = 0, y = 0;
  window.ScreenPosition(x, y);
  EXPECT_EQ(x, area.x - 200) << "not clamped at creation";
  EXPECT_EQ(y, area.y - 150);

  // Resizing centres the window again, but here a negative coordinate is raised to 0, even though
  // the size is unchanged.
  window.ResizeClient(width, height);
  window.ScreenPosition(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  window.ResizeClient(640, 480);
  EXPECT_EQ(window.ClientSize(), (WindowSize{640, 480}));
  window.ScreenPosition(x, y);
  EXPECT_EQ(x, std::max(area.x + (area.w - 640) / 2, 0));
}

TEST_F(SdlWindowTest, FullscreenCoversTheDisplayAndIgnoresResize) {
  SdlWindow window;
  // The 800 by 600 asked for is ignored in fullscreen; the client size comes from the display
  // bounds.
  ASSERT_TRUE(window.Create(WindowDesc{nullptr, u"OtherClass", u"", 800, 600, true}));
  SDL_Rect display{};
  SDL_GetDisplayBounds(0, &display);
  EXPECT_TRUE(window.IsFullscreen());
  EXPECT_EQ(window.ClassName(), u"OtherClass");
  EXPECT_EQ(window.ClientSize(), (WindowSize{display.w, display.h}));
  auto* sdlWindow = ToSdlWindow(window.NativeHandle());
  EXPECT_NE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_BORDERLESS, 0u);
  window.ResizeClient(640, 480);
  EXPECT_EQ(window.ClientSize(), (WindowSize{display.w, display.h}));
}

TEST_F(SdlWindowTest, CreateFailsWhenTheProcedureRefusesWmCreate) {
  SdlWindow window(&RefusingProcedure);
  EXPECT_FALSE(window.Create(Windowed(320, 200)));
  EXPECT_EQ(window.NativeHandle(), nullptr);
}

TEST_F(SdlWindowTest, PushedEventsReachTheProcedureAndCloseEndsTheLoop) {
  SdlPlatformApp app(&RecordingProcedure);
  ASSERT_TRUE(app.CreateMainWindow(Windowed(640, 480)));
  app.Window().Show(SW_SHOW);
  // SDL events name their window by this id, so the pushed events must carry it to reach this
  // window.
  const Uint32 id = app.MainWindow().SdlWindowId();
  PlatformAppHooks hooks;
  hooks.onStart = [id] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.windowID = id;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    // The close event is turned into WM_SYSCOMMAND with SC_CLOSE, which leads to WM_CLOSE and then
    // WM_DESTROY, where RecordingProcedure posts quit code 7.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = id;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
  };
  GuardPasses(app, hooks);
  EXPECT_EQ(app.Run(hooks), 7) << "WM_DESTROY posted the quit";
  EXPECT_EQ(SeenOf({WM_CREATE, WM_KEYDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
            (std::vector<Seen>{{WM_CREATE, 0}, {WM_KEYDOWN, VK_A}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_CLOSE, 0},
                               {WM_DESTROY, 0}}));
  EXPECT_EQ(app.Window().NativeHandle(), nullptr) << "the default procedure destroyed the window";
}

TEST_F(SdlWindowTest, DueTimersReachTheProcedureThroughTheLoop) {
  SdlPlatformApp app(&RecordingProcedure);
  ASSERT_TRUE(app.CreateMainWindow(Windowed(320, 200)));
  uint64_t now = 0;
  SdlTimerService timers([&now] { return now; });
  timers.SetWindow(app.Window().NativeHandle());
  timers.SetTimer(1000, 50);
  app.AttachTimerService(&timers);
  PlatformAppHooks hooks;
  // The clock moves 25 a pass, so the timer of 50 comes due after two steps. Its id then serves as
  // the exit code.
  hooks.beforeMessages = [&now] { now += 25; };
  GuardPasses(app, hooks);
  EXPECT_EQ(app.Run(hooks), 1000);
  EXPECT_EQ(SeenOf({WM_TIMER}), (std::vector<Seen>{{WM_TIMER, 1000}}));
}

TEST_F(SdlWindowTest, DefaultProcedureClosesOnScCloseAndAltF4) {
  SdlWindow window;
  ASSERT_TRUE(window.Create(Windowed(320, 200)));
  NativeWindowHandle handle = window.NativeHandle();

  SendWindowMessage(handle, WM_SYSKEYDOWN, VK_F4, 0x003E0001);
  EXPECT_TRUE(MainMessageQueue().Empty()) << "F4 without Alt";
  // Differs from the call above only in bit 29 of lParam, which Windows sets while Alt is held.
  SendWindowMessage(handle, WM_SYSKEYDOWN, VK_F4, 0x203E0001);
  WindowMessage posted;
  // The close command is posted and not carried out at once, so the window is still alive here.
  // Taking it also empties the queue for the checks below.
  ASSERT_TRUE(MainMessageQueue().Take(posted));
  EXPECT_EQ(posted, (WindowMessage{handle, WM_SYSCOMMAND, SC_CLOSE, 0}));

  // Left waiting on purpose: destroying the window has to remove it from the queue.
  PostWindowMessage(handle, WM_USER + 1, 0, 0);
  SendWindowMessage(handle, WM_SYSCOMMAND, SC_CLOSE | 2, 0);  // the low four bits are the system's
  EXPECT_EQ(window.NativeHandle(), nullptr);
  EXPECT_FALSE(IsLiveWindow(handle));
  EXPECT_TRUE(MainMessageQueue().Empty()) << "the destroyed window's messages went with it";
  // The handle is now a stale value, and dispatching to it reports false.
  EXPECT_FALSE(DispatchWindowMessage(WindowMessage{handle, WM_USER + 1, 0, 0}));
}

}  // namespace
}  // namespace qx::client::platform
