// The object pass over a full 16 × 16-block world of 4096 objects drawn into
// the recording mesh target, the camera seeing part of it, beside the same
// pass with every block forced visible; and level-passed excellent parts
// (level 13, render level 4) beside plain bodies of the same models, in one
// process. view_over_all and excellent_over_plain = the first time / the
// second (figures: the two do different work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "renderer/ModelEffectsOption.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TableModels.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/world/TerrainTestScene.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainFrustum.h"
#include "world/character/CharacterRecords.h"
#include "world/object/ObjectPasses.h"
#include "world/object/PartObject.h"

namespace {

namespace world = qx::world;
using Clock = std::chrono::steady_clock;

// The two benchmarks use separate model numbers, so neither replaces the other's models when both
// run in one process.
constexpr int kMapTypes[4] = {200, 201, 202, 203};
constexpr int kPartModels[4] = {1400, 1401, 1402, 1403};

// Each model is built from the same spec, so the choice of model number adds no difference in mesh
// work.
void PutModel(int n) { qx::test::PutTableModel(n, qx::test::SampleModelSpec(4, 16, 1, 4)); }

// Clears the blocks before filling them, because the library may call the benchmark several times
// and objects from an earlier call would otherwise add to the count.
void BuildWorld() {
  world::ClearObjectBlocks();
  world::testing::ResetTerrainState(5);
  world::GetMapManager().WorldActive = 0;
  for (int n : kMapTypes) PutModel(n);
  for (int bx = 0; bx < 16; ++bx)
    for (int by = 0; by < 16; ++by)
      for (int k = 0; k < 16; ++k) {
        // Each block is 1600 units wide and holds a 4 × 4 grid with 400 between objects, kept 200
        // from the block's edges. For bx = 1, by = 0, k = 6 the place is 1600 + 800 + 200 = 2600
        // by 400 + 200 = 600.
        const float at[3] = {bx * 1600.0f + (k % 4) * 400.0f + 200.0f, by * 1600.0f + (k / 4) * 400.0f + 200.0f, 0.0f};
        world::OBJECT* o = world::CreateObject(kMapTypes[k % 4], at, nullptr, 1.0f);
        if (o == nullptr) continue;
        o->Alpha = 1.0f;
        o->HiddenMesh = -1;
      }
  // The visible ground is set by hand, as no camera is run here. Read in pairs, the corners are
  // (0, 0), (0, 96), (96, 96) and (96, 0), going round the square without crossing.
  auto& f = world::GetTerrainFrustumState();
  f.hasGroundPolygon = true;
  f.groundX = {0, 0, 96, 96};
  f.groundY = {0, 96, 96, 0};
}

void BM_RenderObjectsPartViewAndAllBlocks(benchmark::State& state) {
  BuildWorld();
  // Not passed to RenderObjects, yet its passes list is what the draw count is read from, so it
  // has to outlive the loop.
  qx::test::RecordingMeshDrawTarget target;
  qx::test::RecordingEffectSpawner effects;
  Clock::duration viewTime{};
  Clock::duration allTime{};
  size_t draws = 0;
  for (auto _ : state) {
    // Emptied before each pass, so that the size read afterwards counts the draws of the part view
    // alone.
    target.passes.clear();
    world::DrawAllObjects = 0;
    const auto start = Clock::now();
    world::RenderObjects();
    const auto middle = Clock::now();
    draws = target.passes.size();
    // Switching over is kept out of the library's time, and it also falls between the two clock
    // pairs, so neither counter includes it.
    state.PauseTiming();
    target.passes.clear();
    world::DrawAllObjects = 1;
    state.ResumeTiming();
    const auto allStart = Clock::now();
    world::RenderObjects();
    const auto end = Clock::now();
    viewTime += middle - start;
    allTime += end - allStart;
  }
  // The switch is global, so it is set back for whatever runs next in the process.
  world::DrawAllObjects = 0;
  world::ClearObjectBlocks();
  world::testing::ResetTerrainState(0);
  const double passes = static_cast<double>(state.iterations());
  state.counters["view_us"] = std::chrono::duration<double, std::micro>(viewTime).count() / passes;
  state.counters["all_blocks_us"] = std::chrono::duration<double, std::micro>(allTime).count() / passes;
  state.counters["draws"] = static_cast<double>(draws);
  // Below 1 when the part view is cheaper: 300 us against 900 us gives 0.33. The draws counter
  // belongs to the view pass of the last iteration.
  state.counters["view_over_all"] = static_cast<double>(viewTime.count()) / static_cast<double>(allTime.count());
}
BENCHMARK(BM_RenderObjectsPartViewAndAllBlocks);

void BM_ExcellentPartsAndPlainBodies(benchmark::State& state) {
  for (int n : kPartModels) PutModel(n);
  // Stays in force for both loops, so the plain bodies are drawn under the same option. It is
  // cleared after the last iteration.
  qx::client::graphics::SetModelEffectsOption({true, 4, true});
  qx::test::RecordingMeshDrawTarget target;
  qx::test::RecordingEffectSpawner effects;
  // Both loops draw these same 200 objects in the same order, 50 of each model, so memory layout
  // and model mix are equal on both sides.
  std::vector<world::OBJECT> objects(200);
  for (size_t i = 0; i < objects.size(); ++i) {
    world::OBJECT& o = objects[i];
    o.Type = kPartModels[i % 4];
    o.Alpha = 1.0f;
    o.Scale = 1.0f;
    o.BlendMesh = -1;
    o.BlendMeshLight = 1.0f;
    o.HiddenMesh = -1;
    o.Position[0] = static_cast<float>(i) * 10.0f;
  }
  const float light[3] = {1, 1, 1};
  Clock::duration excellentTime{};
  Clock::duration plainTime{};
  for (auto _ : state) {
    target.passes.clear();
    const auto start = Clock::now();
    // This call and the plain one below differ only in the sixth and seventh arguments: 13 << 3 =
    // 104 and 1 here, 0 and 0 there. The level sits above the low three bits.
    for (world::OBJECT& o : objects)
      world::RenderPartObject(o, o.Type, nullptr, light, 1.0f, 13 << 3, 1, 0, true, false, true, 0, 2);
    const auto middle = Clock::now();
    state.PauseTiming();
    // Dropping the first loop's records lets the plain loop also start from an empty list.
    target.passes.clear();
    state.ResumeTiming();
    const auto plainStart = Clock::now();
    for (world::OBJECT& o : objects)
      world::RenderPartObject(o, o.Type, nullptr, light, 1.0f, 0, 0, 0, true, false, true, 0, 2);
    const auto end = Clock::now();
    excellentTime += middle - start;
    plainTime += end - plainStart;
  }
  qx::client::graphics::ClearModelEffectsOption();
  const double passes = static_cast<double>(state.iterations());
  state.counters["excellent_us"] = std::chrono::duration<double, std::micro>(excellentTime).count() / passes;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / passes;
  // Above 1 when the excellent parts cost more; 500 us against 200 us gives 2.5.
  state.counters["excellent_over_plain"] = static_cast<double>(excellentTime.count()) / static_cast<double>(plainTime.count());
}
BENCHMARK(BM_ExcellentPartsAndPlainBodies);

}  // namespace
