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
// rasteriser).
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
#include <benchmark/benchmark.h>

#include <chrono>

#include "graphics/GL.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/main/WorldFrameRig.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace gfx = qx::client::graphics;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

class PostProcessRig : public qx::test::WorldFrameRig {
 public:
  PostProcessRig() : WorldFrameRig(50, kWidth, kHeight) {}
  // One frame with the record in force; its time in microseconds.
  double TimedFrame(const gfx::PostProcessSettings& settings) {
    gfx::ApplyPostProcessSettings(settings, 1);
    double ignored[qx::client::kFramePassCount] = {};
    const auto start = Clock::now();
    Frame(ignored);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }
};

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
  rig.TimedFrame(classic);
  if (gfx::GetPostProcessFrameState().frameCounter == 0) {
    state.SkipWithError("the post-processed frame did not begin");
    return;
  }
  double postUs = 0.0;
  double classicUs = 0.0;
  for (auto _ : state) {
    const double p = rig.TimedFrame(post);
    classicUs += rig.TimedFrame(classic);
    postUs += p;
    state.SetIterationTime(p / 1e6);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["post_us"] = postUs / frames;
  state.counters["classic_us"] = classicUs / frames;
  state.counters["ratio"] = postUs > 0.0 ? classicUs / postUs : 0.0;
  state.counters["upscaled"] = gfx::GetPostProcessFrameState().upscaleActive ? 1.0 : 0.0;
  state.counters["render_width"] = gfx::GetPostProcessFrameState().renderWidth;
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
