// The world frame's pass times, fed by the frame profiler's report: frames of
// known section times on injected clocks, the line written once 10 seconds of
// world frames have passed, across the report's own two-second clears.
#include "app/FramePassTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/FrameProfilerReport.h"
#include "app/ProfilerSections.h"

namespace frame_pass_times_test {

using qx::client::FrameProfilerConfig;
using qx::client::FrameProfilerReport;
using qx::client::FramePassTimes;

constexpr int64_t kMs = 1000000;

class FramePassTimesTest : public ::testing::Test {
 protected:
  // A frame of 20 ms from startMs: 4 ms in the terrain section, 2 in objects,
  // 8 in chars, 1 in ui and 0.5 elsewhere, closed by the report at its end;
  // the rest of the 20 ms passes between frames.
  void Frame(double startMs, bool world = true) {
    const auto start = static_cast<int64_t>(startMs * kMs);
    config_.frameStart = start;
    if (config_.intervalStart == 0) config_.intervalStart = start;
    config_.frameOpen = true;
    config_.At(qx::client::kTerrainMs) += 4.0;
    config_.At(qx::client::kObjectsMs) += 2.0;
    config_.At(qx::client::kCharsMs) += 8.0;
    config_.At(qx::client::kUiMs) += 1.0;
    if (world) times_.MarkWorldFrame();
    report_.FrameProfiler(start + static_cast<int64_t>(15.5 * kMs));
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> passes;
    for (const std::string& line : lines_)
      if (line.rfind("[FramePasses]", 0) == 0) passes.push_back(line);
    return passes;
  }

  FrameProfilerConfig config_;
  std::array<qx::client::FrameStageEntry, qx::client::kFrameStageTableSize> stages_{};
  std::vector<std::string> lines_;
  FramePassTimes times_{[this](const char* line) { lines_.emplace_back(line); }};
  FrameProfilerReport report_{config_, stages_, [this](const char* line) { lines_.emplace_back(line); },
                              [] { return 0; }, &times_};
};

TEST_F(FramePassTimesTest, WritesTheSectionAveragesPerFrameOnceTenSecondsHavePassed) {
  // The first frame starts the interval; 500 frames of 20 ms follow, and the
  // profiler's two-second report empties its record four times meanwhile.
  Frame(1000.0);
  for (int i = 1; i < 500; ++i) Frame(1000.0 + 20.0 * i);
  EXPECT_TRUE(Lines().empty()) << "9.98 s is not yet an interval";
  EXPECT_GT(lines_.size(), 3u) << "the profiler's own report went on";
  Frame(11000.0);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0],
            "[FramePasses] seconds=10.0 frames=500 fps=50.0 groundMs=4.00 objectsMs=2.00 charactersMs=8.00 "
            "interfaceMs=1.00 otherMs=0.50");
  // The next interval starts empty.
  EXPECT_EQ(times_.Frames(), 0u);
  EXPECT_EQ(times_.TotalMs(qx::client::kPassCharacters), 0.0);
  for (int i = 1; i <= 500; ++i) Frame(11000.0 + 20.0 * i);
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1], Lines()[0]);
}

TEST_F(FramePassTimesTest, OnlyWorldFramesCountAndAResetStartsTheIntervalAnew) {
  // Frames outside the world neither start the interval nor add to it.
  for (int i = 0; i < 600; ++i) Frame(20.0 * i, false);
  EXPECT_EQ(times_.Frames(), 0u);
  Frame(12000.0);
  Frame(21000.0);
  times_.Reset();
  // Leaving and entering again: 10 s after the first world frame nothing is
  // written yet, the interval started at the first frame after the reset.
  Frame(21500.0);
  Frame(22000.0);
  Frame(30000.0, false);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(times_.Frames(), 1u);
  Frame(31500.0);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_NE(Lines()[0].find("seconds=10.0 frames=2 fps=0.2 groundMs=4.00"), std::string::npos) << Lines()[0];
}

TEST_F(FramePassTimesTest, NothingIsWrittenWhileTheProfilerIsOff) {
  config_.enabled = false;
  for (int i = 0; i <= 600; ++i) Frame(20.0 * i);
  EXPECT_TRUE(lines_.empty());
}

}  // namespace frame_pass_times_test
