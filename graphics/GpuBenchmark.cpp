/*
 * Measures frame time, draw counters and GPU time, and reports averages about once a second.
 * BenchFrameHook drives it at each frame boundary: it adds the finished frame to the totals,
 * closes that frame's GPU queries, collects older results and opens queries for the next frame. In
 * between, MarkGpuTimestamp stamps phases into the open slot and other code fills the scene
 * inputs. When a window is full, ComputeBenchReport turns the totals into averages and
 * FormatBenchReportLines into log lines. All of it shares one state object and needs the GL
 * context current while measuring.
 */
#include "graphics/GpuBenchmark.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"

namespace qx::client::graphics {

namespace {

// GPU results arrive some frames late, so the slots form a ring and a frame can be recorded while
// earlier ones wait to be read.
constexpr int kSlotCount = 4;
// Phases 0 to 3 are consecutive cuts through the frame: world, post and UI lie between them.
// Phases 4 to 13 are begin and end pairs for shadow, environment, particles, effects and heat.
constexpr int kPhaseCount = 14;
constexpr GLenum kVerticesSubmitted = 0x82EE;
constexpr GLenum kPrimitivesSubmitted = 0x82EF;
constexpr GLenum kNvxTotalAvailable = 0x9048;
constexpr GLenum kNvxCurrentAvailable = 0x9049;

// The GPU queries of one frame. A slot is free, open between StartSlot and EndOpenSlot, or pending
// until PollSlot has read it.
struct QuerySlot {
  GLuint time = 0;
  GLuint verts = 0;
  GLuint prims = 0;
  std::array<GLuint, kPhaseCount> stamps{};
  // Tells which stamps were issued this frame; the others hold no result of this frame and must
  // not be read.
  std::array<bool, kPhaseCount> recorded{};
  bool pending = false;
};

struct BenchState {
  bool configRead = false;
  bool enabled = false;
  bool installed = false;
  bool queries = false;
  bool stats = false;
  bool timestamps = false;
  bool nvxMem = false;
  // Zero means there is no previous frame to measure from.
  int64_t lastFrameNs = 0;
  int64_t windowStartNs = 0;
  std::array<QuerySlot, kSlotCount> slots{};
  // Index of the slot opened last; it is being recorded only while open is true.
  int current = 0;
  bool open = false;
  BenchStats totals;
  BenchReport report;
  BenchSceneInputs inputs;
};

BenchState& BenchmarkState() {
  static BenchState state;
  return state;
}

// A steady clock, so changes to the system time can't distort a frame or a window.
int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void ResetBenchStats(BenchState& s) { s.totals = BenchStats{}; }

void DrainGlErrors() {
  // The cap ends the loop even if glGetError keeps reporting an error.
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// Linux offers no portable per-engine GPU utilisation counter; the sampler
// only says so once and leaves both values at 0.
void GpuUtilizationSampler() {}

void StartSampler() {
  try {
    // Starting a thread can throw; the benchmark then logs that and carries on.
    std::thread(GpuUtilizationSampler).detach();
    ClientLogWrite("[Bench] GPU utilisation unavailable on this platform\r\n");
  } catch (const std::system_error& error) {
    ClientLogWrite("[Bench] GPU utilisation sampler could not start: %s\r\n", error.what());
  }
}

void InstallBenchHooks(BenchState& s) {
  // Detection and query creation happen once per process, at the first enabled frame; switching
  // the benchmark off and on again reuses the queries.
  if (s.installed) return;
  s.installed = true;
  DrainGlErrors();
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Contexts that don't know these two enums leave both numbers at 0, which counts as too old and
  // turns all queries off.
  const bool atLeast33 = major > 3 || (major == 3 && minor >= 3);
  s.queries = glGenQueries != nullptr && glBeginQuery != nullptr && glGetQueryObjectui64v != nullptr && atLeast33;
  const bool atLeast46 = major > 4 || (major == 4 && minor >= 6);
  // Pipeline statistics are core from 4.6 on; older contexts need the extension.
  s.stats = s.queries && (atLeast46 || HasGLExtension("GL_ARB_pipeline_statistics_query"));
  s.nvxMem = HasGLExtension("GL_NVX_gpu_memory_info");
  if (s.queries) {
    for (QuerySlot& slot : s.slots) {
      glGenQueries(1, &slot.time);
      glGenQueries(1, &slot.verts);
      glGenQueries(1, &slot.prims);
    }
    s.timestamps = glQueryCounter != nullptr && glGetQueryObjectui64v != nullptr;
    if (s.timestamps) {
      for (QuerySlot& slot : s.slots) glGenQueries(kPhaseCount, slot.stamps.data());
    }
  }
  // Clears errors left by the probing, because StartSlot reads glGetError to judge its own calls.
  DrainGlErrors();
  StartSampler();
  // The wrappers are compiled in (GL.h), so no import entry is patched.
  char line[256];
  std::snprintf(line, sizeof line, "[Bench] instalado gl=%d.%d iatDraw=%d queries=%d stats=%d nvxMem=%d", major,
                minor, 0, s.queries ? 1 : 0, s.stats ? 1 : 0, s.nvxMem ? 1 : 0);
  WriteBenchLine(line);
}

void EndOpenSlot(BenchState& s, bool keepResults) {
  QuerySlot& slot = s.slots[static_cast<size_t>(s.current)];
  glEndQuery(GL_TIME_ELAPSED);
  if (s.stats) {
    glEndQuery(kVerticesSubmitted);
    glEndQuery(kPrimitivesSubmitted);
  }
  // With keepResults false the slot is free again at once and its numbers are never added.
  slot.pending = keepResults;
  s.open = false;
}

// Asking for GL_QUERY_RESULT waits until the GPU has finished the query, so PollSlot checks
// availability before it reads the frame time.
uint64_t QueryResult(GLuint query) {
  GLuint64 value = 0;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &value);
  return value;
}

// Adds the span between two recorded phases when it runs forward.
void AddPhasePair(const QuerySlot& slot, int begin, int end, double& total, uint32_t& samples) {
  if (!slot.recorded[static_cast<size_t>(begin)] || !slot.recorded[static_cast<size_t>(end)]) return;
  const uint64_t t0 = QueryResult(slot.stamps[static_cast<size_t>(begin)]);
  const uint64_t t1 = QueryResult(slot.stamps[static_cast<size_t>(end)]);
  // The values are unsigned, so a backward span would wrap to a huge number. Nanoseconds become
  // milliseconds: 2500000 adds 2.5.
  if (t1 < t0) return;
  total += static_cast<double>(t1 - t0) / 1e6;
  ++samples;
}

void PollSlot(BenchState& s, QuerySlot& slot) {
  if (!slot.pending) return;
  GLuint available = 0;
  glGetQueryObjectuiv(slot.time, GL_QUERY_RESULT_AVAILABLE, &available);
  // Not finished yet: the slot stays pending and is tried again next frame.
  if (available == 0) return;
  BenchStats& t = s.totals;
  t.gpuMsTotal += static_cast<double>(QueryResult(slot.time)) / 1e6;
  ++t.gpuSamples;
  if (s.timestamps) {
    const auto& r = slot.recorded;
    // World, post and UI times count only as a set. A frame missing one cut, or with cuts out of
    // order, still adds to the GPU total but not to timedFrames.
    if (r[0] && r[1] && r[2] && r[3]) {
      GLuint lastAvailable = 0;
      glGetQueryObjectuiv(slot.stamps[3], GL_QUERY_RESULT_AVAILABLE, &lastAvailable);
      if (lastAvailable != 0) {
        const uint64_t t0 = QueryResult(slot.stamps[0]);
        const uint64_t t1 = QueryResult(slot.stamps[1]);
        const uint64_t t2 = QueryResult(slot.stamps[2]);
        const uint64_t t3 = QueryResult(slot.stamps[3]);
        if (t0 <= t1 && t1 <= t2 && t2 <= t3) {
          t.worldMsTotal += static_cast<double>(t1 - t0) / 1e6;
          t.postMsTotal += static_cast<double>(t2 - t1) / 1e6;
          t.uiMsTotal += static_cast<double>(t3 - t2) / 1e6;
          ++t.timedFrames;
        }
      }
    }
    AddPhasePair(slot, 4, 5, t.shadowMsTotal, t.shadowSamples);
    AddPhasePair(slot, 6, 7, t.envMsTotal, t.envSamples);
    AddPhasePair(slot, 8, 9, t.particleMsTotal, t.particleSamples);
    AddPhasePair(slot, 10, 11, t.fxMsTotal, t.fxSamples);
    AddPhasePair(slot, 12, 13, t.heatMsTotal, t.heatSamples);
  }
  if (s.stats) {
    t.gpuVertsTotal += static_cast<double>(QueryResult(slot.verts));
    t.gpuPrimsTotal += static_cast<double>(QueryResult(slot.prims));
    ++t.statSamples;
  }
  // Only now may StartSlot use this slot again.
  slot.pending = false;
}

void StartSlot(BenchState& s) {
  const int next = (s.current + 1) % kSlotCount;
  QuerySlot& slot = s.slots[static_cast<size_t>(next)];
  // When the next slot in the ring is still waiting for the GPU, this frame goes without GPU
  // queries. current stays put, so the same slot is tried next frame.
  if (slot.pending) return;
  s.current = next;
  slot.recorded.fill(false);
  glBeginQuery(GL_TIME_ELAPSED, slot.time);
  if (s.stats) {
    glBeginQuery(kVerticesSubmitted, slot.verts);
    glBeginQuery(kPrimitivesSubmitted, slot.prims);
    // If the statistics queries fail to start, they are switched off for the rest of the process
    // and the time query is restarted, leaving the slot with timing only.
    if (glGetError() != GL_NO_ERROR) {
      s.stats = false;
      glEndQuery(GL_TIME_ELAPSED);
      DrainGlErrors();
      glBeginQuery(GL_TIME_ELAPSED, slot.time);
    }
  }
  // Must come before the stamp, since MarkGpuTimestamp ignores calls while no slot is open.
  s.open = true;
  MarkGpuTimestamp(0);
}

// Adds the frame that just ended. It needs a nonzero lastFrameNs and must run before the draw
// counters are reset.
void AddMeasuredFrame(BenchState& s, int64_t now) {
  BenchStats& t = s.totals;
  const double ms = static_cast<double>(now - s.lastFrameNs) / 1e6;
  ++t.frames;
  t.totalMs += ms;
  if (ms > t.worstMs) t.worstMs = ms;
  AddFrameCounters(t.counters, gl::Counters());
  BenchSceneInputs& in = s.inputs;
  // Frames without lights are left out, so the light averages describe only frames that had some.
  if (in.lightsCaptured > 0 || in.lightsUsed > 0) {
    t.lightsUsedTotal += in.lightsUsed;
    t.lightsCapturedTotal += in.lightsCaptured;
    t.lightSelectMsTotal += in.lightSelectMs;
    ++t.lightFrames;
  }
  if (in.effectActivity) {
    t.skillLightsTotal += in.skillLights;
    t.extrasTotal += in.extras;
    t.fxDrawsTotal += in.fxDraws;
    t.softDrawsTotal += in.softDraws;
    ++t.effectFrames;
  }
  // These inputs are counted per frame and start again from zero; the light values stay until they
  // are next written.
  in.skillLights = in.extras = in.fxDraws = in.softDraws = 0;
  in.effectActivity = false;
  uint64_t ticks = 0;
  double displayedFps = 0.0;
  double tickFactor = 0.0;
  GetTimingSnapshot(ticks, displayedFps, tickFactor);
  // The first tick count of a window is kept and the last is overwritten each frame; their
  // difference gives the tick rate.
  if (t.firstTicks == BenchStats::kNoTicks) t.firstTicks = ticks;
  t.lastTicks = ticks;
  t.lastDisplayedFps = displayedFps;
  t.tickFactorTotal += tickFactor;
}

void ReportBench(BenchState& s, double seconds) {
  // ComputeBenchReport builds a fresh report without memory figures, so the previous ones are
  // carried over.
  const int vramUsed = s.report.vramUsed;
  const int vramTotal = s.report.vramTotal;
  s.report = ComputeBenchReport(s.totals, seconds);
  s.report.vramUsed = vramUsed;
  s.report.vramTotal = vramTotal;
  if (s.nvxMem) {
    GLint total = 0;
    GLint available = 0;
    glGetIntegerv(kNvxTotalAvailable, &total);
    glGetIntegerv(kNvxCurrentAvailable, &available);
    // The extension reports kilobytes: 8388608 becomes 8192 MB.
    s.report.vramTotal = total / 1024;
    s.report.vramUsed = (total - available) / 1024;
  }
  for (const std::string& line : FormatBenchReportLines(s.report)) WriteBenchLine(line.c_str());
  ResetBenchStats(s);
}

}  // namespace

void ResetBenchFrameCounters() { gl::Counters() = gl::DrawCounters{}; }

// Sums field by field, so a counter added to DrawCounters is lost from the report unless it is
// added here too.
void AddFrameCounters(gl::DrawCounters& totals, const gl::DrawCounters& frame) {
  totals.drawCalls += frame.drawCalls;
  totals.vertices += frame.vertices;
  totals.instances += frame.instances;
  totals.smallDraws += frame.smallDraws;
  totals.instancedDraws += frame.instancedDraws;
  totals.triangles += frame.triangles;
  totals.texBinds += frame.texBinds;
  totals.progBinds += frame.progBinds;
  totals.vaoBinds += frame.vaoBinds;
  totals.bufBinds += frame.bufBinds;
  totals.bufData += frame.bufData;
  totals.uploadedBytes += frame.uploadedBytes;
  for (size_t i = 0; i < totals.categoryDraws.size(); ++i) totals.categoryDraws[i] += frame.categoryDraws[i];
}

void ToggleBenchmark() {
  BenchState& s = BenchmarkState();
  // Marks the setting as read, so the next frame hook doesn't replace the user's choice with the
  // configured one.
  s.configRead = true;
  s.enabled = !s.enabled;
  ResetBenchFrameCounters();
  ResetBenchStats(s);
  s.report.ready = false;
  // The next hook then opens a new window instead of counting the time since the last measured
  // frame as one long frame.
  s.lastFrameNs = 0;
}

bool OnBenchmarkHotKey(unsigned virtualKey, bool ctrlDown, bool repeat) {
  // Key repeats are refused, so holding the keys down doesn't flip the benchmark back and forth.
  // True tells the caller that the key was used.
  if (virtualKey != platform::VK_F12 || !ctrlDown || repeat) return false;
  ToggleBenchmark();
  return true;
}

bool IsBenchmarkEnabled() { return BenchmarkState().enabled; }

BenchSceneInputs& GetBenchSceneInputs() { return BenchmarkState().inputs; }

const BenchReport& GetBenchReport() { return BenchmarkState().report; }

void BenchFrameHook() {
  BenchState& s = BenchmarkState();
  if (!s.configRead) {
    s.configRead = true;
    s.enabled = qx::clientconfig::ReadConfigIntCached("FPS", "Bench", 0) != 0;
  }
  if (!s.enabled) {
    // Switched off in mid-frame: the running queries are ended and their partial results
    // discarded.
    if (s.open) EndOpenSlot(s, false);
    // Cleared every frame even when off, so that the counters don't pile up.
    ResetBenchFrameCounters();
    return;
  }
  InstallBenchHooks(s);
  const int64_t now = NowNs();
  // The first enabled frame has no start time, so it only opens the window.
  if (s.lastFrameNs != 0) {
    AddMeasuredFrame(s, now);
  } else {
    s.windowStartNs = now;
  }
  s.lastFrameNs = now;
  ResetBenchFrameCounters();
  if (s.queries) {
    if (s.open) {
      // The closing stamp needs the slot still open, so it comes before EndOpenSlot.
      MarkGpuTimestamp(3);
      EndOpenSlot(s, true);
    }
    // Polling before StartSlot can free the very slot that is needed next.
    for (QuerySlot& slot : s.slots) PollSlot(s, slot);
    StartSlot(s);
  }
  const double seconds = static_cast<double>(now - s.windowStartNs) / 1e9;
  // The window closes at the first frame boundary past one second: with 16 ms frames that is after
  // 63 frames and 1.008 s, which reports 62.5 fps.
  if (seconds >= 1.0) {
    ReportBench(s, seconds);
    s.windowStartNs = now;
  }
}

void MarkGpuTimestamp(int phase) {
  BenchState& s = BenchmarkState();
  // Callers may mark phases unconditionally; the call does nothing while the benchmark is off, no
  // slot is open or timestamps are missing.
  if (phase < 0 || phase >= kPhaseCount || !s.enabled || !s.open || !s.timestamps) return;
  QuerySlot& slot = s.slots[static_cast<size_t>(s.current)];
  glQueryCounter(slot.stamps[static_cast<size_t>(phase)], GL_TIMESTAMP);
  slot.recorded[static_cast<size_t>(phase)] = true;
}

void WriteBenchLine(const char* text) {
  const int64_t start = NowNs();
  // The file is opened and closed for each line, so a line is handed over before the next one
  // starts. If it can't be opened, the line still goes to the console.
  if (std::FILE* file = std::fopen("FrameProfiler.log", "a")) {
    std::fputs(text, file);
    std::fputc('\n', file);
    std::fclose(file);
  }
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  // The time spent writing is handed to the frame profiler as logging time.
  GetFrameProfilerConfig().pendingLogMs += static_cast<double>(NowNs() - start) / 1e6;
}

// Works from its arguments alone, with no GL calls. An average without samples becomes -1 where
// the formatter needs to tell "not measured" from a real zero; 30 ms over 4 samples gives 7.5.
BenchReport ComputeBenchReport(const BenchStats& t, double seconds) {
  BenchReport r;
  // With no frames the divisor is 1, so the per-frame values come out as 0 rather than dividing by
  // zero.
  const double f = t.frames == 0 ? 1.0 : static_cast<double>(t.frames);
  auto average = [](double total, uint32_t samples, double none) {
    return samples == 0 ? none : total / static_cast<double>(samples);
  };
  r.fps = seconds <= 0.0 ? 0.0 : t.frames / seconds;
  r.frameMs = t.totalMs / f;
  r.worstMs = t.worstMs;
  r.gpuMs = average(t.gpuMsTotal, t.gpuSamples, -1.0);
  r.worldMs = average(t.worldMsTotal, t.timedFrames, -1.0);
  r.postMs = average(t.postMsTotal, t.timedFrames, -1.0);
  r.uiMs = average(t.uiMsTotal, t.timedFrames, -1.0);
  r.shadowMs = average(t.shadowMsTotal, t.shadowSamples, -1.0);
  // Share of timed frames that had a shadow pass, in percent: 30 of 60 gives 50.
  r.shadowFrames = t.timedFrames == 0 ? 0.0 : t.shadowSamples * 100.0 / t.timedFrames;
  r.envMs = average(t.envMsTotal, t.envSamples, -1.0);
  r.particleMs = average(t.particleMsTotal, t.particleSamples, -1.0);
  r.fxMs = average(t.fxMsTotal, t.fxSamples, -1.0);
  r.heatMs = average(t.heatMsTotal, t.heatSamples, -1.0);
  r.lightsUsed = average(t.lightsUsedTotal, t.lightFrames, -1.0);
  r.lightsCaptured = average(t.lightsCapturedTotal, t.lightFrames, 0.0);
  r.lightSelectMs = average(t.lightSelectMsTotal, t.lightFrames, 0.0);
  const double effectFrames = t.effectFrames == 0 ? 1.0 : static_cast<double>(t.effectFrames);
  r.skillLights = t.skillLightsTotal / effectFrames;
  r.extras = t.extrasTotal / effectFrames;
  r.fxDraws = t.fxDrawsTotal / effectFrames;
  r.softDraws = t.softDrawsTotal / effectFrames;
  r.tickHz = (seconds <= 0.0 || t.firstTicks == BenchStats::kNoTicks)
                 ? -1.0
                 : static_cast<double>(t.lastTicks - t.firstTicks) / seconds;
  r.fpsHeld = t.lastDisplayedFps;
  r.factor = t.tickFactorTotal / f;
  r.gpuVerts = average(t.gpuVertsTotal, t.statSamples, -1.0);
  r.gpuPrims = average(t.gpuPrimsTotal, t.statSamples, -1.0);
  const gl::DrawCounters& c = t.counters;
  r.draws = static_cast<double>(c.drawCalls) / f;
  r.small = c.smallDraws / f;
  r.instDraws = c.instancedDraws / f;
  r.instances = static_cast<double>(c.instances) / f;
  r.tris = static_cast<double>(c.triangles) / f;
  r.verts = static_cast<double>(c.vertices) / f;
  r.texBinds = c.texBinds / f;
  r.progBinds = c.progBinds / f;
  r.vaoBinds = c.vaoBinds / f;
  r.bufBinds = c.bufBinds / f;
  r.bufData = c.bufData / f;
  // Average upload per frame in MB: 125829120 bytes over 60 frames is 2.
  r.upMB = static_cast<double>(c.uploadedBytes) / f / 1048576.0;
  for (size_t i = 0; i < r.categoryDraws.size(); ++i) r.categoryDraws[i] = c.categoryDraws[i] / f;
  r.ready = true;
  return r;
}

// The first line is always produced; each further one appears only if its group was measured, so
// the number of lines varies.
std::vector<std::string> FormatBenchReportLines(const BenchReport& r) {
  std::vector<std::string> lines;
  char buffer[1024];
  const auto& d = r.categoryDraws;
  std::snprintf(buffer, sizeof buffer,
                "[Bench] fps=%.1f frameMs=%.2f worstMs=%.2f gpuMs=%.2f gpuUse=%d gpuUseOwn=%d draws=%.0f small=%.0f "
                "instDraws=%.0f instances=%.0f tris=%.0f verts=%.0f gpuPrims=%.0f gpuVerts=%.0f texBinds=%.0f "
                "progBinds=%.0f vaoBinds=%.0f bufBinds=%.0f bufData=%.0f upMB=%.2f vramMB=%d/%d d_terrain=%.0f "
                "d_objects=%.0f d_chars=%.0f d_items=%.0f d_effects=%.0f d_ui=%.0f d_physics=%.0f d_other=%.0f",
                r.fps, r.frameMs, r.worstMs, r.gpuMs, r.gpuUse, r.gpuUseOwn, r.draws, r.small, r.instDraws,
                r.instances, r.tris, r.verts, r.gpuPrims, r.gpuVerts, r.texBinds, r.progBinds, r.vaoBinds,
                r.bufBinds, r.bufData, r.upMB, r.vramUsed, r.vramTotal, d[gl::kDrawTerrain], d[gl::kDrawObjects],
                d[gl::kDrawChars], d[gl::kDrawItems], d[gl::kDrawEffects], d[gl::kDrawUi], d[gl::kDrawPhysics],
                d[gl::kDrawOther]);
  lines.emplace_back(buffer);
  if (r.worldMs >= 0.0) {
    std::snprintf(buffer, sizeof buffer, "[BenchGpu] worldMs=%.2f postMs=%.2f uiMs=%.2f", r.worldMs, r.postMs,
                  r.uiMs);
    lines.emplace_back(buffer);
  }
  // Either value is enough to print the line, so the other may show as -1.
  if (r.shadowMs >= 0.0 || r.lightsUsed >= 0.0) {
    std::snprintf(buffer, sizeof buffer,
                  "[BenchLuz] shadowMs=%.2f shadowFrames=%.0f%% lightsUsed=%.1f lightsCaptured=%.1f "
                  "lightSelectMs=%.3f",
                  r.shadowMs, r.shadowFrames, r.lightsUsed, r.lightsCaptured, r.lightSelectMs);
    lines.emplace_back(buffer);
  }
  if (r.envMs >= 0.0 || r.particleMs >= 0.0) {
    std::snprintf(buffer, sizeof buffer, "[BenchAmb] envMs=%.3f particleMs=%.3f", r.envMs, r.particleMs);
    lines.emplace_back(buffer);
  }
  if (r.fxMs >= 0.0) {
    std::snprintf(buffer, sizeof buffer,
                  "[BenchFx] fxMs=%.3f heatMs=%.3f fxDraws=%.1f softDraws=%.1f skillLights=%.2f extras=%.2f", r.fxMs,
                  r.heatMs, r.fxDraws, r.softDraws, r.skillLights, r.extras);
    lines.emplace_back(buffer);
  }
  if (r.tickHz >= 0.0) {
    // Ticks per frame at 25 ticks a second, printed beside the measured factor for comparison: 0.5
    // at 50 fps.
    const double expected = r.fps <= 0.0 ? 0.0 : 25.0 / r.fps;
    std::snprintf(buffer, sizeof buffer, "[BenchAnim] tickHz=%.2f fpsHeld=%.1f factor=%.4f expected=%.4f", r.tickHz,
                  r.fpsHeld, r.factor, expected);
    lines.emplace_back(buffer);
  }
  return lines;
}

bool HasGLExtension(const char* name) {
  // Without the indexed query function the answer is false, so callers treat the extension as
  // absent.
  if (glGetStringi == nullptr || name == nullptr) return false;
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    // Compares whole names, so one that merely begins with the wanted text doesn't match.
    if (extension != nullptr && std::strcmp(extension, name) == 0) return true;
  }
  return false;
}

}  // namespace qx::client::graphics
