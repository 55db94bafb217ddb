/*
 * Exercises the per-collector render counters by driving them under a fake clock and reading their
 * reports back as text from a temporary client log. A MetricsFixture comes first in each test,
 * because the switch, the counters and the open log are process-wide. The test then records
 * flushes and batches directly, or lets a RecordingCompatLayer do so by flushing, moves the clock
 * to a chosen point of the five-second window and looks at the log or at the record from
 * FindCollectorMetrics.
 */
#include "graphics/RenderCommandMetrics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ClientLogFile.h"
#include "tests/graphics/RecordingCompatLayer.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

constexpr const char* kSwitch = "QX_RENDER_COMMAND_METRICS";

// A fresh metrics state under a fake clock, with the switch as given (unset
// for nullopt) and the client log in a temporary folder.
class MetricsFixture {
 public:
  // The environment has to be settled before the reset and the first query, because the switch is
  // read once there; changing it later in a test would not show.
  explicit MetricsFixture(std::optional<const char*> value) {
    if (value) {
      setenv(kSwitch, *value, 1);
    } else {
      unsetenv(kSwitch);
    }
    ResetRenderCommandMetricsForTest();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The first call reads the switch and starts the window at the fake time.
    IsRenderCommandMetricsEnabled();
  }
  // The body runs before the members are destroyed, so the log is closed while its folder object
  // still exists, and the final reset makes the next user read the switch again.
  ~MetricsFixture() {
    ClientLogClose();
    unsetenv(kSwitch);
    ResetRenderCommandMetricsForTest();
  }
  // Reads the log while it is still open and returns its whole text, so a later call also sees
  // what earlier reports wrote.
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  test::FakeClockSource& Clock() { return clock_; }

 private:
  test::FakeClockSource clock_;
  test::TempGameFolder folder_;
};

struct MetricsSwitchCase {
  const char* name;
  std::optional<const char*> value;
  bool enabled;
};
// GoogleTest finds this by argument lookup and prints the case name in failures; without it the
// struct would appear as raw bytes.
void PrintTo(const MetricsSwitchCase& c, std::ostream* os) { *os << c.name; }

// Switching off takes an exact spelling: "off" and "OFF" count, while "Off" and "off " leave the
// metrics on.
const MetricsSwitchCase kMetricsSwitchCases[] = {
    {"UnsetIsOff", std::nullopt, false},
    {"ZeroIsOff", "0", false},
    {"LowerFalseIsOff", "false", false},
    {"UpperFalseIsOff", "FALSE", false},
    {"LowerOffIsOff", "off", false},
    {"UpperOffIsOff", "OFF", false},
    {"OneIsOn", "1", true},
    {"EmptyValueIsOn", "", true},
    {"MixedCaseFalseIsOn", "False", true},
    {"MixedCaseOffIsOn", "Off", true},
    {"OffWithTrailingSpaceIsOn", "off ", true},
};

class MetricsSwitchTest : public ::testing::TestWithParam<MetricsSwitchCase> {};

TEST_P(MetricsSwitchTest, SwitchDecidesWhetherAnythingIsCountedOrLogged) {
  const MetricsSwitchCase& c = GetParam();
  MetricsFixture fixture(c.value);
  EXPECT_EQ(IsRenderCommandMetricsEnabled(), c.enabled);
  RecordMetricsFlush("Switch", true, 1, 3);
  RecordMetricsBatch("Switch", 3, true);
  EXPECT_EQ(FindCollectorMetrics("Switch").flushes, c.enabled ? 1u : 0u);
  EXPECT_EQ(FindCollectorMetrics("Switch").batches, c.enabled ? 1u : 0u);
  // Six seconds is past the reporting window, so a missing log line can only come from the switch.
  fixture.Clock().Advance(6000.0);
  ReportRenderCommandMetrics();
  EXPECT_EQ(fixture.Log().find("[RenderCommandMetrics]") != std::string::npos, c.enabled) << fixture.Log();
}

