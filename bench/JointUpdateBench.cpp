// The joint loop over a pool of lightning joints with full tails, moved on
// the joint lane pool against the same joints moved inline on one thread,
// both in the same process. Lives are long enough that nothing dies while
// timed. ratio = inline time / parallel time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/ThreadLanePool.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/JointUpdate.h"

namespace {

using namespace qx;

void FillPool(int count) {
  world::fx::ClearJoints();
  for (int i = 0; i < count; ++i) {
    const float at[3] = {static_cast<float>(i), 100.0f, 200.0f};
    const float angle[3] = {0.0f, 0.0f, static_cast<float>(i % 360)};
    world::fx::SpawnJoint(assets::BITMAP_JOINT_THUNDER, at, at, angle, 17, nullptr, 20.0f);
    world::fx::JointRecord& j = world::fx::Joint(i);
    j.Life = j.PrevLife = 1e12;
    j.TailCount = j.TailCapacity - 1;
  }
}

void BM_UpdateJointsParallelAgainstInline(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  client::graphics::ThreadLanePool lanes(4);
  world::fx::SetJointLanePoolForTests(&lanes);
  FillPool(count);
  using Clock = std::chrono::steady_clock;
  Clock::duration parallelTime{}, inlineTime{};
  for (auto _ : state) {
    world::fx::OverrideJointSettings(1, 1, 1);
    const auto start = Clock::now();
    world::fx::UpdateJoints();
    const auto middle = Clock::now();
    world::fx::OverrideJointSettings(0, 1, 1);
    world::fx::UpdateJoints();
    const auto end = Clock::now();
    parallelTime += middle - start;
    inlineTime += end - middle;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["parallel_us"] = std::chrono::duration<double, std::micro>(parallelTime).count() / n;
  state.counters["inline_us"] = std::chrono::duration<double, std::micro>(inlineTime).count() / n;
  state.counters["ratio"] = static_cast<double>(inlineTime.count()) / static_cast<double>(parallelTime.count());
  world::fx::ClearJoints();
  world::fx::OverrideJointSettings(-1, -1, -1);
  world::fx::SetJointLanePoolForTests(nullptr);
}
BENCHMARK(BM_UpdateJointsParallelAgainstInline)->Arg(64)->Arg(400);

// A full pool of lightning of the subtypes that run on the lanes, each
// laying its whole tail toward its target every frame (the type cases),
// moved on the lanes against the same joints moved inline.
void FillMixedLightning() {
  world::fx::ClearJoints();
  world::fx::ClearParticles();
  constexpr int kSubTypes[] = {0, 1, 4, 5, 7, 11, 16, 17, 18, 19, 20, 25, 26, 33};
  for (int i = 0; i < world::fx::kMaxJoints; ++i) {
    const float at[3] = {static_cast<float>(i % 40) * 50.0f, static_cast<float>(i / 40) * 50.0f, 200.0f};
    const float target[3] = {at[0] + 900.0f, at[1] - 400.0f, 100.0f};
    const float angle[3] = {0.0f, 0.0f, static_cast<float>(i * 37 % 360)};
    const int subType = kSubTypes[i % std::size(kSubTypes)];
    world::fx::SpawnJoint(assets::BITMAP_JOINT_THUNDER, at, target, angle, subType, nullptr, i % 2 ? 50.0f : 10.0f);
    world::fx::JointRecord& j = world::fx::Joint(i);
    j.Life = j.PrevLife = 1e12;
    j.LifeTicks = j.LifeFrames = 1 << 30;
  }
}

void BM_UpdateMixedLightningPool(benchmark::State& state) {
  client::graphics::ThreadLanePool lanes(4);
  world::fx::SetJointLanePoolForTests(&lanes);
  client::WorldTimeMs = 600.0;  // arrivals make no further bolts
  FillMixedLightning();
  using Clock = std::chrono::steady_clock;
  Clock::duration parallelTime{}, inlineTime{};
  for (auto _ : state) {
    world::fx::ClearParticles();
    world::fx::OverrideJointSettings(1, 1, 1);
    const auto start = Clock::now();
    world::fx::UpdateJoints();
    const auto middle = Clock::now();
    world::fx::ClearParticles();
    world::fx::OverrideJointSettings(0, 1, 1);
    const auto again = Clock::now();
    world::fx::UpdateJoints();
    const auto end = Clock::now();
    parallelTime += middle - start;
    inlineTime += end - again;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["parallel_us"] = std::chrono::duration<double, std::micro>(parallelTime).count() / n;
  state.counters["inline_us"] = std::chrono::duration<double, std::micro>(inlineTime).count() / n;
  state.counters["ratio"] = static_cast<double>(inlineTime.count()) / static_cast<double>(parallelTime.count());
  world::fx::ClearJoints();
  world::fx::ClearParticles();
  world::fx::OverrideJointSettings(-1, -1, -1);
  world::fx::SetJointLanePoolForTests(nullptr);
}
BENCHMARK(BM_UpdateMixedLightningPool);

}  // namespace
