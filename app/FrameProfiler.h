// Light-weight frame profiling: the process-wide profiler record, the scoped
// stage timer and the table of named stage totals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::client {

// The per-interval accumulators of the profiler record, in report order.
enum FrameAccumulator : int {
  kFrameMs,
  kPollMs,
  kUpdateMs,
  kCommandBuildMs,
  kCommandSortMs,
  kBatchBuildMs,
  kBufferUploadMs,
  kDrawMs,
  kSetupMs,
  kTerrainMs,
  kObjectsMs,
  kCharsMs,
  kItemsMs,
  kEffectsMs,
  kUiMs,
  kUiDescMs,
  kUiIfaceMs,
  kUiSystemMs,
  kUiInfoMs,
  kUiCursorMs,
  kSelectMs,
  kPhysicsMs,
  kGlStateMs,
  kSwapMs,
  kSleepMs,
  kLogMs,
  kFrameAccumulatorCount
};

// Diagnostic stages of the scene frame; post-processing runs only at
// kFrameStageEmpty or from kFrameStageNormal up.
enum FrameDiagnosticStage : int {
  kFrameStageEmpty = 0,
  kFrameStageUi = 10,
  kFrameStageCollector = 20,
  kFrameStageTerrain = 30,
  kFrameStageStatic = 40,
  kFrameStageAnimated = 50,
  kFrameStageNormal = 100,
};

struct FrameProfilerConfig {
  bool enabled = true;
  bool emptyFrame = false;
  // QX_FRAME_FINISH: the world frame waits for the driver before and after
  // each pass, so a driver that draws only at a flush (a software
  // rasteriser) is timed in the pass that sent the drawing.
  bool finishPasses = false;
  bool initialised = false;
  bool frameOpen = false;
  int frameDiagnosticStage = kFrameStageNormal;
  const char* stageName = "normal";
  double fpsLimit = 0.0;
  double pendingLogMs = 0.0;
  int64_t frameStart = 0;     // steady clock, ns
  int64_t intervalStart = 0;  // steady clock, ns; 0 until the first frame
  uint32_t frames = 0;
  std::array<double, kFrameAccumulatorCount> accumulators{};

  double& At(FrameAccumulator which) { return accumulators[static_cast<size_t>(which)]; }
};

// The process-wide record, read from config.ini and the environment on first call.
FrameProfilerConfig& GetFrameProfilerConfig();
// Forgets the record's configuration and reads it again (settings or environment changed).
FrameProfilerConfig& ReloadFrameProfilerConfig();

// The clock source's monotonic time in nanoseconds, the unit of every
// profiler time stamp.
int64_t ProfilerNowNs();

// One entry of the named stage table; a null label marks a free entry.
struct FrameStageEntry {
  const char* label = nullptr;
  double totalMs = 0.0;
  bool used = false;
};

inline constexpr size_t kFrameStageTableSize = 192;

// The stage table; entries are taken in order and never freed.
std::array<FrameStageEntry, kFrameStageTableSize>& GetFrameStageTable();
// Adds the time to the label's entry, taking the first free entry for a new
// label; dropped when the table is full.
void AddFrameStageTime(const char* label, double ms);
// Empties the whole table (labels included).
void ClearFrameStageTable();

// Times the enclosing scope under a constant label while profiling is on.
class FrameProfilerStage {
 public:
  explicit FrameProfilerStage(const char* label);
  ~FrameProfilerStage();
  FrameProfilerStage(const FrameProfilerStage&) = delete;
  FrameProfilerStage& operator=(const FrameProfilerStage&) = delete;

  // Records the elapsed time now; later calls and the destructor do nothing.
  void Stop();

 private:
  const char* label_;
  bool enabled_;
  int64_t startNs_ = 0;
};

}  // namespace qx::client
