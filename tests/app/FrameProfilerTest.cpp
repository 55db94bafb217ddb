/*
 * Checks how the profiler configuration is put together from config.ini and environment switches,
 * and how stage times add up in a table. Both the configuration and the table outlive a single
 * test, so the tests set the environment, reload, check, and then clear the switches and reload
 * again. A changed switch is followed by a reload before anything is read from the configuration.
 * The table tests run on a fake clock, which makes the expected sums exact.
 */
#include "app/FrameProfiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/GamePathResolver.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

// The first four stand in the order of values[] in ReadsTheKeyAndTheSwitches, which pairs them by
// index; the loop there stops at 4, so the last one is cleared but not set by it. A new name goes
// at the end, or the pairing shifts.
constexpr const char* kSwitches[] = {"QX_FRAME_PROFILER", "QX_EMPTY_FRAME", "QX_FRAME_DIAG", "QX_FRAME_STAGE",
                                     "QX_FRAME_FINISH"};

void ClearSwitches() {
  for (const char* name : kSwitches) unsetenv(name);
}

struct ConfigCase {
  const char* name;
  const char* profilerKey;  // [FPS] Profiler, null = absent
  const char* profiler;     // the four switches, null = unset
  const char* emptyFrame;
  const char* diag;
  const char* stage;
  bool expectEnabled;
  bool expectEmptyFrame;
  int expectStage;
  const char* expectStageName;
};

class FrameProfilerConfigTest : public ::testing::TestWithParam<ConfigCase> {
 protected:
  // Environment variables outlive a test, so they are removed and the configuration is read again;
  // otherwise a stage such as "terrain" would carry over into the next test of the process.
  void TearDown() override {
    ClearSwitches();
    ReloadFrameProfilerConfig();
  }
  qx::test::TempGameFolder folder_;
};

TEST_P(FrameProfilerConfigTest, ReadsTheKeyAndTheSwitches) {
  const ConfigCase& c = GetParam();
  if (c.profilerKey) folder_.WriteText("Data/Custom/config.ini", std::string("[FPS]\r\nProfiler=") + c.profilerKey + "\r\n");
  // Comes after the file is written, so that a path looked up before the file existed cannot hide
  // it from the reload.
  qx::client::data::ClearPathCache();
  // Values inherited from the shell that runs the tests would otherwise show up in cases whose
  // null means unset.
  ClearSwitches();
  const char* values[] = {c.profiler, c.emptyFrame, c.diag, c.stage};
  for (int i = 0; i < 4; ++i) {
    if (values[i]) setenv(kSwitches[i], values[i], 1);
  }

  const FrameProfilerConfig& config = ReloadFrameProfilerConfig();
  EXPECT_TRUE(config.initialised);
  EXPECT_EQ(config.enabled, c.expectEnabled);
  EXPECT_EQ(config.emptyFrame, c.expectEmptyFrame);
  EXPECT_EQ(config.frameDiagnosticStage, c.expectStage);
  EXPECT_STREQ(config.stageName, c.expectStageName);
  // Reload and getter hand out the same object, so a reference taken earlier shows the new values
  // after a reload.
  EXPECT_EQ(&GetFrameProfilerConfig(), &config);
}

// The rows fix the precedence. The profiler switch beats the key: key "1" with switch "0" is off.
// The diag switch beats both others: "1" with stage "static" gives stage 0, and "no" cancels an
// empty-frame switch of "1". A stage may be a name or a digit, "5" giving 50 and "0" the empty
// frame; a name in the wrong case falls back to 100, "normal".
INSTANTIATE_TEST_SUITE_P(
    Switches, FrameProfilerConfigTest,
    ::testing::Values(
        ConfigCase{"NothingSetIsOffAtTheNormalStage", nullptr, nullptr, nullptr, nullptr, nullptr, false, false, 100,
                   "normal"},
        ConfigCase{"ProfilerKeyTurnsItOn", "1", nullptr, nullptr, nullptr, nullptr, true, false, 100, "normal"},
        ConfigCase{"ProfilerSwitchZeroOverridesTheKey", "1", "0", nullptr, nullptr, nullptr, false, false, 100,
                   "normal"},
        ConfigCase{"ProfilerSwitchOtherThanZeroTurnsItOn", "0", "yes", nullptr, nullptr, nullptr, true, false, 100,
                   "normal"},
        ConfigCase{"TerrainStageIsSetWithProfilingOff", nullptr, nullptr, nullptr, nullptr, "terrain", false, false, 30,
                   "terrain"},
        ConfigCase{"StageDigitNamesTheStage", nullptr, nullptr, nullptr, nullptr, "5", false, false, 50, "animated"},
        ConfigCase{"StageNamesAreCaseSensitive", nullptr, nullptr, nullptr, nullptr, "Terrain", false, false, 100,
                   "normal"},
        ConfigCase{"DiagOneWinsOverTheStaticStage", nullptr, nullptr, nullptr, "1", "static", false, true, 0, "empty"},
        ConfigCase{"DiagUpperCaseEmptyCounts", nullptr, nullptr, nullptr, "EMPTY", nullptr, false, true, 0, "empty"},
        ConfigCase{"DiagOtherValueClearsTheEmptyFrameSwitch", nullptr, nullptr, "1", "no", nullptr, false, false, 100,
                   "normal"},
        ConfigCase{"EmptyFrameSwitchGivesTheEmptyStage", nullptr, nullptr, "1", nullptr, nullptr, false, true, 0,
                   "empty"},
        ConfigCase{"StageZeroIsTheEmptyFrame", nullptr, nullptr, nullptr, nullptr, "0", false, true, 0, "empty"}),
    qx::test::CaseName());

