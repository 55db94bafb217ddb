#include "app/FrameLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameRateTarget.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

using qx::test::FakeClockSource;

constexpr double kPeriod = 20.0;

class FrameLimiterTest : public ::testing::Test {
 protected:
  // The time the limiter spent awake (yielding or pausing) during the waits so far.
  double SpinMs() const { return clock_.yields * clock_.yieldStepMs + clock_.pauses * clock_.pauseStepMs; }

  FakeClockSource clock_{1000.0};
  FrameLimiter limiter_;
};

TEST_F(FrameLimiterTest, SleepsUntilTheDeadlineWithoutSpinning) {
  const double waited = limiter_.WaitForNextFrame(kPeriod);
  EXPECT_DOUBLE_EQ(limiter_.DeadlineMs(), 1020.0);
  ASSERT_EQ(clock_.sleepTargets.size(), 1u);
  EXPECT_DOUBLE_EQ(clock_.sleepTargets[0], 1020.0);
  EXPECT_GE(clock_.NowMs(), 1020.0);
  EXPECT_NEAR(waited, clock_.NowMs() - 1000.0, 1e-9);
  EXPECT_EQ(clock_.yields, 0);
  EXPECT_EQ(clock_.pauses, 0) << "a sleep that wakes on time leaves nothing to spin";
}

// Sleeps that wake early (a signal, a coarse timer): what is left beyond the
// spin window is slept again, only the rest is spun, and never by yielding.
TEST(FrameLimiterWakeUpTest, EarlyWakeUpsSleepAgainAndSpinOnlyTheLastFraction) {
  struct Case {
    double wakesEarlyMs;
    size_t sleeps;
  };
  for (const Case& c : {Case{0.15, 1}, Case{0.5, 2}, Case{3.0, 2}}) {
    SCOPED_TRACE(c.wakesEarlyMs);
    FakeClockSource clock(1000.0);
    clock.earlyWakeUpsMs = {c.wakesEarlyMs};
    FrameLimiter limiter;
    limiter.WaitForNextFrame(kPeriod);
    EXPECT_EQ(clock.sleepTargets.size(), c.sleeps);
    for (double target : clock.sleepTargets) EXPECT_DOUBLE_EQ(target, 1020.0);
    EXPECT_GE(clock.NowMs(), 1020.0);
    EXPECT_EQ(clock.yields, 0);
    EXPECT_LE(clock.pauses * clock.pauseStepMs, FrameLimiter::kSpinWindowMs + clock.pauseStepMs);
  }
}

TEST_F(FrameLimiterTest, ShortFramesKeepTheCadence) {
  limiter_.WaitForNextFrame(kPeriod);
  const std::vector<double> frameWork = {3.0, 7.5, 12.0, 0.5};
  double expectedDeadline = 1020.0;
  for (double work : frameWork) {
    clock_.Advance(work);
    limiter_.WaitForNextFrame(kPeriod);
    expectedDeadline += kPeriod;
    EXPECT_DOUBLE_EQ(limiter_.DeadlineMs(), expectedDeadline);
    EXPECT_GE(clock_.NowMs(), expectedDeadline);
    EXPECT_LT(clock_.NowMs(), expectedDeadline + 0.2);
  }
  EXPECT_DOUBLE_EQ(SpinMs(), 0.0);
}

TEST_F(FrameLimiterTest, FrameThatOverranIsCaughtUpByTheNextOnes) {
  limiter_.WaitForNextFrame(kPeriod);  // deadline 1020
  clock_.Advance(30.0);                // overran past the next deadline, 1040
  EXPECT_EQ(limiter_.WaitForNextFrame(kPeriod), 0.0);
  EXPECT_DOUBLE_EQ(limiter_.DeadlineMs(), 1040.0) << "the cadence is kept";
  clock_.Advance(1.0);
  limiter_.WaitForNextFrame(kPeriod);
  EXPECT_DOUBLE_EQ(limiter_.DeadlineMs(), 1060.0);
  EXPECT_GE(clock_.NowMs(), 1060.0);
}