INSTANTIATE_TEST_SUITE_P(Switches, MetricsSwitchTest, ::testing::ValuesIn(kMetricsSwitchCases), test::CaseName());

TEST(RenderCommandMetricsTest, ReportWaitsFiveSecondsThenLogsAndRestartsTheCounters) {
  MetricsFixture fixture("1");
  RecordMetricsFlush("Particles", true, 2, 9);
  RecordMetricsBatch("Particles", 6, true);
  RecordMetricsBatch("Particles", 3, false);
  RecordMetricsFlush("Particles", false, 1, 3);
  fixture.Clock().Advance(4900.0);
  ReportRenderCommandMetrics();
  EXPECT_EQ(fixture.Log().find("[RenderCommandMetrics]"), std::string::npos) << "4.9 seconds is too early";

  fixture.Clock().Advance(150.0);
  ReportRenderCommandMetrics();
  // The averages draw on two separate tallies. The flush calls give (2 + 1) / 2 = 1.50 batches and
  // (9 + 3) / 2 = 6.00 vertices per flush; the batch calls give batches=2, vertices=9 and 9 / 2 =
  // 4.50. The seconds are the time really elapsed, 4900 + 150 ms.
  EXPECT_EQ(fixture.Log(),
            "[RenderCommandMetrics] collector=Particles seconds=5.05 flushes=2 grouped=1 sequential=1 batches=2 "
            "vertices=9 avgBatchesPerFlush=1.50 avgVerticesPerFlush=6.00 avgVerticesPerBatch=4.50 "
            "maxBatchesPerFlush=2 maxVerticesPerFlush=9 maxVerticesPerBatch=6 texturedBatches=1 "
            "untexturedBatches=1\r\n");
  // The record and its name survive the report; only the numbers start again.
  const CollectorMetrics& after = FindCollectorMetrics("Particles");
  EXPECT_STREQ(after.name, "Particles");
  EXPECT_EQ(after.flushes + after.batches + after.batchVertices + after.maxVerticesPerBatch, 0u);

  // The window restarted at the report: nothing again before five more seconds.
  RecordMetricsFlush("Particles", true, 1, 3);
  // This is 9.05 seconds after the fixture began but 4 seconds after the report, so a window that
  // had not restarted would log here.
  fixture.Clock().Advance(4000.0);
  ReportRenderCommandMetrics();
  EXPECT_EQ(fixture.Log().find("flushes=1 "), std::string::npos);
}

TEST(RenderCommandMetricsTest, AveragesWithoutTheirDivisorAreZero) {
  MetricsFixture fixture("1");
  // Each collector lacks one divisor: the first has a flush but no batches, the second a batch of
  // 4 vertices but no flush. The advance of exactly 5000 ms also shows that the limit itself is
  // enough to report.
  RecordMetricsFlush("FlushesOnly", true, 0, 0);
  RecordMetricsBatch("BatchesOnly", 4, false);
  fixture.Clock().Advance(5000.0);
  ReportRenderCommandMetrics();
  const std::string log = fixture.Log();
  EXPECT_NE(log.find("collector=FlushesOnly seconds=5.00 flushes=1 grouped=1 sequential=0 batches=0 vertices=0 "
                     "avgBatchesPerFlush=0.00 avgVerticesPerFlush=0.00 avgVerticesPerBatch=0.00 "),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("collector=BatchesOnly seconds=5.00 flushes=0 grouped=0 sequential=0 batches=1 vertices=4 "
                     "avgBatchesPerFlush=0.00 avgVerticesPerFlush=0.00 avgVerticesPerBatch=4.00 "),
            std::string::npos)
      << log;
}

