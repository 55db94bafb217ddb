// The built-in GPU benchmark: per-frame CPU and GPU timing, GL work counts
// and a once-a-second report written through the profiler line writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/GL.h"

namespace qx::client::graphics {

// Values other passes publish for the frame; the benchmark adds them up.
struct BenchSceneInputs {
  int lightsCaptured = 0;   // rewritten every frame by post-processing
  int lightsUsed = 0;
  double lightSelectMs = 0.0;
  uint32_t skillLights = 0;  // cleared by the benchmark after each frame
  uint32_t extras = 0;
  uint32_t fxDraws = 0;
  uint32_t softDraws = 0;
  bool effectActivity = false;
};

// Totals of one report window.
struct BenchStats {
  uint32_t frames = 0;
  double totalMs = 0.0;
  double worstMs = 0.0;
  double gpuMsTotal = 0.0;
  uint32_t gpuSamples = 0;
  double gpuVertsTotal = 0.0;
  double gpuPrimsTotal = 0.0;
  uint32_t statSamples = 0;
  double worldMsTotal = 0.0, postMsTotal = 0.0, uiMsTotal = 0.0;
  uint32_t timedFrames = 0;
  double shadowMsTotal = 0.0;
  uint32_t shadowSamples = 0;
  double envMsTotal = 0.0;
  uint32_t envSamples = 0;
  double particleMsTotal = 0.0;
  uint32_t particleSamples = 0;
  double fxMsTotal = 0.0;
  uint32_t fxSamples = 0;
  double heatMsTotal = 0.0;
  uint32_t heatSamples = 0;
  double lightsUsedTotal = 0.0, lightsCapturedTotal = 0.0, lightSelectMsTotal = 0.0;
  uint32_t lightFrames = 0;
  double skillLightsTotal = 0.0, extrasTotal = 0.0, fxDrawsTotal = 0.0, softDrawsTotal = 0.0;
  uint32_t effectFrames = 0;
  static constexpr uint64_t kNoTicks = ~uint64_t{0};
  uint64_t firstTicks = kNoTicks;
  uint64_t lastTicks = 0;
  double lastDisplayedFps = 0.0;
  double tickFactorTotal = 0.0;
  gl::DrawCounters counters;  // totals of every frame's counters
};

// The published averages of the last report.
struct BenchReport {
  bool ready = false;
  double fps = 0, frameMs = 0, worstMs = 0, gpuMs = -1;
  double worldMs = -1, postMs = -1, uiMs = -1;
  double shadowMs = -1, shadowFrames = 0;
  double envMs = -1, particleMs = -1, fxMs = -1, heatMs = -1;
  double lightsUsed = -1, lightsCaptured = 0, lightSelectMs = 0;
  double skillLights = 0, extras = 0, fxDraws = 0, softDraws = 0;
  double tickHz = -1, fpsHeld = 0, factor = 0;
  double gpuVerts = -1, gpuPrims = -1;
  double draws = 0, small = 0, instDraws = 0, instances = 0, tris = 0, verts = 0;
  double texBinds = 0, progBinds = 0, vaoBinds = 0, bufBinds = 0, bufData = 0, upMB = 0;
  std::array<double, gl::kDrawCategoryCount> categoryDraws{};
  int vramUsed = 0, vramTotal = 0;
  int gpuUse = 0, gpuUseOwn = 0;
};

// The benchmark's step for the frame being presented (before the swap).
void BenchFrameHook();

// Ctrl+F12 from the window handler: toggles the benchmark on a fresh press
// (not on auto-repeat) with Ctrl held. Returns whether it toggled.
bool OnBenchmarkHotKey(unsigned virtualKey, bool ctrlDown, bool repeat);
// Flips the benchmark on or off, restarting the report window.
void ToggleBenchmark();
// Whether the benchmark is on (false before the first presented frame).
bool IsBenchmarkEnabled();

// Records a GPU timestamp for the phase (0-13) while a frame is being timed.
void MarkGpuTimestamp(int phase);

// The per-frame inputs of the other passes.
BenchSceneInputs& GetBenchSceneInputs();
// The averages of the last report, for the statistics overlay.
const BenchReport& GetBenchReport();

// One diagnostic line to standard output and "FrameProfiler.log"; the time it
// takes is added to the frame profiler's pending log time.
void WriteBenchLine(const char* text);

// The averages of a report window of the given seconds (no VRAM or GPU-use
// values: those come from the caller).
BenchReport ComputeBenchReport(const BenchStats& stats, double seconds);
// The report's lines in writing order; the optional lines only when they
// have values.
std::vector<std::string> FormatBenchReportLines(const BenchReport& report);

// Adds one frame's counters to the window totals.
void AddFrameCounters(gl::DrawCounters& totals, const gl::DrawCounters& frame);

// Zeroes the frame's GL counters.
void ResetBenchFrameCounters();

// Whether the current context lists the extension.
bool HasGLExtension(const char* name);

}  // namespace qx::client::graphics
