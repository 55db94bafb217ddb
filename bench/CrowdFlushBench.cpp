// A crowd frame through the model flush: 400 animated characters of three
// meshes (1200 captured commands) on a small view, with the crowd paths on
// (instancing=1) and with every command drawn on its own (instancing=0). The
// counters give the GL draw calls and captured commands per frame; the
// crowd paths are expected to be several times faster.
#include <benchmark/benchmark.h>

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

void BM_CrowdFlush(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"crowd flush bench");
  if (!window.Ready()) {
    state.SkipWithError("no OpenGL display available");
    return;
  }
  const CrowdSwitchKeys keys = state.range(0) != 0 ? CrowdSwitchKeys{} : qx::test::AllCrowdPathsOff();
  qx::test::CrowdScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("crowd scene set-up failed");
    return;
  }
  SetCrowdSwitchKeysForTests(&keys);
  std::vector<std::vector<qx::test::CrowdInstance>> frames;
  for (int f = 0; f < kAnimationFrames; ++f) frames.push_back(qx::test::MakeCrowd(kCharacters, kSeed, f));

  // The first frame makes the shared GPU buffers and the driver's program
  // variants; the benchmark is about the frames after it.
  scene.Draw(frames[0]);
  glFinish();

  uint64_t drawCalls = 0;
  uint64_t commands = 0;
  size_t next = 0;
  for (auto _ : state) {
    const qx::test::CrowdFrame frame = scene.Draw(frames[next]);
    next = (next + 1) % frames.size();
    drawCalls += frame.drawCalls;
    commands += frame.commands;
    glFinish();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / iterations;
  state.counters["commands"] = static_cast<double>(commands) / iterations;
  state.SetItemsProcessed(state.iterations() * kCharacters);
  SetCrowdSwitchKeysForTests(nullptr);
}
// The single-draw case runs first: after a crowd case has run, the process
// (driver and allocator caches) makes later single draws look cheaper than in
// a client that never drew a crowd.
BENCHMARK(BM_CrowdFlush)->ArgName("instancing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