TEST(RenderCommandMetricsTest, CollectorsWithoutActivityAreNotLogged) {
  MetricsFixture fixture("1");
  // Looking a name up is enough to give it a record, so this collector is known to the report but
  // has nothing counted.
  FindCollectorMetrics("Idle");
  RecordMetricsBatch("Busy", 3, true);
  fixture.Clock().Advance(5000.0);
  ReportRenderCommandMetrics();
  EXPECT_EQ(fixture.Log().find("collector=Idle"), std::string::npos);
  EXPECT_NE(fixture.Log().find("collector=Busy"), std::string::npos);
}

TEST(RenderCommandMetricsTest, SeventeenthNameSharesTheFirstRecord) {
  MetricsFixture fixture("1");
  static const std::string names[] = {"c0", "c1", "c2",  "c3",  "c4",  "c5",  "c6",  "c7", "c8",
                                      "c9", "c10", "c11", "c12", "c13", "c14", "c15", "c16"};
  // The order matters: c0 to c15 fill the sixteen records that the fixture's reset left free, and
  // c16 then falls back to the first one.
  for (const std::string& name : names) FindCollectorMetrics(name.c_str());
  EXPECT_EQ(&FindCollectorMetrics("c16"), &FindCollectorMetrics("c0"));
  EXPECT_NE(&FindCollectorMetrics("c15"), &FindCollectorMetrics("c0"));
  RecordMetricsBatch("c16", 5, true);
  fixture.Clock().Advance(5000.0);
  ReportRenderCommandMetrics();
  // The shared record keeps its first name, so the batch recorded for c16 is logged under c0.
  EXPECT_NE(fixture.Log().find("collector=c0 seconds=5.00 flushes=0 grouped=0 sequential=0 batches=1 vertices=5"),
            std::string::npos)
      << fixture.Log();
  EXPECT_EQ(fixture.Log().find("collector=c16"), std::string::npos);
}

TEST(RenderCommandMetricsTest, NullNameIsUnknown) {
  MetricsFixture fixture("1");
  EXPECT_EQ(&FindCollectorMetrics(nullptr), &FindCollectorMetrics("unknown"));
}

// What the compatibility layer reports: the flush totals, each non-empty
// batch, and the report after the flush.
TEST(RenderCommandMetricsTest, LayerFlushReportsItsBatchesUnderItsPassName) {
  MetricsFixture fixture("1");
  test::RecordingCompatLayer<VertexGPU> layer("Sprite");
  layer.SetTexture2D(false);
  layer.Begin(kCompatQuads);
  for (int i = 0; i < 4; ++i) layer.Vertex3f(0, 0, 0);
  layer.End();
  // Texturing and blending now differ from the quad's, which puts the triangle in a batch of its
  // own.
  layer.SetTexture2D(true);
  layer.SetBlendMode(3);
  layer.Begin(kCompatTriangles);
  for (int i = 0; i < 3; ++i) layer.Vertex3f(0, 0, 0);
  layer.End();
  // The clock moves before the flush because the flush itself triggers the report. The quad's 4
  // vertices are counted as two triangles, 6, and the triangle adds 3, hence vertices=9 and a
  // largest batch of 6.
  fixture.Clock().Advance(5000.0);
  layer.Flush();
  EXPECT_EQ(fixture.Log(),
            "[RenderCommandMetrics] collector=Sprite seconds=5.00 flushes=1 grouped=1 sequential=0 batches=2 "
            "vertices=9 avgBatchesPerFlush=2.00 avgVerticesPerFlush=9.00 avgVerticesPerBatch=4.50 "
            "maxBatchesPerFlush=2 maxVerticesPerFlush=9 maxVerticesPerBatch=6 texturedBatches=1 "
            "untexturedBatches=1\r\n");
}

TEST(RenderCommandMetricsTest, EmptyFlushRecordsNothing) {
  MetricsFixture fixture("1");
  test::RecordingCompatLayer<VertexGPU> layer("EmptyFlush");
  layer.Flush();
  EXPECT_EQ(FindCollectorMetrics("EmptyFlush").flushes, 0u);
}

}  // namespace
}  // namespace qx::client::graphics
