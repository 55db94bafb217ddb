// Diagnostic counters of the compatibility layer's flushes per collector,
// written to the client log every five seconds while the environment switch
// "QX_RENDER_COMMAND_METRICS" is on; with it off every call returns at once.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

struct CollectorMetrics {
  const char* name = nullptr;  // not copied: callers pass names that live for the run; null = free
  uint64_t flushes = 0;
  uint64_t groupedFlushes = 0;
  uint64_t sequentialFlushes = 0;
  uint64_t flushBatches = 0;
  uint64_t flushVertices = 0;
  uint64_t batches = 0;
  uint64_t batchVertices = 0;
  uint64_t texturedBatches = 0;
  uint64_t untexturedBatches = 0;
  uint64_t maxBatchesPerFlush = 0;
  uint64_t maxVerticesPerFlush = 0;
  uint64_t maxVerticesPerBatch = 0;
};

inline constexpr int kCollectorMetricsCount = 16;

// The switch; the environment is read on the first call of any operation here.
bool IsRenderCommandMetricsEnabled();
// The collector's record (a null name is "unknown"); when all records are
// taken, the first one.
CollectorMetrics& FindCollectorMetrics(const char* name);
// Counts one flush of batchCount batches holding vertexCount vertices.
void RecordMetricsFlush(const char* name, bool grouped, uint32_t batchCount, uint32_t vertexCount);
// Counts one batch drawn.
void RecordMetricsBatch(const char* name, uint32_t vertexCount, bool textured);
// Once five seconds have passed since the last report, logs a line per active
// collector and zeroes its counters.
void ReportRenderCommandMetrics();

// Tests only: forgets the switch, the window start and every record, so the
// next call reads the environment and the clock again.
void ResetRenderCommandMetricsForTest();

}  // namespace qx::client::graphics
