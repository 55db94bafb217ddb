// The particle update over a full pool against a plain loop that ages and
// moves the same records the same way (the same turn of the velocity by the
// angles, the same freeing at the end of life), both in the same process.
// Lives are long enough that nothing dies while timed.
// BM_UpdateFullPool: moving particles of one type without a step of its own.
// BM_UpdateMixedTypes: sparks, hit glints, flames, torch flames, smoke puffs,
// blood and hit marks, each run through its type's step, so the ratio shows
// what the per-type steps cost on top of ageing and moving.
// ratio = plain loop time / update time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/Math3D.h"
#include "platform/Random.h"
#include "world/fx/ParticlePool.h"

namespace {

using namespace qx;
using world::fx::ParticleRecord;

struct Kind {
  int type, subType;
};
constexpr Kind kMovingOnly[] = {{32000, 0}};
constexpr Kind kMix[] = {{32048, 0}, {32048, 2}, {32049, 3},  {32071, 0},  {32071, 2}, {32077, 3},
                         {32101, 0}, {32101, 2}, {32101, 21}, {32101, 17}, {32083, 0}, {32281, 0}};

template <size_t N>
void FillPool(const Kind (&kinds)[N], float speed) {
  world::fx::ClearParticles();
  client::SeedRandom(5);
  const float light[3] = {1.0f, 0.8f, 0.6f};
  for (int i = 0; i < world::fx::kMaxParticles; ++i) {
    const Kind& k = kinds[static_cast<size_t>(i) % N];
    const float at[3] = {static_cast<float>(i % 200) * 10.0f, 100.0f, 200.0f};
    const float angle[3] = {0.0f, 0.0f, static_cast<float>(i % 360)};
    const int slot = world::fx::SpawnParticle(k.type, at, angle, light, k.subType, 1.0f, nullptr);
    ParticleRecord& p = world::fx::Particle(slot);
    p.Life = p.PrevLife = 1e12;
    if (speed != 0.0f) p.Velocity[1] = speed;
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

// Times the pool's update and the plain loop over copies of the filled pool.
void TimeAgainstPlainLoop(benchmark::State& state) {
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
  state.counters["ratio"] = static_cast<double>(plainTime.count()) / static_cast<double>(poolTime.count());
  world::fx::ClearParticles();
}

void BM_UpdateFullPool(benchmark::State& state) {
  FillPool(kMovingOnly, 2.0f);
  TimeAgainstPlainLoop(state);
}
BENCHMARK(BM_UpdateFullPool);

void BM_UpdateMixedTypes(benchmark::State& state) {
  FillPool(kMix, 0.0f);
  TimeAgainstPlainLoop(state);
}
BENCHMARK(BM_UpdateMixedTypes);

}  // namespace
