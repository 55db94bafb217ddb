// The character draw pass over the full pool of 400 (300 dressed players
// around the hero, 100 monsters) drawn into the recording mesh target with
// the crowd level of detail on (the default 12 players) beside the same pool
// with crowd mode off (CrowdPlayers 0), in one process.
// crowd_over_full = crowd-on pass time / crowd-off pass time (a figure: the
// two draw different detail).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/ConfigCache.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TableModels.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterDrawPass.h"
#include "world/character/CharacterDrawServices.h"
#include "world/character/CharacterModelIds.h"

namespace {

namespace world = qx::world;
using Clock = std::chrono::steady_clock;

constexpr int kMonsterModel = 777 + 30;
constexpr int kPlayers = 300;

// The scene number is fixed at 5, so both passes of an iteration run under the same scene. The
// benchmark keeps this object on its stack and passes its address to SetCharacterDrawServices, so
// it must stay alive until that pointer is reset.
class MainSceneDrawServices final : public world::ICharacterDrawServices {
 public:
  int SceneId() override { return 5; }
};

// Every model number gets the same generated shape, so the body, armour and monster models don't
// differ in mesh detail.
void PutModel(int n) { qx::test::PutTableModel(n, qx::test::SampleModelSpec(4, 16, 1, 4)); }

// Slot 0 takes the helm range; the others step by 512 per slot, e.g. slot 1 gives MODEL_ITEM + 512
// * 7 + 3 = MODEL_ITEM + 3587.
int ArmourModel(int slot) { return slot == 0 ? world::MODEL_HELM + 20 : world::MODEL_ITEM + 512 * (6 + slot) + 3; }

void FillPool() {
  world::CGMCharacter::Release();
  world::CGMCharacter::GetInstance();
  world::Hero = world::GetCharacter(0);
  for (int n : {world::MODEL_PLAYER, 1297, kMonsterModel}) PutModel(n);
  for (int slot = 0; slot < 6; ++slot) PutModel(ArmourModel(slot));
  // Sixteen more models for each slot but 0, from 9684 (slot 1, cls 0) to 9939 (slot 5, cls 15).
  // The stride of 60 exceeds 16, so slots don't overlap.
  for (int slot = 1; slot < 6; ++slot)
    for (int cls = 0; cls < 16; ++cls) PutModel(9624 + 60 * slot + cls);
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER& c = *world::GetCharacter(i);
    c.Initialize();
    world::OBJECT& o = c.Object;
    o.Initialize();
    o.Live = 1;
    o.Visible = 1;
    o.CastShadow = 1;
    o.Alpha = 1.0f;
    o.Scale = 1.0f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    // Keys run from 1 to 400, unique and never zero.
    c.Key = static_cast<uint16_t>(i + 1);
    c.GuildMarkIndex = -1;
    // Rings of 20 characters, one cell further out per ring (up to 20 cells).
    c.PositionX = 100 + (i / 20) * ((i % 2) != 0 ? 1 : -1);
    // For i = 47 the ring is 2 and i is odd, so the cell is X = 102, Y = 100 + 7 - 10 = 97.
    c.PositionY = 100 + (i % 20) - 10;
    // A cell is 100 units wide and the half puts the character at its centre: cell 102 gives
    // 10250.
    o.Position[0] = (static_cast<float>(c.PositionX) + 0.5f) * 100.0f;
    o.Position[1] = (static_cast<float>(c.PositionY) + 0.5f) * 100.0f;
    const bool player = i < kPlayers;
    o.Kind = player ? 1 : 2;
    o.Type = player ? world::MODEL_PLAYER : kMonsterModel;
    if (!player) {
      // Matches the 16 bones that PutModel gives the model.
      o.AllocateBoneTransform(16);
      c.MonsterIndex = 30;
      continue;
    }
    for (int slot = 0; slot < 6; ++slot) {
      c.BodyPart[slot].Type = static_cast<int16_t>(ArmourModel(slot));
      c.BodyPart[slot].Level = 9;
      c.BodyPart[slot].ExcellentOption = 1;
    }
  }
}

void BM_CharacterDrawPassCrowdOnAndOff(benchmark::State& state) {
  FillPool();
  world::GetMapManager().WorldActive = 0;
  MainSceneDrawServices services;
  world::SetCharacterDrawServices(&services);
  qx::test::RecordingMeshDrawTarget target;
  qx::test::RecordingEffectSpawner effects;
  auto& cache = qx::clientconfig::GetConfigIntCache();
  Clock::duration crowdTime{};
  Clock::duration fullTime{};
  size_t crowdDraws = 0;
  size_t fullDraws = 0;
  for (auto _ : state) {
    // Set again each iteration, because the second half leaves the key at 0.
    cache["FPS|CrowdPlayers"] = 12;
    target.passes.clear();
    const auto start = Clock::now();
    world::RenderCharacters();
    const auto middle = Clock::now();
    // The clock was read before the pause, so counting and clearing the recorded draws falls in
    // neither measured span.
    state.PauseTiming();
    crowdDraws = target.passes.size();
    target.passes.clear();
    cache["FPS|CrowdPlayers"] = 0;
    state.ResumeTiming();
    const auto fullStart = Clock::now();
    world::RenderCharacters();
    const auto end = Clock::now();
    // Overwritten each iteration: the draw counters show the last iteration, not a mean.
    fullDraws = target.passes.size();
    crowdTime += middle - start;
    fullTime += end - fullStart;
  }
  world::SetCharacterDrawServices(nullptr);
  // Drops the CrowdPlayers value written above, so it doesn't carry over to benchmarks run later
  // in the process.
  qx::clientconfig::ClearConfigIntCache();
  // Hero points into the pool, so it is cleared before the pool is released.
  world::Hero = nullptr;
  world::CGMCharacter::Release();
  const double passes = static_cast<double>(state.iterations());
  state.counters["crowd_us"] = std::chrono::duration<double, std::micro>(crowdTime).count() / passes;
  state.counters["full_us"] = std::chrono::duration<double, std::micro>(fullTime).count() / passes;
  state.counters["crowd_draws"] = static_cast<double>(crowdDraws);
  state.counters["full_draws"] = static_cast<double>(fullDraws);
  state.counters["crowd_over_full"] = static_cast<double>(crowdTime.count()) / static_cast<double>(fullTime.count());
}
BENCHMARK(BM_CharacterDrawPassCrowdOnAndOff);

}  // namespace
