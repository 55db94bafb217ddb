/*
 * Drives the frame clock from a fake time source, so that frame lengths, 40 ms logic ticks,
 * smoothed rates, ping round trips and cooldown carries come out as exact numbers. A test usually
 * calls Start, whose tick sets the starting point, then Frame, which moves the fake time and ticks
 * once, and reads the results through GetFrameTiming, SDKChrono or free functions. The clock under
 * test is one shared instance, so the fixture resets it before and after each test.
 */
#include "app/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/ClientClock.h"
#include "app/FrameRateTarget.h"
#include "scenes/SceneState.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using qx::test::FakeClockSource;

// A fresh frame clock on a fake clock, in a game folder without settings.
class FrameClockFixture {
 protected:
  FrameClockFixture() {
    qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
    ResetFrameRateTarget();
    ResetFrameClock();
  }
  // This body runs before clock_ and folder_ are destroyed, so the shared clock is reset while the
  // fake source still exists, and the next test inherits no scene or timing.
  ~FrameClockFixture() {
    qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
    ResetFrameClock();
  }

  // The first Tick only starts the clock.
  void Start() { chrono().Tick(); }
  // Time has to move before the tick, because Tick measures from the previous reading. A negative
  // ms turns the clock back.
  void Frame(double ms) {
    clock_.Advance(ms);
    chrono().Tick();
  }
  static SDKChrono& chrono() { return SDKChrono::Instance(); }

  qx::test::TempGameFolder folder_;
  FakeClockSource clock_;
};

// advanceMs is the input, the rest is what the clock must report afterwards. tickFactor is frameMs
// / 40, and accumulatorMs is what remains once a logic tick has taken its 40 ms.
struct FrameExpectation {
  double advanceMs;
  double frameMs;
  double tickFactor;
  bool logicTick;
  double accumulatorMs;
};

struct FrameSequenceCase {
  const char* name;
  std::vector<FrameExpectation> frames;
};

class FrameSequenceTest : public FrameClockFixture, public ::testing::TestWithParam<FrameSequenceCase> {};

TEST_P(FrameSequenceTest, FrameTimeTickFactorAndLogicTicksFollowTheClock) {
  Start();
  uint64_t ticks = GetFrameTiming().totalLogicTicks;
  int index = 0;
  for (const FrameExpectation& expected : GetParam().frames) {
    Frame(expected.advanceMs);
    const FrameTimingValues& timing = GetFrameTiming();
    SCOPED_TRACE(::testing::Message() << "frame " << index++);
    EXPECT_DOUBLE_EQ(timing.frameMs, expected.frameMs);
    EXPECT_DOUBLE_EQ(timing.tickFactor, expected.tickFactor);
    EXPECT_EQ(timing.logicTick, expected.logicTick);
    EXPECT_EQ(chrono().IsLogicTick(), expected.logicTick);
    EXPECT_DOUBLE_EQ(timing.tickAccumulatorMs, expected.accumulatorMs);
    ticks += expected.logicTick ? 1 : 0;
    EXPECT_EQ(timing.totalLogicTicks, ticks);
  }
}

