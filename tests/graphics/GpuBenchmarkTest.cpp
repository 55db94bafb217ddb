// The benchmark's draw counting through the GL door, its report lines and
// its line writer.
#include "graphics/GpuBenchmark.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/ProfilerSections.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"

namespace {

using qx::client::graphics::BenchReport;
using qx::client::graphics::BenchStats;
using qx::client::graphics::ComputeBenchReport;
using qx::client::graphics::FormatBenchReportLines;
using qx::client::graphics::ResetBenchFrameCounters;

// One draw call and the counter values it has to produce, starting from zeroed counters.
struct DrawCase {
  const char* name;
  GLenum mode;
  GLsizei count;
  GLsizei instances;  // 0: a non-instanced draw
  // Totals over all instances: 36 vertices times 10 instances give 360, and 12 triangles times 10
  // give 120.
  uint64_t vertices;
  uint64_t triangles;
  // 1 when the draw counts as small. The rows put the limit between six and seven vertices.
  uint32_t smallDraws;
};

class DrawCountingTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawCountingTest, CountsDrawVerticesAndTriangles) {
  QX_REQUIRE_GL(ctx);
  const DrawCase& c = GetParam();
  GLuint vao = 0;
  // A new vertex array has no attributes enabled, so the draw reads no buffer memory and needs no
  // data set up.
  glGenVertexArrays(1, &vao);
  qx::gl::BindVertexArray(vao);
  // The counters are shared, so they are zeroed right before the draw; what is read afterwards
  // belongs to that one call.
  ResetBenchFrameCounters();
  if (c.instances == 0) {
    qx::gl::DrawArrays(c.mode, 0, c.count);
  } else {
    qx::gl::DrawArraysInstanced(c.mode, 0, c.count, c.instances);
  }
  const qx::gl::DrawCounters counters = qx::gl::Counters();
  EXPECT_EQ(counters.drawCalls, 1u);
  EXPECT_EQ(counters.vertices, c.vertices);
  EXPECT_EQ(counters.triangles, c.triangles);
  EXPECT_EQ(counters.smallDraws, c.smallDraws);
  EXPECT_EQ(counters.instancedDraws, c.instances == 0 ? 0u : 1u);
  // The instances counter is compared only for instanced draws; a plain draw is checked through
  // instancedDraws being 0.
  if (c.instances != 0) {
    EXPECT_EQ(counters.instances, static_cast<uint64_t>(c.instances));
  }
  glDeleteVertexArrays(1, &vao);
}

// Lists give one triangle per three whole vertices, so 7 gives 2 and the leftover vertex is
// dropped. Strips and fans give the count less two: 5 gives 3, 10 gives 8, and 2 gives none.
INSTANTIATE_TEST_SUITE_P(
    Modes, DrawCountingTest,
    ::testing::Values(DrawCase{"InstancedCubeCounts360VerticesAnd120Triangles", GL_TRIANGLES, 36, 10, 360, 120, 0},
                      DrawCase{"SixVertexDrawIsSmall", GL_TRIANGLES, 6, 0, 6, 2, 1},
                      DrawCase{"SevenVertexDrawIsNotSmall", GL_TRIANGLES, 7, 0, 7, 2, 0},
                      DrawCase{"PointsCountNoTriangles", GL_POINTS, 9, 0, 9, 0, 0},
                      DrawCase{"LinesCountNoTriangles", GL_LINES, 8, 0, 8, 0, 0},
                      DrawCase{"StripOfTwoVerticesCountsNone", GL_TRIANGLE_STRIP, 2, 0, 2, 0, 1},
                      DrawCase{"StripOfFiveVerticesCountsThree", GL_TRIANGLE_STRIP, 5, 0, 5, 3, 1},
                      DrawCase{"FanOfTenVerticesCountsEight", GL_TRIANGLE_FAN, 10, 0, 10, 8, 0}),
    [](const ::testing::TestParamInfo<DrawCase>& param) { return std::string(param.param.name); });

