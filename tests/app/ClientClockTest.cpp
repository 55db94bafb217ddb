/*
 * Checks the client's millisecond clock against a fake source that the tests move by hand, so no
 * test waits for real time. The first reading fixes an origin that the elapsed time and the tick
 * count share, which is why the tests read the clock once before they advance it. The last test
 * swaps in another clock service and then returns to the built-in one.
 */
#include "app/ClientClock.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClockSource.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using qx::test::FakeClockSource;

TEST(ClientClockTest, MonotonicMsStartsAtZeroAndFollowsTheSource) {
  FakeClockSource clock(5000.0);
  EXPECT_EQ(GetMonotonicMs(), 0.0) << "the first reading is the origin";
  clock.Advance(16.5);
  EXPECT_DOUBLE_EQ(GetMonotonicMs(), 16.5);
  clock.Advance(1000.0);
  EXPECT_DOUBLE_EQ(GetMonotonicMs(), 1016.5);
}

TEST(ClientClockTest, ReadingBelowTheOriginMovesTheOrigin) {
  FakeClockSource clock(5000.0);
  GetMonotonicMs();
  // The source falls below the origin of 5000. The reading becomes 0 instead of -1000, and 4000 is
  // the new origin, so 4010 reads as 10.
  clock.Set(4000.0);
  EXPECT_EQ(GetMonotonicMs(), 0.0);
  clock.Set(4010.0);
  EXPECT_DOUBLE_EQ(GetMonotonicMs(), 10.0) << "later readings count from the new origin";
}

TEST(ClientClockTest, ElapsedMsSharesTheOriginOfMonotonicMs) {
  FakeClockSource clock;
  GetMonotonicMs();
  clock.Advance(250.25);
  EXPECT_DOUBLE_EQ(GetClientElapsedMs(), 250.25);
  EXPECT_DOUBLE_EQ(GetMonotonicMs(), 250.25);
}

struct TickCountCase {
  const char* name;
  double elapsedMs;
  uint32_t expected;
};

class ClientTickCountTest : public ::testing::TestWithParam<TickCountCase> {};

TEST_P(ClientTickCountTest, IsElapsedMsTruncatedModulo2To32) {
  FakeClockSource clock(0.0);
  GetMonotonicMs();
  clock.Advance(GetParam().elapsedMs);
  EXPECT_EQ(GetClientTickCount(), GetParam().expected);
}

// The count has 32 bits, so 4294967296 + 17 ms comes out as 17, while half a millisecond past
// 4294967295 is still the last value before the wrap.
INSTANTIATE_TEST_SUITE_P(
    Values, ClientTickCountTest,
    ::testing::Values(TickCountCase{"AtTheOriginIsZero", 0.0, 0u},
                      TickCountCase{"FractionsAreTruncated", 1234.9, 1234u},
                      TickCountCase{"LastTickBeforeTheWrap", 4294967295.5, 4294967295u},
                      TickCountCase{"WrapsAfter49Days", 4294967296.0 + 17.0, 17u}),
    qx::test::CaseName());

// Answers 42 and 7, which the fake clock at 3 ms cannot give, so a result shows which service was
// asked.
class CountingClockService final : public runtime::IClientClockService {
 public:
  double ElapsedMs() override { return 42.0; }
  uint32_t TickCount() override { return 7; }
  double FrameSeconds() override { return 0; }
  double FrameMs() override { return 0; }
  double TickFactor() override { return 0; }
  double TotalTicks() override { return 0; }
  double TargetFps() override { return 0; }
  bool IsLogicTick() override { return false; }
  int RoundTripMs() override { return 0; }
};

TEST(ClientClockTest, ShortcutsUseTheRegisteredServiceAndFallBackToTheBuiltInOne) {
  FakeClockSource clock;
  GetMonotonicMs();
  clock.Advance(3.0);
  CountingClockService registered;
  runtime::SetClockService(&registered);
  EXPECT_EQ(GetClientTickCount(), 7u);
  EXPECT_EQ(GetClientElapsedMs(), 42.0);
  // Besides bringing the built-in clock back, this drops the pointer to a local object before the
  // test ends.
  runtime::SetClockService(nullptr);
  EXPECT_EQ(GetClientTickCount(), 3u);
  EXPECT_NE(dynamic_cast<runtime::SDKChronoClockBackend*>(&runtime::GetClockService()), nullptr);
}

}  // namespace
}  // namespace qx::client