TEST(FrameProfilerFinishSwitchTest, AnyValueButZeroFinishesThePasses) {
  struct Case {
    const char* value;  // null = unset
    bool finish;
  };
  const Case cases[] = {{nullptr, false}, {"0", false}, {"1", true}, {"yes", true}};
  qx::test::TempGameFolder folder;
  qx::client::data::ClearPathCache();
  for (const Case& c : cases) {
    ClearSwitches();
    if (c.value) setenv("QX_FRAME_FINISH", c.value, 1);
    const FrameProfilerConfig& config = ReloadFrameProfilerConfig();
    EXPECT_EQ(config.finishPasses, c.finish) << (c.value ? c.value : "unset");
    EXPECT_FALSE(config.enabled) << "finishing the passes does not turn the profiler on";
  }
  // The last case leaves "yes" in the environment, which later tests would otherwise pick up.
  ClearSwitches();
  ReloadFrameProfilerConfig();
}

// The stage table with profiling on, on a fake clock.
class FrameStageTableTest : public ::testing::Test {
 protected:
  // The reload must come before a FrameProfilerStage is created, because a timer records nothing
  // while profiling is off. The table is emptied because leftover entries would hold the first
  // slots, which the tests address by index.
  void SetUp() override {
    ClearSwitches();
    setenv("QX_FRAME_PROFILER", "1", 1);
    ReloadFrameProfilerConfig();
    ClearFrameStageTable();
  }
  void TearDown() override {
    ClearSwitches();
    ReloadFrameProfilerConfig();
    // Entries keep the label pointers they were given, and some tests pass text of local strings
    // that are gone by now. Emptying the table keeps a later lookup from reading them.
    ClearFrameStageTable();
  }
  // Counts entries by their label, a null label marking a free slot.
  static int UsedEntries() {
    int used = 0;
    for (const FrameStageEntry& entry : GetFrameStageTable()) used += entry.label ? 1 : 0;
    return used;
  }

  qx::test::TempGameFolder folder_;
  qx::test::FakeClockSource clock_;
};

TEST_F(FrameStageTableTest, StageTimerAddsItsScopeToTheLabelOnce) {
  {
    FrameProfilerStage stage("draw_world");
    clock_.Advance(4.25);
    stage.Stop();
    clock_.Advance(10.0);
  }
  {
    FrameProfilerStage stage("draw_world");
    clock_.Advance(0.75);
  }
  const FrameStageEntry& entry = GetFrameStageTable()[0];
  EXPECT_STREQ(entry.label, "draw_world");
  EXPECT_DOUBLE_EQ(entry.totalMs, 5.0) << "Stop records, the end of the scope does not record again";
  EXPECT_TRUE(entry.used);
  EXPECT_EQ(UsedEntries(), 1);
}

TEST_F(FrameStageTableTest, StageTimerWithProfilingOffRecordsNothing) {
  unsetenv("QX_FRAME_PROFILER");
  ReloadFrameProfilerConfig();
  {
    FrameProfilerStage stage("draw_world");
    clock_.Advance(3.0);
  }
  EXPECT_EQ(UsedEntries(), 0);
}

TEST_F(FrameStageTableTest, TwoLabelPointersWithTheSameTextShareOneEntry) {
  // Two std::string objects guarantee different addresses; equal literals might be merged into
  // one, and the test would then pass on a mere pointer comparison.
  const std::string first = "ui_render";
  const std::string second = "ui_render";
  ASSERT_NE(first.c_str(), second.c_str());
  AddFrameStageTime(first.c_str(), 1.0);
  AddFrameStageTime(second.c_str(), 2.5);
  AddFrameStageTime(first.c_str(), 0.5);
  EXPECT_EQ(UsedEntries(), 1);
  EXPECT_EQ(GetFrameStageTable()[0].label, first.c_str()) << "the first pointer names the entry";
  EXPECT_DOUBLE_EQ(GetFrameStageTable()[0].totalMs, 4.0);
}

TEST_F(FrameStageTableTest, LabelsBeyondTheTableAreDropped) {
  std::vector<std::string> labels;
  // Makes one label more than the table holds. All strings are built before any pointer is handed
  // out, since a growing vector moves short strings and would leave earlier c_str() pointers
  // dangling.
  for (size_t i = 0; i <= kFrameStageTableSize; ++i) labels.push_back("stage_" + std::to_string(i));
  for (const std::string& label : labels) AddFrameStageTime(label.c_str(), 1.0);

  EXPECT_EQ(UsedEntries(), static_cast<int>(kFrameStageTableSize));
  for (const FrameStageEntry& entry : GetFrameStageTable()) EXPECT_NE(labels.back(), entry.label);
  AddFrameStageTime(labels.front().c_str(), 2.0);
  EXPECT_DOUBLE_EQ(GetFrameStageTable()[0].totalMs, 3.0) << "known labels still add up in a full table";
}

TEST_F(FrameStageTableTest, EntriesAreTakenInOrderOfFirstUse) {
  AddFrameStageTime("b", 1.0);
  AddFrameStageTime("a", 1.0);
  AddFrameStageTime("b", 1.0);
  EXPECT_STREQ(GetFrameStageTable()[0].label, "b");
  EXPECT_STREQ(GetFrameStageTable()[1].label, "a");
  EXPECT_EQ(GetFrameStageTable()[2].label, nullptr);
}

}  // namespace
}  // namespace qx::client
