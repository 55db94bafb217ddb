// The effect code's profiler counts reach the per-type effect report: with
// "FxProf" on and the frame profiler on, creations show under kind=effect
// and the update's timed runs under kind=mv_effect; with the profiler off
// nothing is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/FrameProfiler.h"
#include "graphics/GpuBenchmark.h"
#include "scenes/FrameStatistics.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/FxProf.h"

namespace qx::scenes {
namespace effect_profiler_report_test {

constexpr int kType = 343;

class EffectProfilerReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::IniWriter ini;
    ini.Section("FPS").Key("FxProf", "1");
    folder_.WriteText("Data/Custom/config.ini", ini.Text());
    clientconfig::ClearConfigIntCache();
    world::effects::ReloadFxProfSwitch();
    world::effects::ClearEffects();
    // The recorder the scenes register, into a report of this test.
    world::effects::SetFxRecorder([this](world::effects::FxKind kind, int type, double ms, uint64_t calls,
                                         uint64_t newChar, uint64_t newOther) {
      report_.Record(static_cast<FxKind>(kind), type, ms, calls, newChar, newOther);
    });
  }
  void TearDown() override {
    world::effects::SetFxRecorder(nullptr);
    world::effects::ClearEffects();
    world::effects::ReloadFxProfSwitch();
    clientconfig::ClearConfigIntCache();
    unsetenv("QX_FRAME_PROFILER");
    client::ReloadFrameProfilerConfig();
  }
  static void Profiling(bool on) {
    setenv("QX_FRAME_PROFILER", on ? "1" : "0", 1);
    client::ReloadFrameProfilerConfig();
  }
  // One frame of the effect code, then the report five seconds on.
  std::vector<std::string> RunAndReport() {
    const float at[3] = {100.0f, 100.0f, 0.0f};
    world::effects::SetFxRenderContext(1);
    world::effects::SpawnEffect(kType, at, nullptr, nullptr, 0, nullptr);
    world::effects::SetFxRenderContext(0);
    world::effects::SpawnEffect(kType, at, nullptr, nullptr, 0, nullptr);
    world::effects::UpdateEffects();
    clock_.Advance(6000.0);
    report_.Frame();
    std::vector<std::string> lines;
    std::istringstream in(folder_.ReadText("FrameProfiler.log"));
    for (std::string line; std::getline(in, line);)
      if (line.rfind("[FxTypes]", 0) == 0) lines.push_back(line);
    return lines;
  }
  static std::string KindLine(const std::vector<std::string>& lines, const std::string& kind) {
    for (const std::string& line : lines)
      if (line.rfind("[FxTypes] kind=" + kind + " ", 0) == 0) return line;
    return {};
  }

  test::TempGameFolder folder_;
  test::FakeClockSource clock_;
  FxTypeReport report_{[] { return 1; }, [](const char* line) { client::graphics::WriteBenchLine(line); }};
};

TEST_F(EffectProfilerReportTest, CreationsAndUpdatesShowUnderTheirKinds) {
  Profiling(true);
  const std::vector<std::string> lines = RunAndReport();
  const std::string effect = KindLine(lines, "effect");
  ASSERT_FALSE(effect.empty());
  EXPECT_NE(effect.find(" newChar=1.0 newOther=1.0 "), std::string::npos) << effect;
  EXPECT_NE(effect.find("top=343:"), std::string::npos) << effect;
  const std::string moves = KindLine(lines, "mv_effect");
  ASSERT_FALSE(moves.empty());
  EXPECT_NE(moves.find("top=343:2.0/"), std::string::npos) << "two timed runs: " << moves;
}

TEST_F(EffectProfilerReportTest, WithTheProfilerOffNothingIsCounted) {
  Profiling(false);
  const std::vector<std::string> lines = RunAndReport();
  // The profiler on writes the kind lines (the test above): off, there is no line to write.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace effect_profiler_report_test
}  // namespace qx::scenes