TEST_F(FrameLimiterTest, FrameLateByMoreThanTwoPeriodsResynchronises) {
  limiter_.WaitForNextFrame(kPeriod);  // deadline 1020
  clock_.Advance(100.0);               // now 1120, next deadline 1040 is 80 ms behind
  EXPECT_EQ(limiter_.WaitForNextFrame(kPeriod), 0.0);
  EXPECT_NEAR(limiter_.DeadlineMs(), 1120.0, 0.1) << "a new cadence starts now";
  limiter_.WaitForNextFrame(kPeriod);
  EXPECT_NEAR(limiter_.DeadlineMs(), 1140.0, 0.1);
}

TEST_F(FrameLimiterTest, TimeLeftWithinTheSpinWindowIsSpentWithoutSleeping) {
  limiter_.WaitForNextFrame(kPeriod);  // deadline 1020
  clock_.Advance(19.9);                // the next deadline is 0.1 ms away
  clock_.sleepTargets.clear();
  limiter_.WaitForNextFrame(kPeriod);
  EXPECT_TRUE(clock_.sleepTargets.empty());
  EXPECT_EQ(clock_.yields, 0);
  EXPECT_GT(clock_.pauses, 0);
  EXPECT_GE(clock_.NowMs(), 1040.0);
}

TEST_F(FrameLimiterTest, TimeLeftBeyondTheSpinWindowIsSlept) {
  limiter_.WaitForNextFrame(kPeriod);  // deadline 1020
  clock_.Advance(19.5);                // the next deadline is 0.5 ms away
  clock_.sleepTargets.clear();
  limiter_.WaitForNextFrame(kPeriod);
  ASSERT_EQ(clock_.sleepTargets.size(), 1u);
  EXPECT_DOUBLE_EQ(clock_.sleepTargets[0], 1040.0);
  EXPECT_EQ(clock_.pauses, 0);
}

TEST_F(FrameLimiterTest, NonPositivePeriodDoesNotWait) {
  EXPECT_EQ(limiter_.WaitForNextFrame(0.0), 0.0);
  EXPECT_EQ(limiter_.WaitForNextFrame(-5.0), 0.0);
  EXPECT_TRUE(clock_.sleepTargets.empty());
  EXPECT_DOUBLE_EQ(clock_.NowMs(), 1000.0);
}

// The input wait of the frames a picture stands through: blocks on the fake
// clock up to its time-out, or until the input it is told of comes first.
struct InputWaitScript {
  FakeClockSource* clock = nullptr;
  double inputAtMs = -1.0;  // below 0: no input comes
  std::vector<int> timeouts;
};
InputWaitScript g_inputWait;

bool ScriptedInputWait(int timeoutMs) {
  g_inputWait.timeouts.push_back(timeoutMs);
  FakeClockSource& clock = *g_inputWait.clock;
  const double end = clock.NowMs() + timeoutMs;
  if (g_inputWait.inputAtMs >= 0.0 && g_inputWait.inputAtMs <= end) {
    if (g_inputWait.inputAtMs > clock.NowMs()) clock.Advance(g_inputWait.inputAtMs - clock.NowMs());
    return true;
  }
  clock.Advance(end - clock.NowMs());
  return false;
}

