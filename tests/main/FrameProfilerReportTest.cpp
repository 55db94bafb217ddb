// The two-second profiler report and the spike log, driven through an own
// profiler record and stage table with injected times.
#include "main/FrameProfilerReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qx::client::FrameProfilerConfig;
using qx::client::FrameProfilerReport;
using qx::client::FrameStageEntry;
using qx::client::kFrameStageTableSize;

// Injected times are in nanoseconds, so 1000 * kMs is one second on the report's clock.
constexpr int64_t kMs = 1000000;

// The fixture owns the profiler record and the stage table, and the report works on them in place:
// a test changes config_ and stages_ after MakeReport, and reads the cleared totals back from
// them. Written lines land in lines_ in order.
class FrameProfilerReportTest : public ::testing::Test {
 protected:
  // The line writer captures this, so a report must not outlive the fixture. The threshold is
  // captured by value, because the parameter is gone by the time the report asks for it.
  FrameProfilerReport MakeReport(int thresholdMs = 50) {
    return FrameProfilerReport(config_, stages_, [this](const char* line) { lines_.emplace_back(line); },
                               [thresholdMs] { return thresholdMs; });
  }
  // Opens a frame at start and closes it at end.
  void RunFrame(FrameProfilerReport& report, int64_t start, int64_t end) {
    config_.frameStart = start;
    // Only the first frame opens the interval; later ones add to it until a report moves the
    // start. Zero means "not set yet", so tests begin at a time above zero.
    if (config_.intervalStart == 0) config_.intervalStart = start;
    config_.frameOpen = true;
    report.FrameProfiler(end);
  }
  void SetStage(size_t index, const char* label, double totalMs) {
    stages_[index].label = label;
    stages_[index].used = true;
    stages_[index].totalMs = totalMs;
  }

  FrameProfilerConfig config_;
  std::array<FrameStageEntry, kFrameStageTableSize> stages_{};
  std::vector<std::string> lines_;
};

TEST_F(FrameProfilerReportTest, ProfilingOffOrNoOpenFrameDoesNothing) {
  FrameProfilerReport report = MakeReport();
  config_.enabled = false;
  config_.frameOpen = true;
  // The interval began almost 10000 ms before the call, far beyond two seconds, so only the switch
  // and then the missing open frame can hold the report back.
  config_.intervalStart = 1;
  report.FrameProfiler(10000 * kMs);
  config_.enabled = true;
  config_.frameOpen = false;
  report.FrameProfiler(10000 * kMs);
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(config_.frames, 0u);
}

TEST_F(FrameProfilerReportTest, SixtyFramesASecondReportAfterTwoSecondsWithAverages) {
  FrameProfilerReport report = MakeReport();
  config_.stageName = "normal";
  config_.fpsLimit = 60.0;
  SetStage(0, "scene", 0.0);
  SetStage(1, "hud", 0.0);
  const int64_t start = 1000 * kMs;
  // The division gives 16666666 ns, and 120 of those end 80 ns short of two seconds. With the
  // added 1 they make 2000000040 ns, while 119 frames are still well below, so the report falls
  // exactly on the last frame.
  const int64_t step = 2000 * kMs / 120 + 1;  // 120 frames reach two seconds
  for (int i = 0; i < 120; ++i) {
    config_.At(qx::client::kUpdateMs) += 2.0;
    stages_[0].totalMs += 1.5;
    // Checked before each frame runs, so this fails if any of the first 119 frames already
    // reported.
    ASSERT_TRUE(lines_.empty()) << "frame " << i;
    RunFrame(report, start + i * step, start + (i + 1) * step);
  }
  ASSERT_EQ(lines_.size(), 2u);
  // rfind with position 0 matches only at the start of the line. The values are averages per
  // frame: 120 frames of 2.0 ms update time give updateMs=2.00, not 240.
  EXPECT_EQ(lines_[0].rfind("[FrameProfiler] mode=normal fps=60.0 fpsLimit=60.0 frames=120 frameMs=16.67 pollMs=0.00 "
                            "updateMs=2.00 commandBuildMs=0.00",
                            0),
            0u)
      << lines_[0];
  EXPECT_NE(lines_[0].find(" sleepMs=0.00 logMs=0.000"), std::string::npos) << lines_[0];
  EXPECT_EQ(lines_[1], "[Sections] frames=120 scene=1.500 hud=0.000");
  EXPECT_EQ(config_.frames, 0u);
  EXPECT_EQ(config_.At(qx::client::kUpdateMs), 0.0);
  EXPECT_EQ(stages_[0].totalMs, 0.0);
  // The next interval starts at the end of the frame that reported, so no time is lost between two
  // reports.
  EXPECT_EQ(config_.intervalStart, start + 120 * step);
}

TEST_F(FrameProfilerReportTest, PendingLogTimeIsAddedToLogMs) {
  FrameProfilerReport report = MakeReport();
  // A single frame of exactly 2000 ms is enough for a report, so the average over one frame shows
  // the full 3 ms.
  config_.pendingLogMs = 3.0;
  RunFrame(report, 1000 * kMs, 3000 * kMs);
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_[0].find("frames=1 frameMs=2000.00"), std::string::npos) << lines_[0];
  EXPECT_NE(lines_[0].find(" logMs=3.000"), std::string::npos) << lines_[0];
  EXPECT_EQ(config_.pendingLogMs, 0.0);
}

