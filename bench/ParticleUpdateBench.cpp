// The particle update over a full pool of moving particles against a plain
// loop that ages and moves the same records the same way (the same turn of
// the velocity by the angles, the same freeing at the end of life), both in
// the same process. Lives are long enough that nothing dies while timed.
// ratio = update time / plain loop time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/Math3D.h"
#include "world/fx/ParticlePool.h"

namespace {

using namespace qx;
using world::fx::ParticleRecord;

void FillPool() {
  world::fx::ClearParticles();
  const float light[3] = {1.0f, 1.0f, 1.0f};
  for (int i = 0; i < world::fx::kMaxParticles; ++i) {
    const float at[3] = {static_cast<float>(i), 100.0f, 200.0f};
    const float angle[3] = {0.0f, 0.0f, static_cast<float>(i % 360)};
    const int slot = world::fx::SpawnParticle(32000, at, angle, light, 0, 1.0f, nullptr);
    ParticleRecord& p = world::fx::Particle(slot);
    p.Life = p.PrevLife = 1e12;
    p.Velocity[1] = 2.0f;
  }
}

void PlainUpdate(std::vector<ParticleRecord>& records, float t) {
  for (ParticleRecord& p : records) {
    if (!p.Live) continue;
    p.PrevLife = p.Life;
    p.Life -= t;
    client::Matrix34 turn;
    client::EulerDegreesToMatrix(p.Angle, turn);
    float step[3];
    client::RotateVector(p.Velocity, turn, step);
    for (int k = 0; k < 3; ++k) p.Position[k] += step[k] * t;
    if (p.Life <= 0.0) p.Live = false;
  }
}

void BM_UpdateFullPool(benchmark::State& state) {
  FillPool();
  std::vector<ParticleRecord> plain(world::fx::kMaxParticles);
  for (int i = 0; i < world::fx::kMaxParticles; ++i) plain[static_cast<size_t>(i)] = world::fx::Particle(i);
  using Clock = std::chrono::steady_clock;
  Clock::duration poolTime{}, plainTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    world::fx::UpdateParticlesBy(1.0f);
    const auto middle = Clock::now();
    PlainUpdate(plain, 1.0f);
    benchmark::DoNotOptimize(plain.data());
    const auto end = Clock::now();
    poolTime += middle - start;
    plainTime += end - middle;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pool_us"] = std::chrono::duration<double, std::micro>(poolTime).count() / n;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / n;
  state.counters["ratio"] = static_cast<double>(poolTime.count()) / static_cast<double>(plainTime.count());
  world::fx::ClearParticles();
}
BENCHMARK(BM_UpdateFullPool);

}  // namespace
