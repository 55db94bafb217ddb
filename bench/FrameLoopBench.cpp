// Cost of one idle pass of the main loop: the frame hook, the network and
// update stages, the scene frame with its clock tick, and the presentation,
// with no network, no messages pending and the frame limiter left out: the
// stepped clock puts every timed frame past its deadline, so the limiter
// returns without waiting (counted, and an error if it waits).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "main/FrameLoop.h"
#include "app/FrameProfiler.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/HeadlessGraphicsContext.h"
#include "net/NetworkPump.h"
#include "platform/HeadlessPlatformApp.h"
#include "scenes/SceneState.h"

namespace {

using namespace qx::client;

constexpr double kFrameMs = 1000.0 / 60.0;

// Moves when the benchmark advances it, and when the frame limiter waits on
// it: a sleep ends at its target, a pause moves it a little, so a wait always
// ends. The benchmark advances it past each frame's deadline, so the limiter
// finds every timed frame late and returns at once; the waits are counted.
class SteppedClock final : public IClockSource {
 public:
  double NowMs() override { return nowMs; }
  void SleepUntilMs(double timeMs) override {
    ++waits;
    nowMs = timeMs > nowMs ? timeMs : nowMs;
  }
  void YieldSlice() override { Pause(); }
  void Pause() override {
    ++waits;
    nowMs += 0.05;
  }
  double nowMs = 1000.0;
  int waits = 0;
};

// The headless device, the stepped clock and the profiler switch of one
// benchmark run, undone when it ends.
class FrameRig {
 public:
  explicit FrameRig(bool profiling) {
    setenv("QX_FRAME_PROFILER", profiling ? "1" : "0", 1);
    ReloadFrameProfilerConfig();
    ClearFrameStageTable();
    SetClockSource(&clock);
    ResetFrameClock();
    graphics::GraphicsPresenter::SetDeviceFactory(
        [] { return std::make_unique<graphics::HeadlessGraphicsContext>(); });
    graphics::GraphicsPresenter::CreateDevice(graphics::GraphicsDeviceDesc{});
    qx::network::SetNetworkPumpStep(nullptr);
    qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
    // The first frame starts the limiter's cadence and waits for its deadline.
    RunClientFrame(context);
    clock.waits = 0;
  }
  ~FrameRig() {
    qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
    graphics::GraphicsPresenter::DestroyDevice();
    SetClockSource(nullptr);
    ResetFrameClock();
    unsetenv("QX_FRAME_PROFILER");
    ReloadFrameProfilerConfig();
    ClearFrameStageTable();
  }
  // One pass, a little more than the limiter's period after the last: every
  // deadline has passed when the frame reaches the limiter.
  void Pass() {
    clock.nowMs += SDKChrono::Instance().TargetFramePeriodMs() + 0.01;
    RunClientFrame(context);
  }

  SteppedClock clock;
  platform::HeadlessPlatformApp app;
  FrameStep frameStep;
  int hookCalls = 0;
  MainLoopContext context{app, frameStep, [this] { ++hookCalls; }};
};

void RunIdleFrames(benchmark::State& state, bool profiling) {
  FrameRig rig(profiling);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) rig.Pass();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (rig.clock.waits != 0) state.SkipWithError("the frame limiter waited inside a timed frame");
  benchmark::DoNotOptimize(rig.hookCalls);
  // Share of a 60 Hz frame that one idle pass takes, in percent.
  const double iterations = static_cast<double>(state.iterations());
  state.counters["frame_share_pct"] = iterations > 0 ? 100.0 * (seconds * 1000.0 / iterations) / kFrameMs : 0.0;
}

// The login scene's frame (its process step is the scene frame) over the null
// scene steps and frame services, against the idle pass without a scene on
// the same rig: scene_over_idle = scene pass time / idle pass time (a
// figure: the two do different work).
void BM_SceneFrameOverNullSteps(benchmark::State& state) {
  FrameRig rig(false);
  // The scene frame's first pass starts the limiter's cadence of its own.
  qx::scenes::CurrentSceneId = qx::scenes::kSceneLogin;
  rig.Pass();
  rig.clock.waits = 0;
  std::chrono::steady_clock::duration idle{};
  std::chrono::steady_clock::duration scene{};
  for (auto _ : state) {
    qx::scenes::CurrentSceneId = qx::scenes::kSceneNone;
    auto start = std::chrono::steady_clock::now();
    rig.Pass();
    idle += std::chrono::steady_clock::now() - start;
    qx::scenes::CurrentSceneId = qx::scenes::kSceneLogin;
    start = std::chrono::steady_clock::now();
    rig.Pass();
    scene += std::chrono::steady_clock::now() - start;
  }
  if (rig.clock.waits != 0) state.SkipWithError("the frame limiter waited inside a timed frame");
  const double idleNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(idle).count());
  const double sceneNs = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(scene).count());
  const double iterations = static_cast<double>(state.iterations());
  state.counters["scene_over_idle"] = idleNs > 0 ? sceneNs / idleNs : 0.0;
  state.counters["scene_frame_us"] = iterations > 0 ? sceneNs / iterations / 1000.0 : 0.0;
  state.counters["idle_frame_us"] = iterations > 0 ? idleNs / iterations / 1000.0 : 0.0;
}
BENCHMARK(BM_SceneFrameOverNullSteps)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  RunIdleFrames(state, false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameProfiled(benchmark::State& state) {
  RunIdleFrames(state, true);
}
BENCHMARK(BM_IdleFrameProfiled)->Unit(benchmark::kMicrosecond);

}  // namespace
