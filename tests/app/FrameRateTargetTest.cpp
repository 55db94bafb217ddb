/*
 * Checks the frame rate the client aims for: how the [FPS] keys become a setting, how writing a
 * setting changes the keys, and how window state, monitor rate and custom data turn it into a
 * target. A setting of 1 stands for monitor mode and 0 for no configured limit. Setting, monitor
 * rate and target are each cached with a different lifetime, so the order of writing, reading and
 * ticking matters in these tests. A shared fixture resets these caches and supplies a fake clock,
 * window and monitor.
 */
#include "app/FrameRateTarget.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ClientCustomData.h"
#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/IniFile.h"
#include "platform/DataFileSystem.h"
#include "platform/GamePathResolver.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

// Globals, because FakeMonitorHz is a plain function without a fixture to reach. The fixture's
// constructor sets both again, so no count or rate carries over from an earlier test.
int g_monitorHz = 60;
int g_monitorQueries = 0;
int FakeMonitorHz() {
  ++g_monitorQueries;
  return g_monitorHz;
}

// Not itself a gtest class, so that it can be combined with both Test and TestWithParam. That is
// why it works in its constructor and destructor instead of SetUp and TearDown. The members exist
// before the constructor's body runs and outlast the destructor's, so the resets at both ends
// happen with the fake clock and folder in place.
class FrameRateFixture {
 protected:
  FrameRateFixture() {
    ResetFrameRateTarget();
    ResetFrameClock();
    SetMonitorRefreshQuery(FakeMonitorHz);
    g_monitorHz = 60;
    g_monitorQueries = 0;
    // The custom data is shared by the whole process and some cases change its limit, so the value
    // found here is put back in the destructor.
    savedCustomLimit_ = GetClientCustomData().FrameRateLimit();
  }
  ~FrameRateFixture() {
    SetMonitorRefreshQuery(nullptr);
    ResetFrameRateTarget();
    ResetFrameClock();
    GetClientCustomData().SetFrameRateLimit(savedCustomLimit_);
  }

  // Replaces the file but leaves a setting that has already been read as it is;
  // SettingIsReadOnceAndThenCached relies on that.
  void WriteConfig(const std::string& text) {
    folder_.WriteText("Data/Custom/config.ini", text);
    qx::client::data::ClearPathCache();
  }
  // The fallback text keeps a missing key apart from one that is present but empty.
  std::string FpsKey(const char* key) {
    return clientconfig::ReadIniText(clientconfig::kCustomConfigPath, "FPS", key, "<absent>");
  }

  qx::test::TempGameFolder folder_;
  qx::test::FakeClockSource clock_;
  qx::test::FakePlatformApp app_{qx::test::AppSlot::kRegister};
  int savedCustomLimit_ = 25;
};

// The keys are expected separately from the setting because reading can rewrite the file, and
// because a clamped setting does not always match the stored Limit.
struct LimitConfigCase {
  const char* name;
  const char* config;
  int expectedSetting;
  const char* expectedLimitKey;
  const char* expectedMonitorKey;
};

class FrameLimitConfigTest : public FrameRateFixture, public ::testing::TestWithParam<LimitConfigCase> {};

TEST_P(FrameLimitConfigTest, SettingAndRewrittenKeys) {
  const LimitConfigCase& c = GetParam();
  WriteConfig(c.config);
  // Must run before the keys are looked at, since this read is what rewrites them.
  EXPECT_EQ(ReadFrameLimitConfig(), c.expectedSetting);
  EXPECT_EQ(FpsKey("Limit"), c.expectedLimitKey);
  EXPECT_EQ(FpsKey("Monitor"), c.expectedMonitorKey);
}

// Without a Monitor key, 240 or more selects monitor mode and 100 writes Monitor=0. With Monitor=0
// the setting is held between 25 and 244 while the file keeps its text: Limit=10 returns 25 and
// stays "10", Limit=500 returns 244 and stays "500". Limit=0 escapes the lower bound and returns
// 0. Monitor=1 survives with 240 but is turned off by a limit of 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, FrameLimitConfigTest,
    ::testing::Values(
        LimitConfigCase{"NoKeysMeansTheDefault244AndSoMonitorMode", "", 1, "240", "1"},
        LimitConfigCase{"Limit300WithoutMonitorSwitchesToMonitorMode", "[FPS]\r\nLimit=300\r\n", 1, "240", "1"},
        LimitConfigCase{"Limit240WithoutMonitorIsMonitorMode", "[FPS]\r\nLimit=240\r\n", 1, "240", "1"},
        LimitConfigCase{"Limit100WithoutMonitorWritesMonitorOff", "[FPS]\r\nLimit=100\r\n", 100, "100", "0"},
        LimitConfigCase{"Limit100WithMonitorOnRewritesMonitorOff", "[FPS]\r\nLimit=100\r\nMonitor=1\r\n", 100, "100",
                        "0"},
        LimitConfigCase{"Limit240WithMonitorOnStaysMonitorMode", "[FPS]\r\nLimit=240\r\nMonitor=1\r\n", 1, "240", "1"},
        LimitConfigCase{"Limit10IsRaisedTo25", "[FPS]\r\nLimit=10\r\nMonitor=0\r\n", 25, "10", "0"},
        LimitConfigCase{"NegativeLimitIsRaisedTo25", "[FPS]\r\nLimit=-3\r\nMonitor=0\r\n", 25, "-3", "0"},
        LimitConfigCase{"Limit0MeansNoConfiguredLimit", "[FPS]\r\nLimit=0\r\nMonitor=0\r\n", 0, "0", "0"},
        LimitConfigCase{"Limit500WithMonitorOffIsCutTo244", "[FPS]\r\nLimit=500\r\nMonitor=0\r\n", 244, "500", "0"},
        LimitConfigCase{"OtherMonitorValuesUseTheLimitAsItIs", "[FPS]\r\nLimit=60\r\nMonitor=2\r\n", 60, "60", "2"}),
    qx::test::CaseName());

