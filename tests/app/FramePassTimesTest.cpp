// The world frame's pass times: frames of known pass times on an injected
// clock, and the line written once 10 seconds have passed.
#include "app/FramePassTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qx::client::FramePassTimes;

class FramePassTimesTest : public ::testing::Test {
 protected:
  // A frame of 20 ms: 4 ms of ground, 2 of objects, 8 of characters, 1 of
  // interface and 0.5 of the rest, ending at nowMs.
  void Frame(double nowMs) {
    times_.Add(qx::client::kPassGround, 4.0);
    times_.Add(qx::client::kPassObjects, 2.0);
    times_.Add(qx::client::kPassCharacters, 8.0);
    times_.Add(qx::client::kPassInterface, 1.0);
    times_.Add(qx::client::kPassOther, 0.5);
    times_.EndFrame(nowMs);
  }
  std::vector<std::string> lines_;
  FramePassTimes times_{[this](const char* line) { lines_.emplace_back(line); }};
};

TEST_F(FramePassTimesTest, WritesTheAveragesPerFrameOnceTenSecondsHavePassed) {
  // The first frame starts the interval; 500 frames of 20 ms follow.
  Frame(1000.0);
  for (int i = 1; i < 500; ++i) Frame(1000.0 + 20.0 * i);
  EXPECT_TRUE(lines_.empty()) << "9.98 s is not yet an interval";
  Frame(11000.0);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0],
            "[FramePasses] seconds=10.0 frames=500 fps=50.0 groundMs=4.00 objectsMs=2.00 charactersMs=8.00 "
            "interfaceMs=1.00 otherMs=0.50");
  // The next interval starts empty.
  EXPECT_EQ(times_.Frames(), 0u);
  EXPECT_EQ(times_.TotalMs(qx::client::kPassCharacters), 0.0);
  for (int i = 1; i <= 500; ++i) Frame(11000.0 + 20.0 * i);
  EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(FramePassTimesTest, AResetStartsTheIntervalAtTheNextFrame) {
  Frame(0.0);
  Frame(9000.0);
  times_.Reset();
  // Leaving and entering again: the next frame starts a new interval, so
  // 10 s after the first frame nothing is written yet.
  Frame(9500.0);
  Frame(10000.0);
  EXPECT_TRUE(lines_.empty());
  Frame(19500.0);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("frames=2 fps=0.2"), std::string::npos) << lines_[0];
}

TEST_F(FramePassTimesTest, AFrameOutsideTheGroupsIsIgnored) {
  times_.Add(static_cast<qx::client::FramePass>(qx::client::kFramePassCount), 5.0);
  times_.Add(static_cast<qx::client::FramePass>(-1), 5.0);
  for (int pass = 0; pass < qx::client::kFramePassCount; ++pass)
    EXPECT_EQ(times_.TotalMs(static_cast<qx::client::FramePass>(pass)), 0.0);
}

}  // namespace