TEST(TrianglesPerInstanceTest, QuadsOfEightVerticesAreFourTriangles) {
  // GL_QUADS is gone from core contexts, so only the arithmetic is checked.
  EXPECT_EQ(qx::gl::TrianglesPerInstance(GL_QUADS, 8), 4u);
  EXPECT_EQ(qx::gl::TrianglesPerInstance(GL_QUAD_STRIP, 8), 0u);
  EXPECT_EQ(qx::gl::TrianglesPerInstance(GL_POLYGON, 8), 0u);
}

TEST(BenchCountersTest, DrawCallsAreTimedOnlyWhileTheTimingIsOn) {
  QX_REQUIRE_GL(ctx);
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  qx::gl::BindVertexArray(vao);
  ResetBenchFrameCounters();
  // The first draw runs with timing explicitly off, so a setting left by an earlier test cannot
  // add time to it.
  qx::gl::SetDrawTiming(false);
  qx::gl::DrawArrays(GL_TRIANGLES, 0, 3);
  EXPECT_EQ(qx::gl::Counters().drawNanoseconds, 0u);
  qx::gl::SetDrawTiming(true);
  for (int i = 0; i < 4; ++i) qx::gl::DrawArraysInstanced(GL_TRIANGLES, 0, 3, 2);
  qx::gl::SetDrawTiming(false);
  const uint64_t timed = qx::gl::Counters().drawNanoseconds;
  EXPECT_GT(timed, 0u);
  // No indices are drawn, so the null pointer needs no index buffer behind it. The call still
  // counts as a draw, but with timing off it must not change the time total.
  qx::gl::DrawElementsInstanced(GL_TRIANGLES, 0, GL_UNSIGNED_SHORT, nullptr, 1);
  EXPECT_EQ(qx::gl::Counters().drawNanoseconds, timed);
  // One untimed draw, four timed and one with no indices: calls are counted whether or not timing
  // is on.
  EXPECT_EQ(qx::gl::Counters().drawCalls, 6u);
  glDeleteVertexArrays(1, &vao);
}