class FrameRateTargetTest : public FrameRateFixture, public ::testing::Test {};

TEST_F(FrameRateTargetTest, SettingIsReadOnceAndThenCached) {
  WriteConfig("[FPS]\r\nLimit=100\r\nMonitor=0\r\n");
  ASSERT_EQ(ReadFrameLimitConfig(), 100);
  WriteConfig("[FPS]\r\nLimit=50\r\nMonitor=0\r\n");
  EXPECT_EQ(ReadFrameLimitConfig(), 100);
}

struct WriteLimitCase {
  const char* name;
  int value;
  int expectedSetting;
  const char* expectedLimitKey;
  const char* expectedMonitorKey;
};

class WriteFrameLimitTest : public FrameRateFixture, public ::testing::TestWithParam<WriteLimitCase> {};

TEST_P(WriteFrameLimitTest, StoresTheSettingAndBothKeys) {
  const WriteLimitCase& c = GetParam();
  WriteConfig("[FPS]\r\nLimit=100\r\nMonitor=0\r\n");
  // Fills the cache first, so that the second read proves the write replaced the cached setting as
  // well as the file.
  ASSERT_EQ(ReadFrameLimitConfig(), 100);
  WriteFrameLimitConfig(c.value);
  EXPECT_EQ(ReadFrameLimitConfig(), c.expectedSetting);
  EXPECT_EQ(FpsKey("Limit"), c.expectedLimitKey);
  EXPECT_EQ(FpsKey("Monitor"), c.expectedMonitorKey);
}

// Writing clamps before it stores, unlike reading: 400 puts "244" into the file. Zero has no
// special meaning here and becomes 25, while 1 is not raised because it selects monitor mode.
INSTANTIATE_TEST_SUITE_P(Values, WriteFrameLimitTest,
                         ::testing::Values(WriteLimitCase{"OneMeansMonitorMode", 1, 1, "240", "1"},
                                           WriteLimitCase{"SixtyIsKept", 60, 60, "60", "0"},
                                           WriteLimitCase{"ZeroIsRaisedTo25", 0, 25, "25", "0"},
                                           WriteLimitCase{"Above244IsCut", 400, 244, "244", "0"}),
                         qx::test::CaseName());

struct TargetCase {
  const char* name;
  const char* config;
  bool visible;
  bool foreground;
  int monitorHz;
  int customLimit;
  double expected;
};

class TargetFrameRateTest : public FrameRateFixture, public ::testing::TestWithParam<TargetCase> {};

// Everything is set before the single computation, because the setting and the monitor rate are
// cached once they have been read.
TEST_P(TargetFrameRateTest, ComputedRate) {
  const TargetCase& c = GetParam();
  WriteConfig(c.config);
  app_.window.visible = c.visible;
  app_.window.foreground = c.foreground;
  g_monitorHz = c.monitorHz;
  GetClientCustomData().SetFrameRateLimit(c.customLimit);
  EXPECT_DOUBLE_EQ(ComputeTargetFrameRate(), c.expected);
}

constexpr char kLimit100[] = "[FPS]\r\nLimit=100\r\nMonitor=0\r\n";
constexpr char kMonitorMode[] = "[FPS]\r\nLimit=240\r\nMonitor=1\r\n";
constexpr char kNoLimit[] = "[FPS]\r\nLimit=0\r\nMonitor=0\r\n";

