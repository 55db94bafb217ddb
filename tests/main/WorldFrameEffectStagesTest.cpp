// The world frame's effect buckets in the frame report: with the frame
// profiler on, one frame of the sample world drawn through the client's own
// passes leaves a timing for every bucket of the effects pass, and the
// report's "[Sections]" line names each of them; with the profiler off the
// frame times nothing.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameProfiler.h"
#include "main/FrameProfilerReport.h"
#include "tests/main/WorldFrameRig.h"
#include "tests/support/ScopedEnvironment.h"

namespace qx::test {
namespace world_frame_effect_stages_test {

constexpr const char* kBuckets[] = {"fx_joints",   "fx_sprites",   "fx_effects", "fx_blurs",  "fx_misc",
                                    "fx_leaves",   "fx_particles", "fx_points",  "fx_after",  "fx_env325"};

// The entries of the stage table that hold one of the buckets' names.
std::vector<std::string> BucketsInTable() {
  std::vector<std::string> found;
  for (const client::FrameStageEntry& entry : client::GetFrameStageTable())
    for (const char* bucket : kBuckets)
      if (entry.label != nullptr && std::string(entry.label) == bucket) found.emplace_back(bucket);
  return found;
}

class WorldFrameEffectStagesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    client::ClearFrameStageTable();
    environment_.reset();
    client::ReloadFrameProfilerConfig();
  }
  void Profiling(bool on) {
    environment_.emplace();
    environment_->Set("QX_FRAME_PROFILER", on ? "1" : "0");
    client::ReloadFrameProfilerConfig();
    client::ClearFrameStageTable();
  }

  std::optional<ScopedEnvironment> environment_;
};

TEST_F(WorldFrameEffectStagesTest, TheReportNamesEveryEffectBucketAfterAFrame) {
  WorldFrameRig rig(4, 320, 256);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  rig.Settle(2);
  Profiling(true);
  double ignored[client::kFramePassCount] = {};
  rig.Frame(ignored);
  EXPECT_EQ(BucketsInTable().size(), std::size(kBuckets)) << "every bucket is timed once in the table";

  // A report two seconds after the interval began carries them in its sections line.
  client::FrameProfilerConfig config;
  config.enabled = true;
  config.frameOpen = true;
  config.frameStart = config.intervalStart = 1;
  std::vector<std::string> lines;
  client::FrameProfilerReport report(config, client::GetFrameStageTable(),
                                     [&lines](const char* line) { lines.emplace_back(line); }, [] { return 50; });
  report.FrameProfiler(3'000'000'000LL);
  std::string sections;
  for (const std::string& line : lines)
    if (line.rfind("[Sections]", 0) == 0) sections = line;
  ASSERT_FALSE(sections.empty()) << "no sections line";
  for (const char* bucket : kBuckets)
    EXPECT_NE(sections.find(std::string(" ") + bucket + "="), std::string::npos) << bucket << " in " << sections;
}

TEST_F(WorldFrameEffectStagesTest, WithTheProfilerOffTheFrameTimesNoBucket) {
  WorldFrameRig rig(4, 320, 256);
  if (rig.Why() == "no OpenGL display") GTEST_FAIL() << "no OpenGL display available";
  ASSERT_TRUE(rig.Ready()) << rig.Why();
  Profiling(false);
  double ignored[client::kFramePassCount] = {};
  rig.Frame(ignored);
  EXPECT_TRUE(BucketsInTable().empty());
}

}  // namespace world_frame_effect_stages_test
}  // namespace qx::test
