/*
 * Runs the application loop without a window, driving it by posted messages and hooks, and checks
 * when it stops, what it runs in each pass and where messages go. The message queue and the router
 * are shared by the whole process, so tests clear or reset them. The remaining tests cover the
 * wait for SDL events and an app that has no window yet.
 */
#include "platform/SdlPlatformApp.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformAppHooks.h"
#include "platform/WindowDispatch.h"
#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"

namespace qx::client::platform {
namespace {

// The loop without a window: only posted messages, so no display is needed.
class SdlPlatformAppLoopTest : public ::testing::Test {
 protected:
  // Clears what an earlier test may have left; a stale quit message would end the next loop at
  // once.
  void SetUp() override { MainMessageQueue().Clear(); }
  void TearDown() override { MainMessageQueue().Clear(); }

  // Ends a loop that would otherwise never stop.
  void GuardPasses(PlatformAppHooks& hooks) {
    // After 1000 passes the loop quits with -99, a code no test expects, so a stuck loop fails
    // instead of hanging. A test that sets afterMessages2 itself replaces this guard.
    hooks.afterMessages2 = [this] {
      if (++passes_ == 1000) app_.RequestQuit(-99);
    };
  }

  int passes_ = 0;
  SdlPlatformApp app_;
};

TEST_F(SdlPlatformAppLoopTest, QuitReturnsItsCodeAtOnceWithMessagesBehindIt) {
  int windowTag = 0;
  PostQuitMessage(3);
  // Posted after the quit, so it must still be in the queue when the loop has returned.
  PostWindowMessage(qx::test::TagWindowHandle(windowTag), WM_TIMER, 1000, 0);
  PlatformAppHooks hooks;
  GuardPasses(hooks);
  EXPECT_EQ(app_.Run(hooks), 3);
  EXPECT_EQ(MainMessageQueue().Size(), 1u) << "the message behind the quit stays queued";
  EXPECT_EQ(passes_, 0) << "the pass that drains the quit runs no after-messages hook";
}

TEST_F(SdlPlatformAppLoopTest, HooksRunInOrderEveryPass) {
  std::vector<std::string> calls;
  PlatformAppHooks hooks;
  int before = 0;
  hooks.onStart = [&] { calls.push_back("start"); };
  hooks.onEvent = [&](const PlatformEvent&) {
    calls.push_back("event");
    return PlatformEventResult{};
  };
  hooks.beforeMessages = [&] {
    calls.push_back("before");
    // Quitting in the second pass shows that the rest of that pass is skipped: the list ends with
    // "before" and no "after1" follows.
    if (++before == 2) app_.RequestQuit(5);
  };
  hooks.afterMessages1 = [&] { calls.push_back("after1"); };
  hooks.afterMessages2 = [&] { calls.push_back("after2"); };
  EXPECT_EQ(app_.Run(hooks), 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "before", "after1", "after2", "before"}));
}

TEST_F(SdlPlatformAppLoopTest, MessagesForNoLiveWindowAreDropped) {
  int windowTag = 0;
  PostWindowMessage(qx::test::TagWindowHandle(windowTag), WM_USER, 0, 0);
  PostWindowMessage(nullptr, WM_TIMER, 1, 0);
  PlatformAppHooks hooks;
  // This hook runs after the messages of the pass, so both have been taken from the queue by the
  // time the loop ends.
  hooks.afterMessages1 = [this] { app_.RequestQuit(0); };
  GuardPasses(hooks);
  EXPECT_EQ(app_.Run(hooks), 0);
  EXPECT_TRUE(MainMessageQueue().Empty());
}

int g_fieldTag = 0;
std::vector<unsigned> g_routed;

// Stands in for an edit field: takes what is addressed to its handle.
bool FieldRouter(NativeWindowHandle window, unsigned message, uintptr_t, intptr_t, intptr_t& result) {
  // False means the message is not for this field, and it is then dropped like any other without a
  // window.
  if (window != qx::test::TagWindowHandle(g_fieldTag)) return false;
  g_routed.push_back(message);
  // Becomes the return value of SendWindowMessage, checked at the end of the routing test.
  result = 1;
  return true;
}

TEST_F(SdlPlatformAppLoopTest, TheRouterReceivesMessagesOfWindowsThatAreNotSdlWindows) {
  int otherTag = 0;
  g_routed.clear();
  SetWindowMessageRouter(&FieldRouter);
  PostWindowMessage(qx::test::TagWindowHandle(g_fieldTag), 0x00B1, 0, -1);
  PostWindowMessage(qx::test::TagWindowHandle(otherTag), WM_USER, 0, 0);
  PostWindowMessage(qx::test::TagWindowHandle(g_fieldTag), WM_CHAR, 'a', 1);
  // Posted last, because messages behind a quit are not delivered.
  PostQuitMessage(2);
  PlatformAppHooks hooks;
  GuardPasses(hooks);
  EXPECT_EQ(app_.Run(hooks), 2);
  EXPECT_EQ(g_routed, (std::vector<unsigned>{0x00B1, WM_CHAR}));
  EXPECT_EQ(SendWindowMessage(qx::test::TagWindowHandle(g_fieldTag), WM_USER, 0, 0), 1);
  // The router outlives this test unless it is removed here.
  SetWindowMessageRouter(nullptr);
  EXPECT_EQ(SendWindowMessage(qx::test::TagWindowHandle(g_fieldTag), WM_USER, 0, 0), 0) << "without the router nobody answers";
}

// The frame clock's input wait: it ends on the first event, which stays
// queued for the pump, or after its time-out; without SDL's events it
// returns at once.
TEST(SdlPlatformAppEventWaitTest, EndsOnAnEventItLeavesQueuedOrAfterItsTimeOut) {
  // Has to run before the events subsystem is started, as it checks the early return.
  EXPECT_FALSE(SdlPlatformApp::WaitForEvent(1000)) << "no events subsystem";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  // Starting the subsystem can queue events of its own, and one of them would cut the 40 ms wait
  // short.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const Uint64 start = SDL_GetTicks64();
  EXPECT_FALSE(SdlPlatformApp::WaitForEvent(40));
  EXPECT_GE(SDL_GetTicks64() - start, 40u);
  SDL_Event pushed{};
  pushed.type = SDL_USEREVENT;
  pushed.user.code = 7;
  ASSERT_EQ(SDL_PushEvent(&pushed), 1);
  const Uint64 before = SDL_GetTicks64();
  EXPECT_TRUE(SdlPlatformApp::WaitForEvent(5000));
  // Far below the 5000 ms allowed, so a slow machine still passes while a full wait fails.
  EXPECT_LT(SDL_GetTicks64() - before, 1000u) << "an event already queued ends the wait at once";
  SDL_Event queued{};
  // SDL_GETEVENT also removes the event, so it does not stay queued after the check.
  ASSERT_EQ(SDL_PeepEvents(&queued, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT), 1) << "left for the pump";
  EXPECT_EQ(queued.user.code, 7);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(CreateSdlPlatformAppTest, MakesAnAppWithoutAWindow) {
  const auto app = CreateSdlPlatformApp(nullptr);
  ASSERT_NE(app, nullptr);
  // Window() can be used even before a window exists; it then reports a null handle, size 0 by 0
  // and not visible.
  EXPECT_EQ(app->Window().NativeHandle(), nullptr);
  EXPECT_EQ(app->Window().ClientSize(), (WindowSize{0, 0}));
  EXPECT_FALSE(app->Window().IsVisible());
}

}  // namespace
}  // namespace qx::client::platform
