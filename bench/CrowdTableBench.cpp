// Laying out the crowd table of a grouped flush without GL: 1200 commands of
// 400 characters, each character's three meshes sharing one pose, with the
// palettes filled on the model lane pool (threads=1) or on the calling thread
// (threads=0). items_per_second counts commands. With threads=1 each
// iteration also lays out the same table on the calling thread, timed apart:
// "ratio" is that serial layout's time over the lanes' (on a busy machine the
// lanes lose much of their advantage); the time reported is the measured
// path's alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "assets/BMD.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"

namespace {

using namespace qx::client::graphics;
using render3d::ModelDrawCommand;

constexpr int kCharacters = 400;
constexpr int kBones = 60;

void BM_CrowdTableLayout(benchmark::State& state) {
  qx::assets::BMD model;
  model.NumMeshs = 3;
  model.GpuMeshes.resize(3);
  for (int m = 0; m < 3; ++m) {
    model.GpuMeshes[static_cast<size_t>(m)].Texture = static_cast<int16_t>(m);
    for (int b = 0; b < 40; ++b) {
      model.GpuMeshes[static_cast<size_t>(m)].Bones.push_back(static_cast<uint16_t>((b * 7 + m * 5) % kBones));
    }
  }
  std::vector<std::vector<float>> poses(kCharacters, std::vector<float>(kBones * 12, 0.0f));
  std::vector<ModelDrawCommand> list;
  for (int c = 0; c < kCharacters; ++c) {
    std::vector<float>& pose = poses[static_cast<size_t>(c)];
    for (int b = 0; b < kBones; ++b) {
      float* m = pose.data() + b * 12;
      m[0] = m[5] = m[10] = 1.0f + 0.001f * static_cast<float>(c);
      m[3] = static_cast<float>(b);
    }
    for (int mesh = 0; mesh < 3; ++mesh) {
      ModelDrawCommand command;
      command.model = &model;
      command.mesh = mesh;
      command.renderStateValid = 1;
      command.renderState.kind = render3d::ModelRenderStateKind::Texture;
      command.boneMatrices = pose.data();
      command.boneCount = kBones;
      command.bodyOrigin[0] = static_cast<float>(c);
      command.bodyLight[3] = 1.0f;
      list.push_back(command);
    }
  }
  CrowdSwitches switches;
  switches.crowdInstancing = true;
  switches.crowdTable = true;
  switches.tableThreads = state.range(0) != 0;
  CrowdSwitches serialSwitches = switches;
  serialSwitches.tableThreads = false;
  const bool withBaseline = switches.tableThreads;
  CrowdTableState table;
  CrowdTableState serialTable;
  uint32_t palettes = 0;
  uint32_t serialPalettes = 0;
  double serialSeconds = 0.0;
  double seconds = 0.0;
  for (auto _ : state) {
    if (withBaseline) {
      const auto serialStart = std::chrono::steady_clock::now();
      const bool serialBuilt = LayoutCrowdTable(serialTable, list, nullptr, serialSwitches, &serialPalettes);
      benchmark::DoNotOptimize(serialBuilt);
      benchmark::DoNotOptimize(serialTable.floats.data());
      serialSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - serialStart).count();
    }
    const auto start = std::chrono::steady_clock::now();
    const bool built = LayoutCrowdTable(table, list, nullptr, switches, &palettes);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(table.floats.data());
    const double once = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seconds += once;
    state.SetIterationTime(once);
  }
  if (withBaseline && seconds > 0.0) state.counters["ratio"] = serialSeconds / seconds;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(list.size()));
  state.counters["palettes"] = palettes;
  state.counters["kb"] = static_cast<double>(table.floats.size() * sizeof(float)) / 1024.0;
}
BENCHMARK(BM_CrowdTableLayout)->ArgName("threads")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
