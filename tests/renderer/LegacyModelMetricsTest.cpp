/*
 * Checks the table that counts flag values, the five-second reporting window, the text of the
 * report and the totals added per draw call. Each metrics test builds its own GLModelLegacyMetrics
 * and passes the time in as nanoseconds, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "renderer/LegacyModelMetrics.h"

namespace qx::client::graphics {
namespace {

constexpr int64_t kSecond = 1'000'000'000LL;

TEST(LegacyModelMetricsTest, FlagTableReplacesTheFirstSmallestSlot) {
  FlagSlot table[4] = {};
  // Leaves counts 1, 2, 1, 2 for values 1 to 4, so values 1 and 3 tie for the smallest.
  for (uint32_t v : {1u, 2u, 2u, 3u, 4u, 4u}) RecordFlagValue(table, 4, v);
  RecordFlagValue(table, 4, 5);  // full: slot of value 1 (count 1, first smallest)
  EXPECT_EQ(table[0], FlagSlot(5, 1));
  EXPECT_EQ(table[1], FlagSlot(2, 2));
  EXPECT_EQ(table[2], FlagSlot(3, 1));
  RecordFlagValue(table, 4, 5);
  EXPECT_EQ(table[0], FlagSlot(5, 2));
}

TEST(LegacyModelMetricsTest, ReportsEveryFiveSecondsAndStartsOver) {
  GLModelLegacyMetrics metrics;
  metrics.ReportIfDue(10 * kSecond);  // first call only stamps the time
  metrics.flushes = 2;
  metrics.commands = 10;
  metrics.culled = 4;
  metrics.ReportIfDue(14 * kSecond);
  EXPECT_EQ(metrics.flushes, 2u) << "less than 5 seconds";
  // Read before the report at 15 seconds clears the counters: 10 / 2 = 5.0 commands and 4 / 2 =
  // 2.0 culled per flush.
  const std::string line = metrics.FormatReport();
  EXPECT_EQ(line.rfind("[GLModelLegacyMetrics] f=2 cmds/f=5.0 ", 0), 0u) << line;
  EXPECT_NE(line.find(" cull/f=2.0 "), std::string::npos) << line;
  // Exactly 5 seconds after the stamp at 10 already counts as due.
  metrics.ReportIfDue(15 * kSecond);
  EXPECT_EQ(metrics.flushes, 0u);
  EXPECT_EQ(metrics.lastReport, 15 * kSecond);
}

TEST(LegacyModelMetricsTest, NoFlushesPrintZeroAveragesButTheUploadTime) {
  GLModelLegacyMetrics metrics;
  metrics.uploadTotalMs = 3.5;
  metrics.commands = 7;
  const std::string line = metrics.FormatReport();
  EXPECT_NE(line.find(" cmds/f=0.0 "), std::string::npos) << line;
  EXPECT_NE(line.find(" uploadMs=3.50 "), std::string::npos) << line;
}

TEST(LegacyModelMetricsTest, DrawCallsAddGeometryByCategory) {
  GLModelLegacyMetrics metrics;
  // 6 indices times 2 give 12, and 12 / 3 gives 4 triangles.
  metrics.RecordDrawCall(4, 6, 2, 4);
  EXPECT_EQ(metrics.shadowCalls, 1u);
  EXPECT_EQ(metrics.indices, 12u);
  EXPECT_EQ(metrics.triangles, 4u);
  EXPECT_EQ(metrics.categoryGeometry[4], 12u);
}

}  // namespace
}  // namespace qx::client::graphics
