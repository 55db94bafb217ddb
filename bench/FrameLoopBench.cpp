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
#include "app/FrameLoop.h"
#include "app/FrameProfiler.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/HeadlessGraphicsContext.h"
#include "net/NetworkPump.h"
#include "platform/HeadlessPlatformApp.h"
#include "scenes/SceneTick.h"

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

void SceneFrameTickOnly() { SDKChrono::Instance().Tick(); }

void RunIdleFrames(benchmark::State& state, bool profiling) {
  if (profiling) {
    setenv("QX_FRAME_PROFILER", "1", 1);
  } else {
    setenv("QX_FRAME_PROFILER", "0", 1);
  }
  ReloadFrameProfilerConfig();
  ClearFrameStageTable();

  SteppedClock clock;
  SetClockSource(&clock);
  ResetFrameClock();
  platform::HeadlessPlatformApp app;
  graphics::GraphicsPresenter::SetDeviceFactory(
        [] { return std::make_unique<graphics::HeadlessGraphicsContext>(); });
    graphics::GraphicsPresenter::CreateDevice(graphics::GraphicsDeviceDesc{});
  qx::network::SetNetworkPumpStep(nullptr);
  qx::scenes::SetCurrentSceneStep(SceneFrameTickOnly);

  FrameStep frameStep;
  int hookCalls = 0;
  MainLoopContext context{app, frameStep, [&hookCalls] { ++hookCalls; }};
  // The first frame starts the limiter's cadence and waits for its deadline.
  RunClientFrame(context);
  // A little more than the limiter's period per frame: every deadline has
  // passed when the frame reaches the limiter.
  const double stepMs = SDKChrono::Instance().TargetFramePeriodMs() + 0.01;
  clock.waits = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    clock.nowMs += stepMs;
    RunClientFrame(context);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (clock.waits != 0) state.SkipWithError("the frame limiter waited inside a timed frame");
  benchmark::DoNotOptimize(hookCalls);
  // Share of a 60 Hz frame that one idle pass takes, in percent.
  const double iterations = static_cast<double>(state.iterations());
  state.counters["frame_share_pct"] = iterations > 0 ? 100.0 * (seconds * 1000.0 / iterations) / kFrameMs : 0.0;

  qx::scenes::SetCurrentSceneStep(nullptr);
  graphics::GraphicsPresenter::DestroyDevice();
  SetClockSource(nullptr);
  ResetFrameClock();
  unsetenv("QX_FRAME_PROFILER");
  ReloadFrameProfilerConfig();
  ClearFrameStageTable();
}

void BM_IdleFrame(benchmark::State& state) {
  RunIdleFrames(state, false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameProfiled(benchmark::State& state) {
  RunIdleFrames(state, true);
}
BENCHMARK(BM_IdleFrameProfiled)->Unit(benchmark::kMicrosecond);

}  // namespace
