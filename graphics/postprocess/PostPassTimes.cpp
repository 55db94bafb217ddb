/*
 * Adds up wall and processor time per pass by finishing the GL queue at each mark and charging the
 * time since the previous mark to the named pass. A frame runs from StartPostPassTimes through its
 * marks to EndPostPassTimes, and marks or draws outside that span are ignored. All of it lives in
 * one file-wide record without locking.
 */
#include "graphics/postprocess/PostPassTimes.h"

#include <time.h>

#include <chrono>

#include "graphics/GL.h"

namespace qx::client::graphics {

namespace {

using Clock = std::chrono::steady_clock;

struct PostPassTiming {
  bool on = false;
  bool started = false;
  Clock::time_point last{};
  double lastCpu = 0.0;
  PostPassTotals totals;
};

PostPassTiming g_postPassTiming;

// Sums all threads of the process, so a pass can show more processor time than wall time.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Indexed by the PostPass value, so the order must follow the enum.
constexpr const char* kPostPassNames[kPostPassCount] = {
    "scene", "sun_shadows", "atmosphere", "water_fog", "object_shadows", "ssao", "outline", "dof",
    "bloom", "composite",   "fxaa",           "easu", "rcas"};

}  // namespace

// Replaces the whole record, which also clears started: marks count again from the next
// StartPostPassTimes.
void SetPostPassTiming(bool on) { g_postPassTiming = PostPassTiming{on}; }

bool PostPassTimingOn() { return g_postPassTiming.on; }

void StartPostPassTimes() {
  PostPassTiming& t = g_postPassTiming;
  if (!t.on) return;
  glFinish();
  t.started = true;
  t.last = Clock::now();
  t.lastCpu = ProcessCpuSeconds();
}

void MarkPostPass(PostPass pass) {
  PostPassTiming& t = g_postPassTiming;
  if (!t.on || !t.started) return;
  glFinish();
  const Clock::time_point now = Clock::now();
  const double cpu = ProcessCpuSeconds();
  t.totals.seconds[static_cast<size_t>(pass)] += std::chrono::duration<double>(now - t.last).count();
  t.totals.cpuSeconds[static_cast<size_t>(pass)] += cpu - t.lastCpu;
  t.last = now;
  t.lastCpu = cpu;
}

void CountPostDraw() {
  PostPassTiming& t = g_postPassTiming;
  if (t.on && t.started) ++t.totals.draws;
}

void EndPostPassTimes() {
  PostPassTiming& t = g_postPassTiming;
  if (!t.on || !t.started) return;
  t.started = false;
  ++t.totals.frames;
}

const PostPassTotals& GetPostPassTotals() { return g_postPassTiming.totals; }

const char* PostPassName(PostPass pass) {
  const int index = static_cast<int>(pass);
  return index >= 0 && index < kPostPassCount ? kPostPassNames[index] : "";
}

}  // namespace qx::client::graphics
