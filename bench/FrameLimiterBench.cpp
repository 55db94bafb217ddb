// The real frame limiter holding 60 frames per second for about two seconds
// of idle frames: the rate it achieves and the processor time it burns.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "app/ClientClock.h"
#include "app/FrameLimiter.h"

namespace {

using qx::client::FrameLimiter;

double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_FrameLimiter60Fps(benchmark::State& state) {
  constexpr int kFrames = 120;
  constexpr double kPeriodMs = 1000.0 / 60.0;
  double fps = 0.0;
  double cpuPercent = 0.0;
  double lateFrames = 0.0;
  for (auto _ : state) {
    FrameLimiter limiter;
    limiter.WaitForNextFrame(kPeriodMs);  // sets the cadence
    const double cpuStart = ThreadCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    int late = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      if (limiter.WaitForNextFrame(kPeriodMs) == 0.0) ++late;
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpuSeconds = ThreadCpuSeconds() - cpuStart;
    fps = kFrames / wallSeconds;
    cpuPercent = 100.0 * cpuSeconds / wallSeconds;
    lateFrames = late;
  }
  state.counters["fps"] = fps;
  state.counters["cpu_pct_of_core"] = cpuPercent;
  state.counters["late_frames"] = lateFrames;
}
BENCHMARK(BM_FrameLimiter60Fps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
