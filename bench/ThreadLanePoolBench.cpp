// The worker lane pool on a bone-palette-sized job: how the time of one
// ParallelFor scales with the lane count, and what a call costs when the
// work per item is tiny.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "graphics/ThreadLanePool.h"

namespace {

using qx::client::graphics::ThreadLanePool;

// About the work of skinning one bone matrix per item.
struct MatrixWork {
  std::vector<float> out = std::vector<float>(4096 * 12);
  static void Run(void* user, int index) {
    float* m = static_cast<MatrixWork*>(user)->out.data() + static_cast<size_t>(index) * 12;
    for (int k = 0; k < 12; ++k) m[k] = std::sin(static_cast<float>(index + k)) * std::cos(static_cast<float>(k));
  }
};

void BM_ParallelForMatrices(benchmark::State& state) {
  ThreadLanePool pool(static_cast<unsigned>(state.range(0)));
  MatrixWork work;
  for (auto _ : state) {
    pool.ParallelFor(4096, &MatrixWork::Run, &work);
    benchmark::DoNotOptimize(work.out.data());
  }
  state.counters["lanes_used"] = pool.LastLanes();
  state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_ParallelForMatrices)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime();

void Touch(void* user, int index) { static_cast<int*>(user)[index & 63] += 1; }

void BM_ParallelForTinyJob(benchmark::State& state) {
  ThreadLanePool pool(static_cast<unsigned>(state.range(0)));
  int sink[64] = {};
  for (auto _ : state) {
    pool.ParallelFor(64, &Touch, sink);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["lanes_used"] = pool.LastLanes();
}
BENCHMARK(BM_ParallelForTinyJob)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