TEST(BenchCountersTest, BindsAndUploadsAreCounted) {
  QX_REQUIRE_GL(ctx);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  // Zeroed after the objects are created, so only the six calls below can show up in the counts.
  ResetBenchFrameCounters();
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  qx::gl::BufferData(GL_ARRAY_BUFFER, 256, nullptr, GL_DYNAMIC_DRAW);
  const char bytes[64] = {};
  qx::gl::BufferSubData(GL_ARRAY_BUFFER, 0, sizeof bytes, bytes);
  qx::gl::BufferData(GL_ARRAY_BUFFER, sizeof bytes, bytes, GL_STATIC_DRAW);
  qx::gl::BindTexture(GL_TEXTURE_2D, texture);
  // Program 0 unbinds, yet it counts as one program bind like any other.
  qx::gl::UseProgram(0);
  const qx::gl::DrawCounters c = qx::gl::Counters();
  EXPECT_EQ(c.bufBinds, 1u);
  EXPECT_EQ(c.bufData, 2u) << "a null-data allocation is a call with no uploaded bytes";
  // The 64-byte BufferSubData and the 64-byte BufferData add up to 128; the 256 bytes allocated
  // without data are left out.
  EXPECT_EQ(c.uploadedBytes, 128u);
  EXPECT_EQ(c.texBinds, 1u);
  EXPECT_EQ(c.progBinds, 1u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDeleteTextures(1, &texture);
  glDeleteBuffers(1, &buffer);
}

TEST(BenchCountersTest, DrawsCountForTheCurrentSectionsCategory) {
  using namespace qx::client;
  ResetBenchFrameCounters();
  {
    // Each scope ends at its closing brace, so the draw counted inside is the only one charged to
    // that section. CountDraw only does the bookkeeping, which is why this test opens no GL
    // context.
    ProfileScope terrain(kSectionTerrain);
    qx::gl::CountDraw(GL_TRIANGLES, 3, 1, false);
  }
  {
    ProfileScope cursor(kSectionUiCursor);
    qx::gl::CountDraw(GL_TRIANGLES, 3, 1, false);
  }
  {
    ProfileScope select(kSectionSelect);
    qx::gl::CountDraw(GL_TRIANGLES, 3, 1, false);
  }
  qx::gl::CountDraw(GL_TRIANGLES, 3, 1, false);
  const auto& d = qx::gl::Counters().categoryDraws;
  EXPECT_EQ(d[qx::gl::kDrawTerrain], 1u);
  EXPECT_EQ(d[qx::gl::kDrawUi], 1u) << "every interface section is ui";
  // The two are the draw under kSectionSelect and the one made after all scopes have closed.
  EXPECT_EQ(d[qx::gl::kDrawOther], 2u) << "sections without a category and no section are other";
  // Leaves the shared counters at zero for the tests that follow.
  ResetBenchFrameCounters();
}

// Totals become averages per frame: 1000 ms over 60 frames is 16.67, 600 draws are 10, and 60
// times 1048576 uploaded bytes are 1.00 MB. GPU time is divided by its own samples, 120 ms over 60
// giving 2.00.
TEST(BenchReportTest, WithoutGpuTimesOnlyTheMainLineIsWritten) {
  BenchStats stats;
  stats.frames = 60;
  stats.totalMs = 1000.0;
  stats.worstMs = 40.0;
  stats.gpuMsTotal = 120.0;
  stats.gpuSamples = 60;
  stats.counters.drawCalls = 600;
  stats.counters.uploadedBytes = 60u * 1048576u;
  BenchReport report = ComputeBenchReport(stats, 1.0);
  // Set on the finished report, since this figure does not come from the frame totals; the line
  // has to print it as given.
  report.gpuUse = 38;
  const auto lines = FormatBenchReportLines(report);
  ASSERT_EQ(lines.size(), 1u) << lines.back();
  // rfind with position 0 succeeds only at the start of the string, so this is a prefix test and
  // the rest of the line may vary.
  EXPECT_EQ(lines[0].rfind("[Bench] fps=60.0 frameMs=16.67 worstMs=40.00 gpuMs=2.00 gpuUse=38 gpuUseOwn=0 draws=10 ", 0),
            0u)
      << lines[0];
  EXPECT_NE(lines[0].find(" gpuPrims=-1 gpuVerts=-1 "), std::string::npos) << "no statistics queries";
  EXPECT_NE(lines[0].find(" upMB=1.00 vramMB=0/0 "), std::string::npos);
  EXPECT_TRUE(report.ready);
}

// Each group is averaged over its own sample count, not over all frames: shadow is 50 ms over 25
// samples, or 2.00, and those 25 of 50 frames are the 50%. Effects are 5 ms over 10, surroundings
// 1 ms over 5. A value with no samples prints as -1, as lightsUsed, particleMs and heatMs do.
TEST(BenchReportTest, OptionalLinesFollowInOrderWhenTheyHaveValues) {
  BenchStats stats;
  stats.frames = 50;
  stats.totalMs = 1000.0;
  stats.timedFrames = 50;
  stats.worldMsTotal = 100.0;
  stats.postMsTotal = 50.0;
  stats.uiMsTotal = 25.0;
  stats.shadowSamples = 25;
  stats.shadowMsTotal = 50.0;
  stats.fxSamples = 10;
  stats.fxMsTotal = 5.0;
  stats.envSamples = 5;
  stats.envMsTotal = 1.0;
  stats.firstTicks = 100;
  stats.lastTicks = 125;
  stats.tickFactorTotal = 25.0;
  const auto lines = FormatBenchReportLines(ComputeBenchReport(stats, 1.0));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "[BenchGpu] worldMs=2.00 postMs=1.00 uiMs=0.50");
  EXPECT_EQ(lines[2].rfind("[BenchLuz] shadowMs=2.00 shadowFrames=50% lightsUsed=-1.0", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "[BenchAmb] envMs=0.200 particleMs=-1.000");
  EXPECT_EQ(lines[4].rfind("[BenchFx] fxMs=0.500 heatMs=-1.000", 0), 0u) << lines[4];
  // The count rises from 100 to 125 in one second, giving 25 Hz, and a factor total of 25 over 50
  // frames gives 0.5.
  EXPECT_EQ(lines[5], "[BenchAnim] tickHz=25.00 fpsHeld=0.0 factor=0.5000 expected=0.5000");
}

// With zero frames and zero seconds there is nothing to divide by: fps falls back to 0 and missing
// measurements to -1, and only the main line is written.
TEST(BenchReportTest, NoFramesAndNoTicksGiveNeutralValues) {
  const BenchReport report = ComputeBenchReport(BenchStats{}, 0.0);
  EXPECT_EQ(report.fps, 0.0);
  EXPECT_EQ(report.tickHz, -1.0) << "no first tick count";
  EXPECT_EQ(report.gpuMs, -1.0);
  EXPECT_EQ(FormatBenchReportLines(report).size(), 1u);
}

TEST(WriteBenchLineTest, AppendsEachLineToTheProfilerLog) {
  // Has to exist before the first write, because the log is expected inside this folder.
  qx::test::TempGameFolder folder;
  qx::client::graphics::WriteBenchLine("[Bench] one");
  qx::client::graphics::WriteBenchLine("[Bench] two");
  // The writer adds the line break itself, and the second call appends rather than replacing the
  // first line.
  EXPECT_EQ(folder.ReadText("FrameProfiler.log"), "[Bench] one\n[Bench] two\n");
}

TEST(BenchHotKeyTest, OnlyAFreshCtrlF12PressToggles) {
  using qx::client::graphics::IsBenchmarkEnabled;
  using qx::client::graphics::OnBenchmarkHotKey;
  // The two accepted presses below cancel out, so the test leaves the benchmark switched as it
  // found it.
  const bool before = IsBenchmarkEnabled();
  EXPECT_FALSE(OnBenchmarkHotKey(0x7B, false, false)) << "F12 without Ctrl";
  EXPECT_FALSE(OnBenchmarkHotKey(0x7A, true, false)) << "Ctrl+F11";
  // The return value says whether the press was taken. It needs F12, Ctrl held and no auto-repeat,
  // and each refused call here fails exactly one of these.
  EXPECT_TRUE(OnBenchmarkHotKey(0x7B, true, false));
  EXPECT_FALSE(OnBenchmarkHotKey(0x7B, true, true)) << "auto-repeat while held";
  EXPECT_NE(IsBenchmarkEnabled(), before);
  EXPECT_TRUE(OnBenchmarkHotKey(0x7B, true, false)) << "pressing again toggles back";
  EXPECT_EQ(IsBenchmarkEnabled(), before);
}

TEST(BenchFrameHookTest, EnabledBenchmarkTimesFramesWithQueriesAndReports) {
  QX_REQUIRE_GL(ctx);
  qx::test::TempGameFolder folder;
  using namespace qx::client::graphics;
  // The toggle only flips the state, so calling it on an enabled benchmark would switch it off.
  if (!IsBenchmarkEnabled()) ToggleBenchmark();
  // Frames keep presenting until one report window is done; the GL queries run
  // against the real context on the way.
  for (int frame = 0; frame < 2000 && folder.ReadText("FrameProfiler.log").find("[Bench] fps=") == std::string::npos;
       ++frame) {
    MarkGpuTimestamp(1);
    MarkGpuTimestamp(2);
    // One draw is counted before each hook call, which is where the draws=1 average in the report
    // comes from.
    qx::gl::CountDraw(GL_TRIANGLES, 3, 1, false);
    BenchFrameHook();
    // Lets real time pass between frames, as a report needs a span of time: 2000 rounds of at
    // least 2 ms allow about four seconds or more before the loop gives up.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const std::string log = folder.ReadText("FrameProfiler.log");
  EXPECT_NE(log.find("[Bench] instalado gl="), std::string::npos) << log;
  EXPECT_NE(log.find("iatDraw=0 queries="), std::string::npos) << log;
  EXPECT_NE(log.find("[Bench] fps="), std::string::npos) << log;
  EXPECT_NE(log.find(" draws=1 "), std::string::npos) << "one counted draw per frame\n" << log;
  // The timestamp queries issued during the loop must not have left a GL error behind.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ToggleBenchmark();
  // One more hook call follows the toggle before the report is checked, so the switch-off has
  // passed through a frame.
  BenchFrameHook();
  EXPECT_FALSE(GetBenchReport().ready) << "the toggle clears the published report";
}

}  // namespace
