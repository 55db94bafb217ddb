// The stage stopwatch and the per-type effect report on a driven clock.
#include "scenes/FrameStatistics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "graphics/GpuBenchmark.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"

namespace qx::scenes {
namespace {

class FrameStatisticsTest : public ::testing::Test {
 protected:
  FrameStatisticsTest() { Profiling(true); }
  ~FrameStatisticsTest() override {
    unsetenv("QX_FRAME_PROFILER");
    client::ReloadFrameProfilerConfig();
    client::ClearFrameStageTable();
  }
  static void Profiling(bool on) {
    setenv("QX_FRAME_PROFILER", on ? "1" : "0", 1);
    // The environment value takes effect at the reload, and clearing the table afterwards drops
    // stages recorded under the old setting.
    client::ReloadFrameProfilerConfig();
    client::ClearFrameStageTable();
  }
  // The lines of FrameProfiler.log in the working folder.
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::istringstream in(folder_.ReadText("FrameProfiler.log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static FxTypeReport MakeReport(int fxProf) {
    // The switch value is captured by copy, because the report calls the lambda after MakeReport
    // has returned.
    return FxTypeReport([fxProf] { return fxProf; }, [](const char* line) { client::graphics::WriteBenchLine(line); });
  }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_;
};

TEST_F(FrameStatisticsTest, StageTimerAddsTheTimeBetweenMarks) {
  StageTimer timer;
  clock_.Advance(3.0);
  timer.Mark("fx_joints");
  clock_.Advance(2.0);
  timer.Mark("fx_joints");
  double total = -1.0;
  // Unused table entries have a null label, which must be tested before a string is built from it.
  // The start value of -1 makes a missing label fail the check.
  for (const client::FrameStageEntry& entry : client::GetFrameStageTable())
    if (entry.label && std::string(entry.label) == "fx_joints") total = entry.totalMs;
  // Each mark measures from the one before: 3 ms and then 2 ms make 5. Measuring both from the
  // start would give 3 + 5 = 8.
  EXPECT_NEAR(total, 5.0, 1e-6);

  Profiling(false);
  StageTimer off;
  clock_.Advance(4.0);
  off.Mark("fx_joints");
  // Profiling(false) emptied the table, so a null first label shows that the last mark added
  // nothing.
  EXPECT_EQ(client::GetFrameStageTable()[0].label, nullptr);
}

TEST_F(FrameStatisticsTest, EveryFiveSecondsOneLinePerKindIsAppended) {
  FxTypeReport report = MakeReport(1);
  // The three frames below divide the totals: 4 + 8 = 12 ms gives ms=4.000, 2 + 1 calls give
  // live=1.0, and type 9 shows 1/3 as 0.3 and 8/3 as 2.667 ms.
  report.Record(kFxEffect, 7, 4.0, 2, 0, 0);
  report.Record(kFxEffect, 9, 8.0, 1, 0, 0);
  report.Record(kFxParticle, 3, 0.5, 10, 2, 0);
  report.Record(kFxParticle, 4, 9.0, 1, 0, 0);
  report.Frame();
  clock_.Advance(4999.0);
  report.Frame();
  EXPECT_TRUE(LogLines().empty());
  clock_.Advance(1.0);
  report.Frame();
  const std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFxKindCount));
  for (int kind = 0; kind < kFxKindCount; ++kind)
    EXPECT_EQ(lines[kind].rfind(std::string("[FxTypes] kind=") + kFxKindNames[kind] + " frames=3 ", 0), 0u)
        << lines[kind];
  // Effects by time, highest first; particles by their counts.
  EXPECT_NE(lines[kFxEffect].find("ms=4.000 live=1.0 newChar=0.0 newOther=0.0 top=9:0.3/2.667ms/c0.0/o0.0,7:"),
            std::string::npos)
      << lines[kFxEffect];
  // Type 4 took more time, 9.0 ms against 0.5, but type 3 leads with 10 calls to 1.
  EXPECT_NE(lines[kFxParticle].find("top=3:"), std::string::npos) << lines[kFxParticle];
  // An empty kind prints its header with zero totals and no types.
  EXPECT_EQ(lines[kFxSprite], "[FxTypes] kind=sprite frames=3 ms=0.000 live=0.0 newChar=0.0 newOther=0.0 top=");

  // The report emptied the records: the next one covers only what came after.
  clock_.Advance(5000.0);
  report.Frame();
  const std::vector<std::string> again = LogLines();
  ASSERT_EQ(again.size(), 2u * kFxKindCount);
  // The log is appended to, so the second batch starts at index kFxKindCount.
  EXPECT_NE(again[kFxKindCount + kFxEffect].find("frames=1 ms=0.000"), std::string::npos);
}

TEST_F(FrameStatisticsTest, AKindWithManyTypesListsOnlyTheSixteenHighest) {
  FxTypeReport report = MakeReport(1);
  // Each type's count equals its number, so the sixteen kept are 39 down to 24, and 23 is the
  // first left out.
  for (int type = 0; type < 40; ++type) report.Record(kFxJoint, type, 0.0, static_cast<uint64_t>(type), 0, 0);
  clock_.Advance(5000.0);
  report.Frame();
  const std::string line = LogLines().at(kFxJoint);
  const std::string top = line.substr(line.find("top=") + 4);
  EXPECT_EQ(std::count(top.begin(), top.end(), ',') + 1, 16);
  EXPECT_EQ(top.rfind("39:", 0), 0u);
  EXPECT_EQ(top.find(",23:"), std::string::npos);
}

TEST_F(FrameStatisticsTest, NothingIsWrittenWithTheSwitchOffOrTheProfilerOff) {
  FxTypeReport off = MakeReport(0);
  off.Record(kFxEffect, 1, 1.0, 1, 0, 0);
  clock_.Advance(6000.0);
  off.Frame();
  EXPECT_TRUE(LogLines().empty());

  Profiling(false);
  FxTypeReport on = MakeReport(1);
  // No record is needed: a kind without records still prints its header, so an empty log here
  // comes from the profiler being off.
  on.Frame();
  clock_.Advance(6000.0);
  on.Frame();
  EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace qx::scenes
