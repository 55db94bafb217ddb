// The demo world's frame through the post-processed path against the classic
// frame: the sample folder's world 1 with the hero on its join cell and 50 of
// the sample monster, moved and drawn through the client's own main-scene
// services into an offscreen 1280x1024 target, once with the sample's
// settings (preset 2; argument 4 renders at half size and upscales with
// FSR1 as the sample does, 0 renders at full size) and once with
// PostProcessEnable off, frame after frame in turn.
//
// classic_us and post_us are the two frames' times (to the end of
// rasterising); ratio = classic_us / post_us (above 1 the post-processed
// frame is cheaper, as rendering at half size can make it on a software
// rasteriser). After the timed frames, a few more post-processed frames run
// with the pass timing on (graphics/postprocess/PostPassTimes.h) and give
// each pass's share as <pass>_ms ("scene_ms", "ssao_ms", "bloom_ms", ...)
// and its processor time as <pass>_cpu_ms, and post_draws the fullscreen
// draws of a frame: where the frame's time goes, each pass waited for, so
// they add up to more than post_us. post_cpu_us and classic_cpu_us are the processor time of
// the whole process (the driver's rasterising threads with it) in each
// frame: the work each frame asks of the machine, which the machine's load
// moves less than the time to the end of rasterising.
//
// BM_PostProcessPasses times the sample's post-processed frame with its sun
// shadows, ambient occlusion and bloom against the same frame with the three
// off: passes_us and plain_us, ratio = plain_us / passes_us (what the three
// passes leave of the frame rate).
//
// BM_PostProcessMaterials times the sample's post-processed frame with its
// dynamic lights, material and character levels and effect pass against the
// same frame with them off: lit_us and unlit_us, ratio = unlit_us / lit_us
// (what the per-pixel lighting, the character look and the effect pass leave
// of the frame rate).
//
// With QX_SCENE_SHOT_DIR naming a folder, BM_PostProcessFrame keeps the first
// post-processed picture of its first call for each argument there as
// post_frame_<argument>.png: run with the same filter, two builds' pictures
// compare pixel for pixel.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/main/WorldFrameRig.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace gfx = qx::client::graphics;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// The processor time of the whole process (the driver's threads with it),
// in microseconds.
double ProcessCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return 1e6 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_nsec);
}

class PostProcessRig : public qx::test::WorldFrameRig {
 public:
  PostProcessRig() : WorldFrameRig(50, kWidth, kHeight) {}
  // One frame with the record in force; its time in microseconds, and the
  // processor time it took added to cpuUs.
  double TimedFrame(const gfx::PostProcessSettings& settings, double* cpuUs = nullptr) {
    gfx::ApplyPostProcessSettings(settings, 1);
    double ignored[qx::client::kFramePassCount] = {};
    const double cpuStart = ProcessCpuUs();
    const auto start = Clock::now();
    Frame(ignored);
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (cpuUs != nullptr) *cpuUs += ProcessCpuUs() - cpuStart;
    return us;
  }
};

// Frames of the post-processed path with the pass timing on; each pass that
// ran gives its mean milliseconds a frame.
void AddPassTimes(benchmark::State& state, PostProcessRig& rig, const gfx::PostProcessSettings& settings) {
  constexpr int kTimedFrames = 8;
  gfx::SetPostPassTiming(true);
  for (int i = 0; i < kTimedFrames; ++i) rig.TimedFrame(settings);
  const gfx::PostPassTotals totals = gfx::GetPostPassTotals();
  gfx::SetPostPassTiming(false);
  if (totals.frames == 0) return;
  state.counters["post_draws"] = static_cast<double>(totals.draws) / totals.frames;
  for (int p = 0; p < gfx::kPostPassCount; ++p) {
    const double seconds = totals.seconds[static_cast<size_t>(p)];
    if (seconds <= 0.0) continue;
    const std::string name = gfx::PostPassName(static_cast<gfx::PostPass>(p));
    state.counters[name + "_ms"] = 1000.0 * seconds / totals.frames;
    state.counters[name + "_cpu_ms"] = 1000.0 * totals.cpuSeconds[static_cast<size_t>(p)] / totals.frames;
  }
}