// In the long hitch, 250 ms is clamped to 100, a tick takes 40 and the 60 left are cut to 40; the
// next 16 ms make 56, which ticks again and leaves 16. In the backwards case the readings are 0,
// 20, -10 and 15: the drop counts as 0 ms, but timing goes on from -10, so the last frame is 25 ms
// long and 20 + 25 - 40 leaves 5.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FrameSequenceTest,
    ::testing::Values(
        FrameSequenceCase{"LongHitchTicksOnceNowAndOnceOnTheNextFrame",
                          {{250, 100, 2.5, true, 40}, {16, 16, 0.4, true, 16}, {16, 16, 0.4, false, 32}}},
        FrameSequenceCase{"TwoTwentyMsFramesTickOnTheSecond", {{20, 20, 0.5, false, 20}, {20, 20, 0.5, true, 0}}},
        FrameSequenceCase{"SixtyHzFramesTickEveryThirdOrSo",
                          {{16, 16, 0.4, false, 16},
                           {16, 16, 0.4, false, 32},
                           {16, 16, 0.4, true, 8},
                           {16, 16, 0.4, false, 24},
                           {16, 16, 0.4, true, 0}}},
        FrameSequenceCase{"FortyMsFramesTickEveryFrame", {{40, 40, 1.0, true, 0}, {40, 40, 1.0, true, 0}}},
        FrameSequenceCase{"BacklogBeyondOneTickIsDropped", {{100, 100, 2.5, true, 40}, {100, 100, 2.5, true, 40}}},
        FrameSequenceCase{"ClockGoingBackwardsGivesAZeroFrame",
                          {{20, 20, 0.5, false, 20}, {-30, 0, 0.0, false, 20}, {25, 25, 0.625, true, 5}}},
        FrameSequenceCase{"ZeroLengthFrameMovesNothing", {{0, 0, 0.0, false, 0}}}),
    qx::test::CaseName());

class FrameClockTest : public FrameClockFixture, public ::testing::Test {};

TEST_F(FrameClockTest, BeforeTheFirstTickEverythingBehavesLikeAFortyMsFrame) {
  EXPECT_DOUBLE_EQ(GetFrameTiming().frameMs, 40.0);
  EXPECT_DOUBLE_EQ(GetTickFactor(), 1.0);
  EXPECT_TRUE(chrono().IsLogicTick());
  EXPECT_DOUBLE_EQ(chrono().TickFactor(), 1.0);
  EXPECT_EQ(FrameSerial.load(), 1u);
}

TEST_F(FrameClockTest, RawFrameTimeIsUnclampedAndWorldTimeIsTheReading) {
  Start();
  Frame(250);
  EXPECT_DOUBLE_EQ(GetFrameTiming().rawFrameMs, 250.0);
  EXPECT_DOUBLE_EQ(WorldTimeMs, 250.0);
  EXPECT_DOUBLE_EQ(chrono().FrameMs(), 100.0);
  EXPECT_DOUBLE_EQ(chrono().FrameSeconds(), 0.1);
  EXPECT_DOUBLE_EQ(chrono().TotalTicks(), 2.5);
}

TEST_F(FrameClockTest, EveryTickAdvancesTheFrameSerialAndRefreshesTheTickFactorCache) {
  Start();
  const uint32_t before = FrameSerial.load();
  EXPECT_DOUBLE_EQ(GetTickFactor(), 0.0) << "the starting frame has no length";
  Frame(20);
  EXPECT_EQ(FrameSerial.load(), before + 1);
  EXPECT_DOUBLE_EQ(GetTickFactor(), 0.5);
  EXPECT_DOUBLE_EQ(ScaleByFrameTime(8.0), 4.0);
}

TEST_F(FrameClockTest, DisplayedRateMovesOnlyWhenTheSmoothedRateDriftsBySixPercent) {
  Start();
  Frame(38);  // 26.3 fps pulls the smoothed rate up by well under 6%
  // A frame weighs its length over its length plus 250 ms: 38 / 288 of the 1.3 fps difference
  // gives about 25.17, within 1% of the displayed 25. The 20 ms frame then weighs 20 / 270 and
  // lifts the rate to about 27.01, 8% off, so the displayed rate jumps to it.
  EXPECT_NEAR(GetFrameTiming().smoothedFps, 25.0 + 38.0 / 288.0 * (1000.0 / 38.0 - 25.0), 1e-9);
  EXPECT_DOUBLE_EQ(GetFrameTiming().displayedFps, 25.0);
  Frame(20);  // 50 fps moves it past 6%
  EXPECT_GT(GetFrameTiming().smoothedFps, 25.0 * 1.06);
  EXPECT_DOUBLE_EQ(GetFrameTiming().displayedFps, GetFrameTiming().smoothedFps);

  const double smoothed = GetFrameTiming().smoothedFps;
  Frame(-5);
  EXPECT_DOUBLE_EQ(GetFrameTiming().smoothedFps, smoothed) << "a backwards frame leaves the rates";
}

