// A crowd frame through the model flush: 400 animated characters of three
// meshes (1200 captured commands) on a small view, with the crowd paths on
// (instancing=1) beside the same frame with every command drawn on its own
// (all crowd paths off), both timed in the same iterations. Before timing,
// both paths draw the first frame and must leave the same image. "ratio" is
// the single draws' time over the crowd paths' time; the benchmark holds it
// to 0.85 of "ratio_bound" (tools/bench_ratios.sh). The time reported is the
// crowd paths' alone. The other counters give the GL draw calls and captured
// commands per frame of each, and what no flush can take away from a crowd
// frame, timed in the same iterations: the capture before the flush
// ("capture_ms", the same for both paths) and the rasterising of the frame's
// triangles in their cheapest form ("floor_raster_ms": every triangle's final
// vertices, placed before timing, each polygon's corners once, in one indexed
// draw per texture with the fixed pipeline's texture times colour, from the
// clear to the end of glFinish; before timing, it must draw the first frame's image as the
// crowd paths do, pixel for pixel). "ratio_bound" is the single draws' time over
// those two: a crowd path that beat it would have rasterised the frame for
// less than its plainest draw. The single draws' own wait after their calls
// ("single_raster_ms") is no floor: it is only the tail of the rasterising
// that overlapped the calls. The driver's work inside the single draw calls
// ("single_draw_ms"), the crowd path's own driver and raster times
// ("draw_ms", "raster_ms") and the driver's work inside the floor's draws
// ("floor_draw_ms", a part of floor_raster_ms) are figures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/CrowdTriangleFloor.h"
#include "bench/HiddenGLWindow.h"
#include "renderer/CrowdSwitches.h"
#include "graphics/GL.h"
#include "tests/renderer/CrowdSceneSupport.h"

namespace {

using namespace qx::client::graphics;

constexpr int kCharacters = 400;
// Poses of this many animation frames are made before timing and replayed.
constexpr int kAnimationFrames = 16;
constexpr uint64_t kSeed = 400;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct FrameSeconds {
  double total = 0.0;
  double finish = 0.0;  // the wait for the driver after the flush
  double draws = 0.0;   // inside the GL draw calls
};

// One frame drawn and finished by the driver, timed.
FrameSeconds TimedFrame(qx::test::CrowdScene& scene, const std::vector<qx::test::CrowdInstance>& crowd,
                        const CrowdSwitchKeys& keys, qx::test::CrowdFrame& frame) {
  SetCrowdSwitchKeysForTests(&keys);
  const uint64_t drawNanosecondsBefore = qx::gl::Counters().drawNanoseconds;
  const auto start = std::chrono::steady_clock::now();
  frame = scene.Draw(crowd);
  const auto drawn = std::chrono::steady_clock::now();
  glFinish();
  const double draws = 1e-9 * static_cast<double>(qx::gl::Counters().drawNanoseconds - drawNanosecondsBefore);
  return {SecondsSince(start), SecondsSince(drawn), draws};
}

void BM_CrowdFlush(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"crowd flush bench");
  window.ExitUnlessReady();
  qx::test::CrowdScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("crowd scene set-up failed");
    return;
  }
  qx::gl::SetDrawTiming(true);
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
    qx::gl::SetDrawTiming(false);
    state.SkipWithError("the crowd paths drew another image than the single draws");
    return;
  }

  // The floor's triangles; its first frame is checked against the crowd
  // paths' image, and the crowd paths must still draw that image after the
  // floor drew.
  qx::bench::CrowdTriangleFloor floor(scene.Model(), frames);
  floor.Draw(0);
  const std::vector<uint8_t> floorImage = qx::test::CrowdScene::ReadImage();
  // A floor that drew another image would be no form of the same work.
  TimedFrame(scene, frames[0], crowdKeys, frame);
  const char* floorError = nullptr;
  if (floorImage != crowdImage) floorError = "the floor drew another image than the crowd paths";
  else if (qx::test::CrowdScene::ReadImage() != crowdImage) floorError = "the crowd paths drew another image after the floor's draw";
  if (floorError != nullptr) {
    SetCrowdSwitchKeysForTests(nullptr);
    qx::gl::SetDrawTiming(false);
    state.SkipWithError(floorError);
    return;
  }

  double singleSeconds = 0.0;
  double floorRasterSeconds = 0.0;
  double floorDrawSeconds = 0.0;
  double crowdSeconds = 0.0;
  double captureSeconds = 0.0;
  double rasterSeconds = 0.0;
  double drawSeconds = 0.0;
  double singleDrawSeconds = 0.0;
  double singleRasterSeconds = 0.0;
  uint64_t singleCalls = 0;
  uint64_t crowdCalls = 0;
  uint64_t commands = 0;
  size_t next = 0;
  for (auto _ : state) {
    const size_t current = next;
    const std::vector<qx::test::CrowdInstance>& crowd = frames[current];
    next = (next + 1) % frames.size();
    const FrameSeconds single = TimedFrame(scene, crowd, singleKeys, frame);
    singleSeconds += single.total;
    singleDrawSeconds += single.draws;
    singleRasterSeconds += single.finish;
    singleCalls += frame.drawCalls;
    const FrameSeconds seconds = TimedFrame(scene, crowd, crowdKeys, frame);
    crowdSeconds += seconds.total;
    captureSeconds += frame.captureSeconds;
    rasterSeconds += seconds.finish;
    drawSeconds += seconds.draws;
    crowdCalls += frame.drawCalls;
    commands += frame.commands;
    state.SetIterationTime(seconds.total);
    const uint64_t floorDrawBefore = qx::gl::Counters().drawNanoseconds;
    floorRasterSeconds += floor.Draw(current);
    floorDrawSeconds += 1e-9 * static_cast<double>(qx::gl::Counters().drawNanoseconds - floorDrawBefore);
  }
  SetCrowdSwitchKeysForTests(nullptr);
  qx::gl::SetDrawTiming(false);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = static_cast<double>(crowdCalls) / iterations;
  state.counters["single_draw_calls"] = static_cast<double>(singleCalls) / iterations;
  state.counters["commands"] = static_cast<double>(commands) / iterations;
  state.counters["single_ms"] = 1000.0 * singleSeconds / iterations;
  state.counters["capture_ms"] = 1000.0 * captureSeconds / iterations;
  state.counters["raster_ms"] = 1000.0 * rasterSeconds / iterations;
  state.counters["draw_ms"] = 1000.0 * drawSeconds / iterations;
  state.counters["single_draw_ms"] = 1000.0 * singleDrawSeconds / iterations;
  state.counters["single_raster_ms"] = 1000.0 * singleRasterSeconds / iterations;
  if (crowdSeconds > 0.0) state.counters["ratio"] = singleSeconds / crowdSeconds;
  state.counters["floor_raster_ms"] = 1000.0 * floorRasterSeconds / iterations;
  state.counters["floor_draw_ms"] = 1000.0 * floorDrawSeconds / iterations;
  const double floorSeconds = captureSeconds + floorRasterSeconds;
  if (floorSeconds > 0.0) state.counters["ratio_bound"] = singleSeconds / floorSeconds;
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_CrowdFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
