/*
 * Checks how measured time reaches the frame profiler's accumulators. AddSectionTime books
 * milliseconds directly, while a ProfileScope measures its own lifetime and also marks its section
 * as the current one of its thread. The accumulators live in the shared profiler configuration, so
 * the fixture reloads it for each test and takes time from a fake clock.
 */
#include "app/ProfilerSections.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client {
namespace {

class ProfilerSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Profile(true); }
  void TearDown() override {
    unsetenv("QX_FRAME_PROFILER");
    // Reloading after the variable is removed keeps this test's setting from leaking into the
    // next.
    ReloadFrameProfilerConfig();
  }
  // The variable is only read on reload, so both steps are needed. The reload also starts the
  // accumulators at zero.
  static void Profile(bool on) {
    setenv("QX_FRAME_PROFILER", on ? "1" : "0", 1);
    ReloadFrameProfilerConfig();
  }
  static double Accumulated(FrameAccumulator which) { return GetFrameProfilerConfig().At(which); }
  static double Sum() {
    double sum = 0.0;
    for (double value : GetFrameProfilerConfig().accumulators) sum += value;
    return sum;
  }

  qx::test::TempGameFolder folder_;
  qx::test::FakeClockSource clock_;
};

// Section index → the accumulator it feeds, as the report names them.
constexpr FrameAccumulator kExpectedAccumulator[kProfileSectionCount] = {
    kPollMs,     kUpdateMs,   kCommandBuildMs, kCommandSortMs, kBatchBuildMs, kBufferUploadMs, kDrawMs,
    kSetupMs,    kTerrainMs,  kObjectsMs,      kCharsMs,       kItemsMs,      kEffectsMs,      kUiMs,
    kUiDescMs,   kUiIfaceMs,  kUiSystemMs,     kUiInfoMs,      kUiCursorMs,   kSelectMs,       kPhysicsMs,
    kGlStateMs,  kSwapMs,     kSleepMs,        kLogMs};

TEST_F(ProfilerSectionsTest, EachSectionFeedsItsOwnAccumulatorOnly) {
  for (int section = 0; section < kProfileSectionCount; ++section) {
    SCOPED_TRACE(kProfilerSections[section].name);
    Profile(true);  // a fresh record
    AddSectionTime(section, 1.5);
    EXPECT_DOUBLE_EQ(Accumulated(kExpectedAccumulator[section]), 1.5);
    // The sum equals the one time added, so no other accumulator received anything.
    EXPECT_DOUBLE_EQ(Sum(), 1.5);
    // The table is indexed by section number, so its entries must stay in the order of those
    // numbers.
    EXPECT_EQ(kProfilerSections[section].section, section);
  }
  EXPECT_STREQ(kProfilerSections[kSectionGlState].name, "glStateMs");
  EXPECT_STREQ(kProfilerSections[kSectionLog].name, "logMs");
}

TEST_F(ProfilerSectionsTest, UnknownSectionsAndEmptyTimesChangeNothing) {
  // The count is one past the last valid section, so it is refused just like -1.
  AddSectionTime(kProfileSectionCount, 3.0);
  AddSectionTime(-1, 3.0);
  AddSectionTime(kSectionBufferUpload, 0.0);
  AddSectionTime(kSectionBufferUpload, -2.0);
  EXPECT_DOUBLE_EQ(Sum(), 0.0);
}

TEST_F(ProfilerSectionsTest, NestedScopesFeedBothSectionsAndRestoreTheCurrentOne) {
  ASSERT_EQ(CurrentProfileSection(), kNoProfileSection);
  {
    ProfileScope outer(kSectionGlState);
    clock_.Advance(1.0);
    {
      ProfileScope inner(kSectionBufferUpload);
      EXPECT_EQ(CurrentProfileSection(), kSectionBufferUpload);
      clock_.Advance(2.0);
    }
    EXPECT_EQ(CurrentProfileSection(), kSectionGlState);
    clock_.Advance(3.0);
  }
  EXPECT_EQ(CurrentProfileSection(), kNoProfileSection);
  EXPECT_DOUBLE_EQ(Accumulated(kBufferUploadMs), 2.0);
  // The outer scope runs for 1 + 2 + 3 = 6 ms, of which the inner one also books its 2. Adding up
  // nested sections therefore counts that time twice.
  EXPECT_DOUBLE_EQ(Accumulated(kGlStateMs), 6.0) << "the outer time includes the inner one";
}

TEST_F(ProfilerSectionsTest, WithProfilingOffScopesOnlySwitchTheCurrentSection) {
  Profile(false);
  {
    ProfileScope scope(kSectionDraw);
    EXPECT_EQ(CurrentProfileSection(), kSectionDraw);
    clock_.Advance(5.0);
    // A direct call is ignored too while profiling is off, not just the time of the scope.
    AddSectionTime(kSectionDraw, 1.0);
  }
  EXPECT_EQ(CurrentProfileSection(), kNoProfileSection);
  EXPECT_DOUBLE_EQ(Sum(), 0.0);
}

TEST_F(ProfilerSectionsTest, EveryThreadHasItsOwnCurrentSection) {
  ProfileScope scope(kSectionUi);
  int seenOnWorker = 0;
  std::thread worker([&seenOnWorker] {
    // Opened while the main thread's own scope is still active; neither may disturb the other.
    ProfileScope inner(kSectionPhysics);
    seenOnWorker = CurrentProfileSection();
  });
  // The join must come before seenOnWorker is read, as the worker writes it without a lock.
  worker.join();
  EXPECT_EQ(seenOnWorker, kSectionPhysics);
  EXPECT_EQ(CurrentProfileSection(), kSectionUi);
}

}  // namespace
}  // namespace qx::client
