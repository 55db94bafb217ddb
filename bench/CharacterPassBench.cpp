// The per-frame character pass over the full pool of 400 characters walking
// their paths, beside the same pool standing idle, in one process.
// walking_over_idle = walking pass time / idle pass time (a figure: the two
// do different work).
#include <benchmark/benchmark.h>

#include <chrono>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterPass.h"

namespace {

namespace world = qx::world;

constexpr int kMonsterModel = 777;

// Every path request succeeds and no walk ever ends, so walkers keep walking.
class EndlessPaths final : public world::ICharacterFrameServices {
 public:
  bool FindPath(int, int, int, int, world::CharacterPath& path, float, int) override {
    path.Count = 2;
    return true;
  }
  bool StepAlongPath(world::CHARACTER&, bool) override { return false; }
  bool TestViewTrapezoid(float, float, float) override { return true; }
};

void LoadModelInMemory() {
  qx::assets::BMD* m = qx::assets::CGMModelManager::GetInstance().TableRecord(kMonsterModel);
  m->Actions.assign(8, qx::assets::ModelAction{});
  for (qx::assets::ModelAction& a : m->Actions) {
    a.NumKeys = 8;
    a.PlaySpeed = 0.25f;
  }
  m->NumActions = 8;
  m->Bones.assign(40, qx::assets::ModelBone{});
  m->NumBones = 40;
  m->Loaded = true;
}

void FillPool(bool walking) {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER& c = *world::GetCharacter(i);
    world::SetupCharacter(c, kMonsterModel, 20 + i % 200, 20 + i / 200, 0.0f);
    c.Key = static_cast<uint16_t>(i + 1);
    c.Object.Kind = 2;
    c.TargetX = static_cast<uint8_t>(walking ? c.PositionX + 5 : c.PositionX);
  }
}

void BM_CharacterPassWalkingAndIdle(benchmark::State& state) {
  world::CGMCharacter::GetInstance();
  world::Hero = nullptr;
  LoadModelInMemory();
  EndlessPaths paths;
  world::SetCharacterFrameServices(&paths);
  using Clock = std::chrono::steady_clock;
  Clock::duration walkingTime{};
  Clock::duration idleTime{};
  for (auto _ : state) {
    state.PauseTiming();
    FillPool(true);
    world::MoveCharacters();  // the path requests: walking from the next pass on
    state.ResumeTiming();
    const auto start = Clock::now();
    world::MoveCharacters();
    const auto middle = Clock::now();
    state.PauseTiming();
    FillPool(false);
    state.ResumeTiming();
    const auto idleStart = Clock::now();
    world::MoveCharacters();
    const auto end = Clock::now();
    walkingTime += middle - start;
    idleTime += end - idleStart;
  }
  world::SetCharacterFrameServices(nullptr);
  const double passes = static_cast<double>(state.iterations());
  state.counters["walking_us"] = std::chrono::duration<double, std::micro>(walkingTime).count() / passes;
  state.counters["idle_us"] = std::chrono::duration<double, std::micro>(idleTime).count() / passes;
  state.counters["walking_over_idle"] = static_cast<double>(walkingTime.count()) / static_cast<double>(idleTime.count());
}
BENCHMARK(BM_CharacterPassWalkingAndIdle);

}  // namespace