TEST_F(FrameClockTest, FramesLastSecondStartsAtTheTargetAndThenCountsFrames) {
  Start();
  EXPECT_FLOAT_EQ(FramesLastSecond, 25.0f) << "hidden window target";
  // Nine frames reach 900 ms, so the count is not replaced yet; the tenth completes the second.
  for (int i = 0; i < 9; ++i) Frame(100);
  EXPECT_FLOAT_EQ(FramesLastSecond, 25.0f);
  Frame(100);
  EXPECT_FLOAT_EQ(FramesLastSecond, 11.0f) << "the starting tick and ten frames fell in that second";
}

TEST_F(FrameClockTest, InTheMainGameAPingIsSentEverySecondAndItsAnswerGivesTheRoundTrip) {
  qx::scenes::CurrentSceneId = qx::scenes::kSceneMainGame;
  Start();
  Frame(1000);  // ping 0 goes out now
  // No tick follows this advance: the answer is timed against the current clock reading, not the
  // frame start, and the result drops the half millisecond.
  clock_.Advance(37.5);
  chrono().OnRoundTripAnswer(1);
  EXPECT_EQ(chrono().RoundTripMs(), 0) << "no ping 1 was sent";
  chrono().OnRoundTripAnswer(0);
  EXPECT_EQ(chrono().RoundTripMs(), 37);
  clock_.Advance(100);
  chrono().OnRoundTripAnswer(0);
  EXPECT_EQ(chrono().RoundTripMs(), 37) << "an answered ping is forgotten";
}

TEST_F(FrameClockTest, UnansweredPingsAreForgottenBeyondTheNewestSixtyFour) {
  qx::scenes::CurrentSceneId = qx::scenes::kSceneMainGame;
  Start();
  // Pings 0 to 999 go out, one per frame, since their interval follows the real frame length and
  // not the 100 ms clamp. With 64 kept, 936 to 999 remain, and 999 - 64 = 935 is the newest one
  // dropped.
  for (int second = 0; second < 1000; ++second) Frame(1000);
  EXPECT_EQ(chrono().PendingPingCount(), static_cast<size_t>(SDKChrono::kMaxPendingPings));
  clock_.Advance(12);
  chrono().OnRoundTripAnswer(999 - SDKChrono::kMaxPendingPings);
  EXPECT_EQ(chrono().RoundTripMs(), 0) << "a ping older than the newest 64 is gone";
  chrono().OnRoundTripAnswer(999);
  EXPECT_EQ(chrono().RoundTripMs(), 12);
}

TEST_F(FrameClockTest, OutsideTheMainGameNoPingIsSent) {
  qx::scenes::CurrentSceneId = qx::scenes::kSceneLogin;
  Start();
  Frame(1000);
  clock_.Advance(20);
  chrono().OnRoundTripAnswer(0);
  EXPECT_EQ(chrono().RoundTripMs(), 0);
}

TEST_F(FrameClockTest, CooldownsReceiveWholeMillisecondsAndCarryTheFraction) {
  qx::scenes::CurrentSceneId = qx::scenes::kSceneMainGame;
  Start();
  // Each frame adds 0.25 ms to the carry; the fourth completes a whole millisecond, which is
  // handed over, and the carry returns to 0.
  const double carries[] = {0.25, 0.5, 0.75, 0.0};
  for (double carry : carries) {
    Frame(16.25);
    EXPECT_DOUBLE_EQ(GetFrameTiming().cooldownCarryMs, carry);
  }
  // Without the cap this frame would leave a carry of 0.5, so the 0 shows that the cap comes
  // before the fraction is split off.
  Frame(5000.5);
  EXPECT_DOUBLE_EQ(GetFrameTiming().cooldownCarryMs, 0.0) << "a long frame counts as 1000 ms";
}

