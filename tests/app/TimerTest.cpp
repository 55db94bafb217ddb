/*
 * Checks the client's interval helpers against a fake clock that the tests set by hand, so no test
 * waits for real time. CTimeCheck keeps one start per id, CTimer measures from its construction or
 * last reset, and IntervalGate uses a start held outside any object the tests own. That last state
 * outlives a test, so the fixture resets it before and after each one.
 */
#include "app/Timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ClientClock.h"
#include "tests/support/FakeClockSource.h"

namespace qx::client {
namespace {

// The client tick reads the fake clock's time: the first reading, at 0, is the origin.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetMonotonicMs();
    ResetIntervalGate();
  }
  void TearDown() override { ResetIntervalGate(); }

  qx::test::FakeClockSource clock_{0.0};
};

TEST_F(TimerTest, CheckTimeCalledEveryFrameAnswersTrueOncePerIntervalPlusOneFrame) {
  CTimeCheck check;
  std::vector<int> trueAt;
  for (int ms = 0; ms <= 3100; ms += 10) {
    clock_.Set(ms);
    // The call at 0 arms id 7 and the call at 1000 answers true. The call at 1010 starts the next
    // interval, which ends at 2010, and the call at 2020 starts the one ending at 3020.
    if (check.CheckTime(7, 1000)) trueAt.push_back(ms);
  }
  // Each true re-arms, so the next interval starts at the call after it.
  EXPECT_EQ(trueAt, (std::vector<int>{1000, 2010, 3020}));
}

TEST_F(TimerTest, CheckTimeWithIntervalZeroIsAlwaysTrue) {
  CTimeCheck check;
  for (int ms = 0; ms < 50; ms += 10) {
    clock_.Set(ms);
    // Even the first call answers true here, while with a longer interval the first call only arms
    // the id.
    EXPECT_TRUE(check.CheckTime(1, 0)) << "at " << ms;
  }
}

TEST_F(TimerTest, CheckTimeKeepsIndependentIntervalsPerId) {
  CTimeCheck check;
  EXPECT_FALSE(check.CheckTime(1, 100));
  clock_.Set(50);
  EXPECT_FALSE(check.CheckTime(2, 100));
  clock_.Set(100);
  EXPECT_TRUE(check.CheckTime(1, 100));
  // Id 2 was armed at 50, so only 50 of its 100 ms have passed, although id 1 is due at the same
  // moment.
  EXPECT_FALSE(check.CheckTime(2, 100));
  clock_.Set(150);
  EXPECT_TRUE(check.CheckTime(2, 100));
}

TEST_F(TimerTest, CheckTimeAcrossTheTickWrapKeepsSigned32BitArithmetic) {
  CTimeCheck check;
  clock_.Set(4294967296.0 - 500.0);  // tick 0xFFFFFE0C, -500 as a signed value
  EXPECT_FALSE(check.CheckTime(3, 1000));
  // The tick has wrapped to 499, and 499 - (-500) = 999 is one short; at 500 the difference is
  // exactly 1000, which counts as elapsed.
  clock_.Set(4294967296.0 + 499.0);
  EXPECT_FALSE(check.CheckTime(3, 1000));
  clock_.Set(4294967296.0 + 500.0);
  EXPECT_TRUE(check.CheckTime(3, 1000)) << "the interval is counted through the wrap";
}

TEST_F(TimerTest, FirstLiveTimeCheckIsTheSingleton) {
  // An instance made elsewhere in the process may already be registered, so the test accepts
  // either that one or its own first.
  CTimeCheck* const existing = CTimeCheck::GetSingleton();
  {
    CTimeCheck first;
    CTimeCheck second;
    EXPECT_EQ(CTimeCheck::GetSingleton(), existing ? existing : &first) << "a later instance never replaces it";
  }
  EXPECT_EQ(CTimeCheck::GetSingleton(), existing);
}

TEST_F(TimerTest, TimerMeasuresFromItsStartAndFromEachReset) {
  clock_.Set(100);
  CTimer timer;
  clock_.Set(350.5);
  EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 250.5);
  timer.ResetTimer();
  EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 0.0);
  clock_.Set(400);
  // The reset happened at 350.5, so 400 - 350.5 = 49.5. The client's own elapsed time still counts
  // from its origin.
  EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 49.5);
  EXPECT_DOUBLE_EQ(GetClientElapsedMsNow(), 400.0);
}

TEST_F(TimerTest, IntervalGateFirstCalledBeforeTheIntervalIsFalse) {
  clock_.Set(3000);
  EXPECT_FALSE(IntervalGate(5000));
}

TEST_F(TimerTest, IntervalGateFirstCalledAfterTheIntervalIsTrueAndThenRestarts) {
  clock_.Set(6000);
  EXPECT_TRUE(IntervalGate(5000)) << "the gate's start is process start";
  clock_.Set(6010);
  EXPECT_FALSE(IntervalGate(5000));
  // The interval restarts at the first call after a true, here 6010, so 11009 is 4999 ms in and
  // 11010 completes the 5000.
  clock_.Set(11009);
  EXPECT_FALSE(IntervalGate(5000));
  clock_.Set(11010);
  EXPECT_TRUE(IntervalGate(5000));
}

}  // namespace
}  // namespace qx::client