// Visibility is decided first: a hidden window gets 25 even with a limit of 100. A background
// window then gets at most 30, whether the rate came from the limit or from a 144 Hz monitor. The
// custom data limit counts just for a setting of 0, which is why its 60 has no effect on the rows
// with a limit of 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, TargetFrameRateTest,
    ::testing::Values(TargetCase{"HiddenWindowRunsAt25", kLimit100, false, true, 60, 60, 25},
                      TargetCase{"ForegroundWindowUsesTheLimit", kLimit100, true, true, 60, 60, 100},
                      TargetCase{"BackgroundWindowIsCappedAt30", kLimit100, true, false, 60, 60, 30},
                      TargetCase{"BackgroundMonitorModeIsCappedAt30", kMonitorMode, true, false, 144, 60, 30},
                      TargetCase{"Monitor59HzGives60", kMonitorMode, true, true, 59, 60, 60},
                      TargetCase{"Monitor143HzGives144", kMonitorMode, true, true, 143, 60, 144},
                      TargetCase{"Monitor23HzGives30", kMonitorMode, true, true, 23, 60, 30},
                      TargetCase{"Monitor360HzGives244", kMonitorMode, true, true, 360, 60, 244},
                      TargetCase{"UnknownMonitorRateGives60", kMonitorMode, true, true, 0, 60, 60},
                      TargetCase{"NoLimitUsesTheCustomDataLimit", kNoLimit, true, true, 60, 50, 50},
                      TargetCase{"CustomDataLimitIsRaisedTo25", kNoLimit, true, true, 60, 0, 25},
                      TargetCase{"CustomDataLimitIsCutTo244", kNoLimit, true, true, 60, 255, 244}),
    qx::test::CaseName());

struct RefreshCase {
  const char* name;
  int hz;
  int expected;
};

class MonitorRefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(MonitorRefreshTest, Normalised) { EXPECT_EQ(NormalizeMonitorRefreshRate(GetParam().hz), GetParam().expected); }

// Rates of 0 and 1 count as unknown and give 60, whereas 2 is taken as a real rate and raised to
// 30. The rates 59, 119 and 143 go up by one, and 249 is cut to the upper bound of 244.
INSTANTIATE_TEST_SUITE_P(Values, MonitorRefreshTest,
                         ::testing::Values(RefreshCase{"UnknownIs60", 0, 60}, RefreshCase{"OneIs60", 1, 60},
                                           RefreshCase{"TwoIsRaisedTo30", 2, 30}, RefreshCase{"Rate59Is60", 59, 60},
                                           RefreshCase{"Rate119Is120", 119, 120}, RefreshCase{"Rate143Is144", 143, 144},
                                           RefreshCase{"Rate144Stays", 144, 144}, RefreshCase{"Rate75Stays", 75, 75},
                                           RefreshCase{"Rate249IsCutTo244", 249, 244},
                                           RefreshCase{"Rate240Stays", 240, 240}),
                         qx::test::CaseName());

TEST_F(FrameRateTargetTest, MonitorIsMeasuredAgainOnlyAfterTwoSeconds) {
  WriteConfig(kMonitorMode);
  g_monitorHz = 144;
  EXPECT_DOUBLE_EQ(ComputeTargetFrameRate(), 144);
  g_monitorHz = 75;
  // At 1999 ms the old 144 still holds; one more millisecond makes it exactly 2000 and the monitor
  // is asked again. The count of 2 shows that the call in between used the stored rate.
  clock_.Advance(1999);
  EXPECT_DOUBLE_EQ(ComputeTargetFrameRate(), 144);
  clock_.Advance(1);
  EXPECT_DOUBLE_EQ(ComputeTargetFrameRate(), 75);
  EXPECT_EQ(g_monitorQueries, 2);
}

TEST_F(FrameRateTargetTest, TargetRateIsComputedOncePerFrame) {
  WriteConfig(kLimit100);
  ASSERT_DOUBLE_EQ(GetTargetFrameRate(), 100);
  app_.window.foreground = false;
  EXPECT_DOUBLE_EQ(GetTargetFrameRate(), 100) << "same frame, cached";
  // The tick starts a new frame, which is what lets the changed window state through.
  SDKChrono::Instance().Tick();
  EXPECT_DOUBLE_EQ(GetTargetFrameRate(), 30) << "a new frame sees the background window";
}

TEST_F(FrameRateTargetTest, CachedRateIsRecomputedAfterManyReusesWithoutFrames) {
  WriteConfig(kLimit100);
  ASSERT_DOUBLE_EQ(GetTargetFrameRate(), 100);
  app_.window.visible = false;
  double rate = 0;
  // No tick happens in this loop, so the number of reuses is the one thing that can end the cached
  // rate. The loop stops at the first 25; 70000 is an upper bound for the test, not the exact
  // count at which the rate is computed again.
  for (int i = 0; i < 70000 && rate != 25; ++i) rate = GetTargetFrameRate();
  EXPECT_DOUBLE_EQ(rate, 25) << "loading screens keep following the window";
}

TEST_F(FrameRateTargetTest, WritingTheLimitTakesEffectWithoutANewFrame) {
  WriteConfig(kLimit100);
  ASSERT_DOUBLE_EQ(GetTargetFrameRate(), 100);
  // Has to drop the rate cached for the current frame too, as no tick follows before the next
  // query.
  WriteFrameLimitConfig(60);
  EXPECT_DOUBLE_EQ(GetTargetFrameRate(), 60);
}

}  // namespace
}  // namespace qx::client