TEST_F(FrameClockTest, TicksToFramesFollowsTheDisplayedRateButNotBelow25) {
  EXPECT_EQ(TicksToFrames(25), 25);
  EXPECT_EQ(TicksToFrames(50), 50);
  Start();
  for (int i = 0; i < 200; ++i) Frame(10);
  const double rate = GetFrameTiming().displayedFps;
  ASSERT_GT(rate, 90.0);
  EXPECT_EQ(TicksToFrames(25), static_cast<int64_t>(rate));
  // These frames pull the rate towards 10 fps, where 25 ticks would come out as far fewer than 25
  // frames; the floor holds the answer at 25.
  for (int i = 0; i < 200; ++i) Frame(100);
  ASSERT_LT(GetFrameTiming().displayedFps, 25.0);
  EXPECT_EQ(TicksToFrames(25), 25);
}

TEST_F(FrameClockTest, PowTickFactorRaisesToTheFactorAndKeepsExactValuesOnFortyMsFrames) {
  EXPECT_DOUBLE_EQ(PowTickFactor(0.9), 0.9) << "factor 1 before the first frame";
  Start();
  Frame(20);
  EXPECT_DOUBLE_EQ(PowTickFactor(4.0), 2.0);
  EXPECT_DOUBLE_EQ(PowTickFactor(4.0), 2.0) << "cached answer";
  EXPECT_DOUBLE_EQ(PowTickFactor(9.0), 3.0);
  // The factor is now 2, while the entry for base 4 was made at 0.5: a cache keyed by the base
  // alone would answer 2 instead of 16.
  Frame(80);
  EXPECT_DOUBLE_EQ(PowTickFactor(4.0), 16.0) << "a new frame's factor is not served from the old entry";
}

// The chance is the tick factor divided by the argument, so 2.5 / 2 exceeds 1 and 0 / 1 is 0.
// Using these two ends keeps a random result repeatable.
TEST_F(FrameClockTest, ChancePerTickScalesWithTheTickFactor) {
  Start();
  Frame(100);  // factor 2.5
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(chrono().ChancePerTick(2)) << "2.5 / 2 is certain";
  Frame(0);  // factor 0
  int hits = 0;
  for (int i = 0; i < 50; ++i) hits += chrono().ChancePerTick(1) ? 1 : 0;
  EXPECT_EQ(hits, 0) << "a frame without time gives no chance";
}

// The second call returns 12, the reading at the first call, and not 15: each call moves the start
// to its own moment.
TEST_F(FrameClockTest, TakeFrameStartHandsBackTheStartAndRestartsIt) {
  Start();
  clock_.Advance(12);
  EXPECT_DOUBLE_EQ(chrono().TakeFrameStart(), 0.0);
  clock_.Advance(3);
  EXPECT_DOUBLE_EQ(chrono().TakeFrameStart(), 12.0);
}

TEST_F(FrameClockTest, ClockServiceAnswersFromTheFrameClock) {
  Start();
  Frame(20);
  runtime::IClientClockService& service = runtime::GetClockService();
  EXPECT_DOUBLE_EQ(service.FrameMs(), 20.0);
  EXPECT_DOUBLE_EQ(service.FrameSeconds(), 0.02);
  EXPECT_DOUBLE_EQ(service.TickFactor(), 0.5);
  EXPECT_DOUBLE_EQ(service.TotalTicks(), 0.5);
  EXPECT_FALSE(service.IsLogicTick());
  EXPECT_DOUBLE_EQ(service.TargetFps(), 25.0);
  // Starts at 9 so that the 0 below proves the snapshot wrote it; 20 ms is half a tick, so none
  // has completed.
  uint64_t ticks = 9;
  double fps = 0.0, factor = 0.0;
  GetTimingSnapshot(ticks, fps, factor);
  EXPECT_EQ(ticks, 0u);
  EXPECT_DOUBLE_EQ(factor, 0.5);
}

}  // namespace
}  // namespace qx::client
