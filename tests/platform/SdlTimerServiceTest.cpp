/*
 * Runs the timer service on a clock the test moves by hand and reads the result from the main
 * message queue. A test adds to now_, calls PostDueTimers, then drains the queue with Posted to
 * learn which timer ids came due. That queue is shared with other tests in the process, so the
 * fixture clears it on both sides of a test. Timers count only once SetWindow has given a window.
 */
#include "platform/SdlTimerService.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"

namespace qx::client::platform {
namespace {

class SdlTimerServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { MainMessageQueue().Clear(); }
  void TearDown() override { MainMessageQueue().Clear(); }

  // The timer ids posted since the last call.
  std::vector<uintptr_t> Posted() {
    std::vector<uintptr_t> ids;
    WindowMessage message;
    // Taking the messages empties the queue, so a second call with no pass in between returns an
    // empty list.
    while (MainMessageQueue().Take(message)) {
      EXPECT_EQ(message.message, WM_TIMER);
      EXPECT_EQ(message.window, qx::test::TagWindowHandle(window_));
      EXPECT_EQ(message.lParam, 0);
      ids.push_back(message.wParam);
    }
    return ids;
  }

  uint64_t now_ = 1000;
  int window_ = 0;
  // The lambda reads now_ through this at the time of the call, so adding to now_ moves the
  // service's clock. Keep now_ declared above it, so that it has its value before the service is
  // constructed.
  SdlTimerService timers_{[this] { return now_; }};
};

using Ids = std::vector<uintptr_t>;

TEST_F(SdlTimerServiceTest, NothingRunsWithoutAWindow) {
  timers_.SetTimer(1000, 50);
  now_ += 500;
  timers_.PostDueTimers();
  EXPECT_FALSE(timers_.HasTimer(1000));
  EXPECT_TRUE(Posted().empty());

  timers_.SetWindow(qx::test::TagWindowHandle(window_));
  timers_.SetTimer(1000, 50);
  timers_.SetWindow(nullptr);
  now_ += 500;
  timers_.PostDueTimers();
  EXPECT_TRUE(Posted().empty()) << "a timer set earlier stays quiet while the window is gone";
}

TEST_F(SdlTimerServiceTest, FiresOncePerDuePassEvenWhenLate) {
  timers_.SetWindow(qx::test::TagWindowHandle(window_));
  timers_.SetTimer(1000, 100);
  timers_.SetTimer(1005, 40);
  now_ += 39;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{}) << "not due yet";
  now_ += 1;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{1005});
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{}) << "the same pass time does not fire again";

  now_ += 1000;  // ten intervals late: one message each, as Windows coalesces
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), (Ids{1000, 1005}));
  now_ += 39;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{}) << "next due is one interval after the late pass";
  now_ += 1;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{1005});
}

TEST_F(SdlTimerServiceTest, KillStopsAndSetRestarts) {
  timers_.SetWindow(qx::test::TagWindowHandle(window_));
  timers_.SetTimer(7, 100);
  now_ += 90;
  // The first call at 1000 made the timer due at 1100. This one at 1090 moves that to 1190, so the
  // pass at 1110 is silent and the one at 1190 fires.
  timers_.SetTimer(7, 100);
  now_ += 20;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{}) << "setting it again starts the interval over";
  now_ += 80;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{7});

  timers_.KillTimer(7);
  now_ += 1000;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{});
  EXPECT_FALSE(timers_.HasTimer(7));
}

TEST_F(SdlTimerServiceTest, ZeroIntervalIsTenMilliseconds) {
  timers_.SetWindow(qx::test::TagWindowHandle(window_));
  timers_.SetTimer(3, 0);
  now_ += 9;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{});
  now_ += 1;
  timers_.PostDueTimers();
  EXPECT_EQ(Posted(), Ids{3});
}

}  // namespace
}  // namespace qx::client::platform
