/*
 * Gathers flush and batch counters per collector in one global table and turns them into periodic
 * log lines. The first access reads the environment switch and the clock; after that the two
 * record functions add to a named record, and the report function closes the window by logging and
 * zeroing the active records. Flush totals and batch totals come from separate calls and are not
 * checked against each other.
 */
#include "graphics/RenderCommandMetrics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/ClientClock.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

constexpr double kReportIntervalSeconds = 5.0;

struct MetricsState {
  bool initialised = false;
  bool enabled = false;
  double windowStartMs = 0.0;
  CollectorMetrics records[kCollectorMetricsCount];
};

MetricsState g_metrics;

// Unset means off, and so do the five spellings below, compared exactly; other values turn the
// metrics on, so "1" and "no" both enable them.
bool SwitchFromEnvironment() {
  const char* value = std::getenv("QX_RENDER_COMMAND_METRICS");
  if (value == nullptr) return false;
  for (const char* off : {"0", "false", "FALSE", "off", "OFF"}) {
    if (std::strcmp(value, off) == 0) return false;
  }
  return true;
}

// The environment is read once, so a later change to it goes unnoticed until the state is reset.
MetricsState& Metrics() {
  if (!g_metrics.initialised) {
    g_metrics.initialised = true;
    g_metrics.enabled = SwitchFromEnvironment();
    g_metrics.windowStartMs = GetClockSource().NowMs();
  }
  return g_metrics;
}

void RaiseTo(uint64_t& field, uint64_t value) {
  if (value > field) field = value;
}

double Ratio(uint64_t total, uint64_t count) {
  return count == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(count);
}

// The name is carried across the reset because a null name marks a free slot, which
// FindCollectorMetrics would hand to another collector.
void ZeroCounters(CollectorMetrics& record) {
  const char* name = record.name;
  record = CollectorMetrics{};
  record.name = name;
}

}  // namespace

bool IsRenderCommandMetricsEnabled() { return Metrics().enabled; }

// Slots fill from the front and keep their names, so the first null name proves that the collector
// has no record yet. Names match by text, not by pointer. With 16 names stored, a 17th shares
// record 0.
CollectorMetrics& FindCollectorMetrics(const char* name) {
  if (name == nullptr) name = "unknown";
  CollectorMetrics* records = Metrics().records;
  for (int i = 0; i < kCollectorMetricsCount; ++i) {
    if (records[i].name == nullptr) {
      records[i].name = name;
      return records[i];
    }
    if (std::strcmp(records[i].name, name) == 0) return records[i];
  }
  return records[0];
}

void RecordMetricsFlush(const char* name, bool grouped, uint32_t batchCount, uint32_t vertexCount) {
  if (!Metrics().enabled) return;
  CollectorMetrics& record = FindCollectorMetrics(name);
  ++record.flushes;
  if (grouped) {
    ++record.groupedFlushes;
  } else {
    ++record.sequentialFlushes;
  }
  record.flushBatches += batchCount;
  record.flushVertices += vertexCount;
  RaiseTo(record.maxBatchesPerFlush, batchCount);
  RaiseTo(record.maxVerticesPerFlush, vertexCount);
}

void RecordMetricsBatch(const char* name, uint32_t vertexCount, bool textured) {
  if (!Metrics().enabled) return;
  CollectorMetrics& record = FindCollectorMetrics(name);
  ++record.batches;
  record.batchVertices += vertexCount;
  RaiseTo(record.maxVerticesPerBatch, vertexCount);
  if (textured) {
    ++record.texturedBatches;
  } else {
    ++record.untexturedBatches;
  }
}

void ReportRenderCommandMetrics() {
  MetricsState& state = Metrics();
  if (!state.enabled) return;
  const double nowMs = GetClockSource().NowMs();
  const double seconds = (nowMs - state.windowStartMs) / 1000.0;
  // At 4999 ms the counters keep growing; at 5000 ms they are reported, with the real elapsed time
  // in the line.
  if (seconds < kReportIntervalSeconds) return;
  for (CollectorMetrics& record : state.records) {
    if (record.name == nullptr) continue;
    if (record.flushes == 0 && record.batches == 0 && record.batchVertices == 0) continue;
    char line[1024];
    // Averages per flush use the totals given to RecordMetricsFlush: two flushes of 3 and 5
    // batches print 8 / 2 = 4.00.
    std::snprintf(line, sizeof(line),
                  "[RenderCommandMetrics] collector=%s seconds=%.2f flushes=%llu grouped=%llu sequential=%llu "
                  "batches=%llu vertices=%llu avgBatchesPerFlush=%.2f avgVerticesPerFlush=%.2f "
                  "avgVerticesPerBatch=%.2f maxBatchesPerFlush=%llu maxVerticesPerFlush=%llu "
                  "maxVerticesPerBatch=%llu texturedBatches=%llu untexturedBatches=%llu\r\n",
                  record.name, seconds, static_cast<unsigned long long>(record.flushes),
                  static_cast<unsigned long long>(record.groupedFlushes),
                  static_cast<unsigned long long>(record.sequentialFlushes),
                  static_cast<unsigned long long>(record.batches),
                  static_cast<unsigned long long>(record.batchVertices), Ratio(record.flushBatches, record.flushes),
                  Ratio(record.flushVertices, record.flushes), Ratio(record.batchVertices, record.batches),
                  static_cast<unsigned long long>(record.maxBatchesPerFlush),
                  static_cast<unsigned long long>(record.maxVerticesPerFlush),
                  static_cast<unsigned long long>(record.maxVerticesPerBatch),
                  static_cast<unsigned long long>(record.texturedBatches),
                  static_cast<unsigned long long>(record.untexturedBatches));
    ClientLogWrite("%s", line);
    ZeroCounters(record);
  }
  // The window restarts even when no collector was active.
  state.windowStartMs = nowMs;
}

void ResetRenderCommandMetricsForTest() { g_metrics = MetricsState{}; }

}  // namespace qx::client::graphics
