// The look-6 HUD's frame-rate and latency box, its latency probe (a one-byte
// request the server echoes, timed on the performance counter and filtered
// against frame stalls), and the renderer statistics lines shown above it
// while the renderer benchmark runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::client::graphics {
struct BenchReport;
}

namespace qx::ui::hud {

struct HudMetrics;

struct LatencyProbeState {
  uint8_t counter = 0;
  bool outstanding = false;
  bool sentAny = false;  // the first probe goes at once
  uint32_t lastProbeTick = 0;
  double sendMs = 0;
  double lastFrameMs = 0;
  double maxFrameGapMs = 0;
  double avgFrameMs = 16;
  int32_t samples[3] = {-1, -1, -1};
  int32_t sampleCount = 0;
  int32_t retries = 0;
  int32_t pingMs = -1;  // negative: none yet
};

// The process-wide probe; ResetLatencyProbe puts it back to its start (tests,
// a new connection).
const LatencyProbeState& GetLatencyProbe();
void ResetLatencyProbe();
// Once per drawn frame while the box shows: the frame-gap statistics, and a
// new probe every 2 s (or when the outstanding one is 5 s old).
void UpdateLatencyProbe();
// The echoed counter of the answer 0xF3/0xDD.
void OnLatencyProbeAnswer(int counter);

// [HUD] ShowFps of config.ini (default 1): the box and the probe run.
bool IsFrameRateBoxOn();
// Counts one frame and returns the published frame rate (a new value every
// second).
int CountFrameRate();
void ResetFrameRateCounter();
// The colour of the round-trip text, (r, g, b).
void PingColor(int pingMs, int (&rgb)[3]);

// The box above the HUD's left end: counts the frame, runs the probe, draws.
void RenderFrameRateBox(const HudMetrics& metrics);
// The statistics lines above the box while the benchmark is on.
void RenderStatisticsLines(const HudMetrics& metrics);

// "%.2f M" from a million, "%.1f mil" from a thousand, else "%.0f"; negative as 0.
void FormatCompactNumber(char* buffer, size_t size, double x);
// A statistic of the benchmark report: "%.0f" (negative as 0) with "."
// between groups of three digits (counts of the game go through
// ui/kit/GroupedNumbers).
std::string FormatGroupedStatistic(double x);
// The statistics lines of a report, at most maxLines (empty when fewer than
// 6 fit); a report not ready yet gives its one waiting line.
std::vector<std::string> StatisticsOverlayLines(const client::graphics::BenchReport& report, int maxLines);
// Fills up to maxLines lines of 192 bytes from the benchmark's current
// figures; 0 while the benchmark is off or fewer than 6 lines fit.
int RenderStatisticsOverlay(char (*lines)[192], int maxLines);

}  // namespace qx::ui::hud
