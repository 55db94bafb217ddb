// The effect passes over a full pool of 200 model effects (generated models
// of 4, 16 or 32 bones drawn into the recording mesh target) against the
// same objects aged, moved, animated and drawn by the object renderer
// directly, in one process. Lives are long enough that nothing ends while
// timed. ratio = direct loop time / (UpdateEffects + DrawEffects) time.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "tests/support/EffectBench.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "world/ObjectRenderer.h"
#include "world/effects/EffectDrawing.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace {

namespace assets = qx::assets;
namespace world = qx::world;
namespace effects = qx::world::effects;
using Clock = std::chrono::steady_clock;

constexpr int kTypes[4] = {343, 344, 345, 346};

void Prepare(world::OBJECT& o, int i) {
  o.Position[0] = 1000.0f + static_cast<float>(i % 20) * 50.0f;
  o.Position[1] = 1000.0f + static_cast<float>(i / 20) * 50.0f;
  o.Angle[2] = static_cast<float>(i % 360);
  o.Direction[1] = 0.01f;
  o.LifeTime = {1e12, 1e12};
  o.PlaySpeed = 0.3f;
}

void FillPool() {
  effects::ClearEffects();
  for (int i = 0; i < effects::kMaxEffects; ++i) {
    effects::SpawnEffect(kTypes[i % 4], nullptr, nullptr, nullptr, 0, nullptr);
    Prepare(*effects::LastSpawnedEffect(), i);
  }
}

// The tail's work done by hand: age, animate, move by the turned direction,
// then the object renderer.
void DirectPass(std::array<std::unique_ptr<world::OBJECT>, effects::kMaxEffects>& objects) {
  for (auto& p : objects) {
    world::OBJECT& o = *p;
    if (assets::BMD* model = world::FindLoadedModel(o.Type)) {
      model->CurrentAction = o.CurrentAction;
      assets::PlayAnimation(*model, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, o.PlaySpeed);
    }
    effects::MoveByDirection(o, true);
    o.LifeTime.previous = o.LifeTime.current;
    o.LifeTime.current -= 1.0;
    world::AnimateAndRenderObject(o, 0, 0, 0);
  }
}

void BM_EffectPassesFullPool(benchmark::State& state) {
  const int bones = static_cast<int>(state.range(0));
  for (int type : kTypes) qx::test::PutEffectModel(type, bones);
  qx::test::RecordingMeshDrawTarget target;
  qx::test::RecordingEffectSpawner spawner;
  FillPool();
  std::array<std::unique_ptr<world::OBJECT>, effects::kMaxEffects> direct;
  for (int i = 0; i < effects::kMaxEffects; ++i) {
    direct[static_cast<size_t>(i)] = std::make_unique<world::OBJECT>();
    world::OBJECT& o = *direct[static_cast<size_t>(i)];
    const world::OBJECT& e = effects::EffectSlot(i);
    o.Type = e.Type;
    o.Alpha = 1.0f;
    o.Scale = e.Scale;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    o.LightEnable = 1;
    Prepare(o, i);
  }
  Clock::duration passTime{}, directTime{};
  size_t passMeshes = 0, directMeshes = 0;
  for (auto _ : state) {
    target.passes.clear();
    const auto start = Clock::now();
    effects::UpdateEffects();
    effects::DrawEffects(false);
    const auto middle = Clock::now();
    passMeshes = target.passes.size();
    DirectPass(direct);
    const auto end = Clock::now();
    directMeshes = target.passes.size() - passMeshes;
    passTime += middle - start;
    directTime += end - middle;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["passes_us"] = std::chrono::duration<double, std::micro>(passTime).count() / n;
  state.counters["direct_us"] = std::chrono::duration<double, std::micro>(directTime).count() / n;
  // Both sides draw the same meshes.
  state.counters["pass_meshes"] = static_cast<double>(passMeshes);
  state.counters["direct_meshes"] = static_cast<double>(directMeshes);
  state.counters["ratio"] = static_cast<double>(directTime.count()) / static_cast<double>(passTime.count());
  effects::ClearEffects();
  for (int type : kTypes) qx::test::ReleaseFakeEffectModel(type);
}
BENCHMARK(BM_EffectPassesFullPool)->Arg(4)->Arg(16)->Arg(32);

}  // namespace