TEST_F(FrameProfilerReportTest, FirstFrameWritesNoSpike) {
  FrameProfilerReport report = MakeReport();
  // There is no earlier call to measure from, so even a large time value is no loop length; the
  // call only sets the starting point.
  report.ReportFrameSpike(5000 * kMs);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(FrameProfilerReportTest, SlowLoopNamesThePhasesThatGrew) {
  FrameProfilerReport report = MakeReport();
  report.ReportFrameSpike(1000 * kMs);
  config_.At(qx::client::kUpdateMs) += 80.0;
  config_.At(qx::client::kFrameMs) += 100.0;
  config_.At(qx::client::kUiMs) += 0.9;  // under 1 ms: not listed
  report.ReportFrameSpike(1120 * kMs);
  ASSERT_EQ(lines_.size(), 1u);
  // The loop took 1120 - 1000 = 120 ms, of which the frame covers 100, so foraMs is the remaining
  // 20 ms spent outside it. updateMs is part of the frame and is not subtracted again.
  EXPECT_EQ(lines_[0], "[Spike] loopMs=120.0 foraMs=20.0 updateMs=80.0 frameMs=100.0");
}

TEST_F(FrameProfilerReportTest, LoopsUnderTheThresholdAndAZeroThresholdWriteNothing) {
  FrameProfilerReport report = MakeReport();
  report.ReportFrameSpike(1000 * kMs);
  report.ReportFrameSpike(1049 * kMs);
  EXPECT_TRUE(lines_.empty()) << "49 ms is under the default 50";
  report.ReportFrameSpike(1099 * kMs);
  EXPECT_EQ(lines_.size(), 1u) << "50 ms reaches it";

  lines_.clear();
  // The second report has no starting point yet, so it needs a first call too. Its 4000 ms loop
  // then stays silent, which shows that a zero threshold switches the spike log off and is not a
  // limit that every loop reaches.
  FrameProfilerReport off = MakeReport(0);
  off.ReportFrameSpike(1000 * kMs);
  off.ReportFrameSpike(5000 * kMs);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(FrameProfilerReportTest, OnlyTheTwelveLargestStagesAreListedLargestFirst) {
  static const char* const kLabels[13] = {"s0", "s1", "s2", "s3", "s4", "s5", "s6",
                                          "s7", "s8", "s9", "s10", "s11", "s12"};
  FrameProfilerReport report = MakeReport();
  for (size_t i = 0; i < 13; ++i) SetStage(i, kLabels[i], 0.0);
  SetStage(13, "tiny", 0.0);
  // The stages are registered before this call, so it records their zero totals and the next one
  // sees only the growth.
  report.ReportFrameSpike(1000 * kMs);
  for (size_t i = 0; i < 13; ++i) stages_[i].totalMs += 1.0 + static_cast<double>(i);
  stages_[13].totalMs += 0.4;  // under 0.5 ms
  report.ReportFrameSpike(1200 * kMs);
  ASSERT_EQ(lines_.size(), 1u);
  // Growth runs from 1.0 ms for s0 to 13.0 ms for s12. s0 is above the 0.5 ms limit but comes
  // thirteenth, so the count alone drops it. No frame time was added, so foraMs equals the whole
  // loop.
  EXPECT_EQ(lines_[0],
            "[Spike] loopMs=200.0 foraMs=200.0 s12=13.0 s11=12.0 s10=11.0 s9=10.0 s8=9.0 s7=8.0 s6=7.0 s5=6.0 "
            "s4=5.0 s3=4.0 s2=3.0 s1=2.0");
}

TEST_F(FrameProfilerReportTest, AReportInsideTheLoopKeepsTheGrowthSinceTheFrameStart) {
  FrameProfilerReport report = MakeReport();
  SetStage(0, "scene", 0.0);
  report.ReportFrameSpike(1000 * kMs);
  stages_[0].totalMs += 30.0;
  config_.At(qx::client::kUpdateMs) += 30.0;
  // The report clears totals and accumulators in the middle of the loop; the
  // next spike still sees all growth since the frame start.
  RunFrame(report, 1000 * kMs, 3100 * kMs);
  ASSERT_EQ(lines_.size(), 2u);
  lines_.clear();
  stages_[0].totalMs += 2.0;
  config_.At(qx::client::kUpdateMs) += 5.0;
  report.ReportFrameSpike(3200 * kMs);
  ASSERT_EQ(lines_.size(), 1u);
  // Growth before and after the report is summed: 30 + 5 = 35 ms of update and 30 + 2 = 32 ms of
  // scene. The loop runs from 1000 to 3200 ms and the frame took 2100 of it, which leaves 100
  // outside.
  EXPECT_EQ(lines_[0], "[Spike] loopMs=2200.0 foraMs=100.0 updateMs=35.0 frameMs=2100.0 scene=32.0");
}

}  // namespace
