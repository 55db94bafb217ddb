// The worker lane pool on a bone-palette-sized job: how the time of one
// ParallelFor scales with the lane count, and what a call costs when the
// work per item is tiny. Each iteration also runs the same items one after
// the other on the calling thread, timed apart: "ratio" is that serial
// loop's time over the ParallelFor's (above 1 where the lanes pay off; on a
// busy machine they gain less); the time reported is the ParallelFor's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "graphics/ThreadLanePool.h"

namespace {

using qx::client::graphics::ThreadLaneFunction;
using qx::client::graphics::ThreadLanePool;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// About the work of skinning one bone matrix per item.
struct MatrixWork {
  std::vector<float> out = std::vector<float>(4096 * 12);
  static void Run(void* user, int index) {
    float* m = static_cast<MatrixWork*>(user)->out.data() + static_cast<size_t>(index) * 12;
    for (int k = 0; k < 12; ++k) m[k] = std::sin(static_cast<float>(index + k)) * std::cos(static_cast<float>(k));
  }
};

void Touch(void* user, int index) { static_cast<int*>(user)[index & 63] += 1; }

// The serial loop and the ParallelFor over the same n items, each timed.
void TimeAgainstSerial(benchmark::State& state, ThreadLanePool& pool, int n, ThreadLaneFunction run, void* user) {
  double serialSeconds = 0.0;
  double poolSeconds = 0.0;
  for (auto _ : state) {
    const auto serialStart = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) run(user, i);
    benchmark::ClobberMemory();
    serialSeconds += SecondsSince(serialStart);

    const auto start = std::chrono::steady_clock::now();
    pool.ParallelFor(n, run, user);
    benchmark::ClobberMemory();
    const double seconds = SecondsSince(start);
    poolSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (poolSeconds > 0.0) state.counters["ratio"] = serialSeconds / poolSeconds;
  state.counters["lanes_used"] = pool.LastLanes();
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_ParallelForMatrices(benchmark::State& state) {
  ThreadLanePool pool(static_cast<unsigned>(state.range(0)));
  MatrixWork work;
  TimeAgainstSerial(state, pool, 4096, &MatrixWork::Run, &work);
  benchmark::DoNotOptimize(work.out.data());
}
BENCHMARK(BM_ParallelForMatrices)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseManualTime();

void BM_ParallelForTinyJob(benchmark::State& state) {
  ThreadLanePool pool(static_cast<unsigned>(state.range(0)));
  int sink[64] = {};
  TimeAgainstSerial(state, pool, 64, &Touch, sink);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ParallelForTinyJob)->Arg(1)->Arg(8)->UseManualTime();

}  // namespace