// The frames a picture stands through are slept through on the input wait,
// to the last of their deadlines; input ends the wait on the cadence's first
// deadline after it, so it is answered on the next frame.
TEST_F(FrameLimiterTest, StandingFramesAreWaitedThroughUntilInputOnTheCadence) {
  struct Case {
    const char* what;
    int frames;
    double inputAtMs;
    double deadline;
    size_t inputWaits;
    size_t limiterSleeps;  // the wake-ups beside the input wait's own
  };
  // The cadence stands at 1020 after the first wait; 3 ms of work follow.
  for (const Case& c : {Case{"no input: the third deadline, in one wake-up", 3, -1.0, 1080.0, 1, 0},
                        Case{"input before the first deadline: that one", 3, 1030.0, 1040.0, 1, 1},
                        Case{"input between: the deadline after it", 3, 1047.0, 1060.0, 1, 1},
                        Case{"input on a deadline: that one", 3, 1060.0, 1060.0, 1, 0},
                        Case{"one frame: the next deadline, no input wait", 1, -1.0, 1040.0, 0, 1}}) {
    SCOPED_TRACE(c.what);
    FakeClockSource clock(1000.0);
    g_inputWait = InputWaitScript{&clock, c.inputAtMs, {}};
    FrameLimiter limiter;
    limiter.WaitForNextFrame(kPeriod);
    clock.Advance(3.0);
    const double start = clock.NowMs();
    clock.sleepTargets.clear();
    const double waited = limiter.WaitForFramesOrInput(kPeriod, c.frames, &ScriptedInputWait);
    EXPECT_DOUBLE_EQ(limiter.DeadlineMs(), c.deadline);
    EXPECT_GE(clock.NowMs(), c.deadline);
    EXPECT_LT(clock.NowMs(), c.deadline + 0.2) << "the frame starts on its deadline";
    EXPECT_NEAR(waited, clock.NowMs() - start, 1e-9);
    ASSERT_EQ(g_inputWait.timeouts.size(), c.inputWaits);
    // The input wait runs to the last deadline itself: without input nothing
    // is left for the limiter to sleep.
    if (c.inputWaits == 1) {
      EXPECT_EQ(g_inputWait.timeouts[0], static_cast<int>(std::ceil(1080.0 - start)));
    }
    EXPECT_EQ(clock.sleepTargets.size(), c.limiterSleeps);
    // The cadence goes on from there.
    limiter.WaitForNextFrame(kPeriod);
    EXPECT_DOUBLE_EQ(limiter.DeadlineMs(), c.deadline + kPeriod);
  }
}

// Without an input wait (none registered) and for a late frame, the wait is
// that of one frame: nothing is skipped that could not be answered.
TEST_F(FrameLimiterTest, StandingFramesWithoutAnInputWaitOrLateWaitOneFrame) {
  limiter_.WaitForNextFrame(kPeriod);  // deadline 1020
  limiter_.WaitForFramesOrInput(kPeriod, 4, nullptr);
  EXPECT_DOUBLE_EQ(limiter_.DeadlineMs(), 1040.0);
  g_inputWait = InputWaitScript{&clock_, -1.0, {}};
  clock_.Advance(25.0);  // past the next deadline, 1060
  EXPECT_EQ(limiter_.WaitForFramesOrInput(kPeriod, 4, &ScriptedInputWait), 0.0);
  EXPECT_DOUBLE_EQ(limiter_.DeadlineMs(), 1060.0);
  EXPECT_TRUE(g_inputWait.timeouts.empty());
}

TEST(FrameClockLimiterTest, WaitForNextFrameHoldsTheTargetRateAndRestartsTheFrame) {
  qx::test::TempGameFolder folder;
  FakeClockSource clock(1000.0);
  ResetFrameRateTarget();
  ResetFrameClock();
  SDKChrono& chrono = SDKChrono::Instance();
  chrono.Tick();
  // No window is shown, so the target is 25 frames per second.
  EXPECT_DOUBLE_EQ(chrono.TargetFramePeriodMs(), 40.0);
  const double waited = chrono.WaitForNextFrame();
  EXPECT_GE(waited, 40.0);
  EXPECT_LT(waited, 40.2);
  EXPECT_DOUBLE_EQ(chrono.TakeFrameStart(), clock.NowMs() - 1000.0) << "the frame starts after the wait";
  ResetFrameClock();
}

}  // namespace
}  // namespace qx::client