void BM_PostProcessFrame(benchmark::State& state) {
  PostProcessRig rig;
  if (!rig.Ready()) {
    state.SkipWithError(rig.Why().c_str());
    return;
  }
  gfx::ReloadPostProcessSettings();
  // The argument is the upscale mode; the sample folder's own is 4.
  gfx::PostProcessSettings post = gfx::GetPostProcessSettings();
  post.UpscaleMode = static_cast<int>(state.range(0));
  gfx::PostProcessSettings classic = post;
  classic.PostProcessEnable = false;
  rig.Settle();
  // Both paths once before timing: the pass programs build on first use.
  rig.TimedFrame(post);
  // With QX_SCENE_SHOT_DIR set, the post-processed picture is kept there, to
  // compare a change of the passes against the picture before it. The
  // benchmark library calls this function several times (to settle its
  // iteration count, then once for each repetition), how many depending on
  // their times, and the later calls' pictures differ from the first's: only
  // the first call's picture, the same in every run of a build, is kept.
  static std::set<int64_t> shotArguments;
  const std::vector<uint8_t> shot = rig.ReadFrame();
  if (shotArguments.insert(state.range(0)).second) {
    rig.SaveShot(shot, ("post_frame_" + std::to_string(state.range(0)) + ".png").c_str());
  }
  rig.TimedFrame(classic);
  if (gfx::GetPostProcessFrameState().frameCounter == 0) {
    state.SkipWithError("the post-processed frame did not begin");
    return;
  }
  double postUs = 0.0;
  double classicUs = 0.0;
  double postCpuUs = 0.0;
  double classicCpuUs = 0.0;
  for (auto _ : state) {
    const double p = rig.TimedFrame(post, &postCpuUs);
    classicUs += rig.TimedFrame(classic, &classicCpuUs);
    postUs += p;
    state.SetIterationTime(p / 1e6);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["post_us"] = postUs / frames;
  state.counters["classic_us"] = classicUs / frames;
  state.counters["post_cpu_us"] = postCpuUs / frames;
  state.counters["classic_cpu_us"] = classicCpuUs / frames;
  state.counters["ratio"] = postUs > 0.0 ? classicUs / postUs : 0.0;
  state.counters["upscaled"] = gfx::GetPostProcessFrameState().upscaleActive ? 1.0 : 0.0;
  state.counters["render_width"] = gfx::GetPostProcessFrameState().renderWidth;
  AddPassTimes(state, rig, post);
  gfx::ResetPostProcessSettingsSource();
}
BENCHMARK(BM_PostProcessFrame)->Arg(0)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PostProcessPasses(benchmark::State& state) {
  PostProcessRig rig;
  if (!rig.Ready()) {
    state.SkipWithError(rig.Why().c_str());
    return;
  }
  gfx::ReloadPostProcessSettings();
  gfx::PostProcessSettings passes = gfx::GetPostProcessSettings();
  passes.ShadowEnable = true;
  passes.SSAOEnable = true;
  passes.BloomEnable = true;
  gfx::PostProcessSettings plain = passes;
  plain.ShadowEnable = false;
  plain.SSAOEnable = false;
  plain.BloomEnable = false;
  rig.Settle();
  rig.TimedFrame(passes);
  rig.TimedFrame(plain);
  if (gfx::GetPostProcessFrameState().frameCounter == 0) {
    state.SkipWithError("the post-processed frame did not begin");
    return;
  }
  double passesUs = 0.0;
  double plainUs = 0.0;
  for (auto _ : state) {
    const double p = rig.TimedFrame(passes);
    plainUs += rig.TimedFrame(plain);
    passesUs += p;
    state.SetIterationTime(p / 1e6);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["passes_us"] = passesUs / frames;
  state.counters["plain_us"] = plainUs / frames;
  state.counters["ratio"] = passesUs > 0.0 ? plainUs / passesUs : 0.0;
  gfx::ResetPostProcessSettingsSource();
}
BENCHMARK(BM_PostProcessPasses)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PostProcessMaterials(benchmark::State& state) {
  PostProcessRig rig;
  if (!rig.Ready()) {
    state.SkipWithError(rig.Why().c_str());
    return;
  }
  gfx::ReloadPostProcessSettings();
  gfx::PostProcessSettings lit = gfx::GetPostProcessSettings();
  lit.DynamicLights = 16;
  lit.MaterialQuality = 2;
  lit.EffectQuality = 3;
  lit.CharacterQuality = 3;
  gfx::PostProcessSettings unlit = lit;
  unlit.DynamicLights = 0;
  unlit.MaterialQuality = 0;
  unlit.EffectQuality = 0;
  unlit.CharacterQuality = 0;
  rig.Settle();
  rig.TimedFrame(lit);
  rig.TimedFrame(unlit);
  if (gfx::GetPostProcessFrameState().frameCounter == 0) {
    state.SkipWithError("the post-processed frame did not begin");
    return;
  }
  double litUs = 0.0;
  double unlitUs = 0.0;
  for (auto _ : state) {
    const double p = rig.TimedFrame(lit);
    unlitUs += rig.TimedFrame(unlit);
    litUs += p;
    state.SetIterationTime(p / 1e6);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["lit_us"] = litUs / frames;
  state.counters["unlit_us"] = unlitUs / frames;
  state.counters["ratio"] = litUs > 0.0 ? unlitUs / litUs : 0.0;
  gfx::ResetPostProcessSettingsSource();
}
BENCHMARK(BM_PostProcessMaterials)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
