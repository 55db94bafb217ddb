// A crowd frame through the model flush: 400 animated characters of three
// meshes (1200 captured commands) on a small view, with the crowd paths on
// (instancing=1) beside the same frame with every command drawn on its own
// (all crowd paths off), both timed in the same iterations. Before timing,
// both paths draw the first frame and must leave the same image. "ratio" is
// the single draws' time over the crowd paths' time (the aim is 5 or more);
// the time reported is the crowd paths' alone. The other counters give the GL
// draw calls and captured commands per frame of each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/HiddenGLWindow.h"
#include "graphics/CrowdSwitches.h"
#include "graphics/GL.h"
#include "tests/graphics/CrowdSceneSupport.h"

namespace {

using namespace qx::client::graphics;

constexpr int kCharacters = 400;
// Poses of this many animation frames are made before timing and replayed.
constexpr int kAnimationFrames = 16;
constexpr uint64_t kSeed = 400;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One frame drawn and finished by the driver, timed.
double TimedFrame(qx::test::CrowdScene& scene, const std::vector<qx::test::CrowdInstance>& crowd,
                  const CrowdSwitchKeys& keys, qx::test::CrowdFrame& frame) {
  SetCrowdSwitchKeysForTests(&keys);
  const auto start = std::chrono::steady_clock::now();
  frame = scene.Draw(crowd);
  glFinish();
  return SecondsSince(start);
}

void BM_CrowdFlush(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"crowd flush bench");
  if (!window.Ready()) {
    state.SkipWithError("no OpenGL display available");
    return;
  }
  qx::test::CrowdScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("crowd scene set-up failed");
    return;
  }
  const CrowdSwitchKeys crowdKeys{};
  const CrowdSwitchKeys singleKeys = qx::test::AllCrowdPathsOff();
  std::vector<std::vector<qx::test::CrowdInstance>> frames;
  for (int f = 0; f < kAnimationFrames; ++f) frames.push_back(qx::test::MakeCrowd(kCharacters, kSeed, f));

  // The first frame of each path makes the shared GPU buffers and the
  // driver's program variants; it is also the image check.
  qx::test::CrowdFrame frame;
  TimedFrame(scene, frames[0], singleKeys, frame);
  const std::vector<uint8_t> singleImage = qx::test::CrowdScene::ReadImage();
  TimedFrame(scene, frames[0], crowdKeys, frame);
  const std::vector<uint8_t> crowdImage = qx::test::CrowdScene::ReadImage();
  if (singleImage != crowdImage) {
    SetCrowdSwitchKeysForTests(nullptr);
    state.SkipWithError("the crowd paths drew another image than the single draws");
    return;
  }

  double singleSeconds = 0.0;
  double crowdSeconds = 0.0;
  uint64_t singleCalls = 0;
  uint64_t crowdCalls = 0;
  uint64_t commands = 0;
  size_t next = 0;
  for (auto _ : state) {
    const std::vector<qx::test::CrowdInstance>& crowd = frames[next];
    next = (next + 1) % frames.size();
    singleSeconds += TimedFrame(scene, crowd, singleKeys, frame);
    singleCalls += frame.drawCalls;
    const double seconds = TimedFrame(scene, crowd, crowdKeys, frame);
    crowdSeconds += seconds;
    crowdCalls += frame.drawCalls;
    commands += frame.commands;
    state.SetIterationTime(seconds);
  }
  SetCrowdSwitchKeysForTests(nullptr);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = static_cast<double>(crowdCalls) / iterations;
  state.counters["single_draw_calls"] = static_cast<double>(singleCalls) / iterations;
  state.counters["commands"] = static_cast<double>(commands) / iterations;
  state.counters["single_ms"] = 1000.0 * singleSeconds / iterations;
  if (crowdSeconds > 0.0) state.counters["ratio"] = singleSeconds / crowdSeconds;
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_CrowdFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
