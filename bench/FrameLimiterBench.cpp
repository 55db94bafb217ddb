// The real frame limiter holding 60 frames per second for about two seconds
// of idle frames: the rate it achieves and the processor time it burns.
// Beside it, the same frames held by a plain sleep until each deadline on the
// steady clock (the least a limiter can do): "ratio" is the plain loop's
// time over the limiter's (1 when the limiter keeps the cadence as well).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "app/ClientClock.h"
#include "app/FrameLimiter.h"

namespace {

using qx::client::FrameLimiter;

constexpr int kFrames = 120;
constexpr double kPeriodMs = 1000.0 / 60.0;

double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Held {
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  int late = 0;
};

Held HoldWithLimiter() {
  FrameLimiter limiter;
  limiter.WaitForNextFrame(kPeriodMs);  // sets the cadence
  Held held;
  const double cpuStart = ThreadCpuSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    if (limiter.WaitForNextFrame(kPeriodMs) == 0.0) ++held.late;
  }
  held.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  held.cpuSeconds = ThreadCpuSeconds() - cpuStart;
  return held;
}

Held HoldWithPlainSleep() {
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double, std::milli>(kPeriodMs));
  auto deadline = std::chrono::steady_clock::now() + period;
  std::this_thread::sleep_until(deadline);  // sets the cadence
  Held held;
  const double cpuStart = ThreadCpuSeconds();
  const auto wallStart = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) {
    deadline += period;
    if (std::chrono::steady_clock::now() >= deadline) ++held.late;
    std::this_thread::sleep_until(deadline);
  }
  held.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  held.cpuSeconds = ThreadCpuSeconds() - cpuStart;
  return held;
}

void BM_FrameLimiter60Fps(benchmark::State& state) {
  Held limiter;
  Held plain;
  for (auto _ : state) {
    plain = HoldWithPlainSleep();
    limiter = HoldWithLimiter();
    state.SetIterationTime(limiter.wallSeconds);
  }
  state.counters["fps"] = kFrames / limiter.wallSeconds;
  state.counters["cpu_pct_of_core"] = 100.0 * limiter.cpuSeconds / limiter.wallSeconds;
  state.counters["late_frames"] = limiter.late;
  state.counters["plain_fps"] = kFrames / plain.wallSeconds;
  state.counters["plain_cpu_pct_of_core"] = 100.0 * plain.cpuSeconds / plain.wallSeconds;
  if (limiter.wallSeconds > 0.0) state.counters["ratio"] = plain.wallSeconds / limiter.wallSeconds;
}
BENCHMARK(BM_FrameLimiter60Fps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
