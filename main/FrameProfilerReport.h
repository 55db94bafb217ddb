// The frame profiler's two-second report and its spike log: closes each
// profiled frame, writes the averages of the accumulators and the stage
// table, names the phases and stages that grew in a slow frame loop, and
// hands each closed frame to the world frame's ten-second pass line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/FramePassTimes.h"
#include "app/FrameProfiler.h"

namespace qx::client {

// Threshold used when config.ini has no [FPS] SpikeMs.
inline constexpr int kDefaultSpikeMs = 50;

class FrameProfilerReport {
 public:
  using LineWriter = std::function<void(const char*)>;
  using ThresholdReader = std::function<int()>;

  // passes, when given, gets every closed frame.
  FrameProfilerReport(FrameProfilerConfig& config, std::array<FrameStageEntry, kFrameStageTableSize>& stages,
                      LineWriter writer, ThresholdReader threshold, FramePassTimes* passes = nullptr);

  // Start of a profiled frame: writes a spike line when the loop since the
  // previous frame start took at least the threshold, then takes snapshots.
  void ReportFrameSpike(int64_t frameStartNs);
  // End of a frame: closes it and every two seconds writes the report lines.
  void FrameProfiler(int64_t nowNs);
  // Takes the values the report is about to clear out of the snapshots.
  void RebaseSpikeSnapshots(uint32_t frames, const std::array<double, kFrameAccumulatorCount>& accumulators);

  // The spike threshold in ms (read on first use).
  double ThresholdMs();

 private:
  size_t UsedStageCount() const;

  FrameProfilerConfig& config_;
  std::array<FrameStageEntry, kFrameStageTableSize>& stages_;
  LineWriter writer_;
  ThresholdReader readThreshold_;
  FramePassTimes* passes_;
  bool thresholdRead_ = false;
  double thresholdMs_ = 0.0;
  int64_t previousFrameStartNs_ = 0;
  std::array<double, 12> phaseSnapshot_{};
  std::array<double, kFrameStageTableSize> stageSnapshot_{};
};

// The process-wide report over the process's profiler record and stage table,
// writing through the benchmark's line writer.
FrameProfilerReport& GetFrameProfilerReport();

// The scene frame's start while profiling is on: stores the frame start,
// starts the report interval on the first frame, opens the frame and runs the
// spike check.
void BeginProfiledFrame();
// Called by the scene frame at the start of every profiled frame, after it
// stored the frame start in the profiler record.
void ReportFrameSpike(int64_t frameStartNs);
// Called by the scene frame at its very end; nothing unless profiling is on
// and a frame is open.
void FrameProfiler();

}  // namespace qx::client
