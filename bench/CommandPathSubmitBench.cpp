// Cost of handing 1 000 compatibility batches of one quad each to the 3D
// backend as single-command lists, the way the batch collectors submit them:
// through the persistent vertex ring, through orphaning uploads (a driver
// without buffer storage), and 1 000 unchanged terrain batches through the
// terrain buffer cache. Each iteration also hands the same batches over in
// one list of 1 000 commands (one call), timed apart: "ratio" is that one
// call's time over the single-command lists' (how much the per-list cost
// adds); the time reported is the single-command lists'. Needs a display
// (xvfb-run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "graphics/ProjectionState.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"
#include "tests/graphics/ShaderTestScene.h"
#include "bench/HiddenGLWindow.h"

namespace {

using namespace qx::client;
using namespace qx::client::graphics;

// Must stay at or below 32 × 32 = 1024 for the quads of MakeBatches to fit the clip square.
constexpr int kBatches = 1000;


// Stands in for the ring's own capability check and always answers that buffer storage is absent,
// whatever the driver offers.
bool NoBufferStorage() { return false; }

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The command borrows the vertices by pointer, so the vector must stay alive and unchanged until
// the list holding the command has been executed.
render3d::BatchCommand BatchOf(const std::vector<VertexGPU>& vertices) {
  render3d::BatchCommand command;
  command.key = qx::test::SwitchesOffKey();
  command.vertices = vertices.data();
  command.vertexCount = static_cast<uint32_t>(vertices.size());
  return command;
}

// Borrows its vertices just as BatchOf does. The index goes along as the batch's number, so a
// batch must be given the same one on every submission to count as unchanged.
render3d::TerrainCommand TerrainOf(const std::vector<VertexTerrainGPU>& vertices, size_t index) {
  render3d::TerrainCommand command;
  command.key = qx::test::SwitchesOffKey();
  command.vertices = vertices.data();
  command.vertexCount = static_cast<uint32_t>(vertices.size());
  command.batchIndex = static_cast<uint32_t>(index);
  return command;
}

// One quad per batch, each at its own place so the batches differ.
std::vector<std::vector<VertexGPU>> MakeBatches() {
  std::vector<std::vector<VertexGPU>> batches(kBatches);
  for (int i = 0; i < kBatches; ++i) {
    // Column i % 32 and row i / 32 of a grid over the clip square: batch 33 is at column 1, row 1,
    // so x = y = -1 + 2 / 32 = -0.9375. Batch 999 is at column 7 of the last row.
    const float x = -1.0f + 2.0f * static_cast<float>(i % 32) / 32.0f;
    const float y = -1.0f + 2.0f * static_cast<float>(i / 32) / 32.0f;
    const float s = 2.0f / 32.0f;
    // Two triangles that share the diagonal from the lower left to the upper right corner, both
    // wound counter-clockwise.
    const float corners[6][2] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y}, {x + s, y + s}, {x, y + s}};
    for (const auto& c : corners) batches[static_cast<size_t>(i)].push_back({c[0], c[1], -0.5f, 0, 0, 1, 1, 1, 1});
  }
  return batches;
}

// Needs a current GL context, so the callers make their window first. It starts by emptying the
// drawer and the terrain cache, because the services are shared by all the benchmarks here and
// outlive each of them.
void PrepareBackend(bool terrainCache) {
  GetGLContextInfo().Refresh();
  GraphicsBackendFlags flags;
  flags.compatibilityBatch = true;
  flags.terrainBufferCache = terrainCache;
  backends::opengl::OpenGLBackendServices& services = backends::opengl::GetOpenGLBackendServices();
  services.BatchDrawer().Reset();
  services.TerrainCache().Reset();
  // The lists reach the drawers through the OpenGL model backend.
  backends::opengl::RegisterOpenGLModelRenderer();
  services.Configure(flags);
  // With identity matrices the vertices are already in clip space, so the grid of MakeBatches
  // lands unchanged on the viewport.
  ProjectionState identity;
  SetIdentityMatrix(identity.view);
  SetIdentityMatrix(identity.projection);
  SetProjectionState(identity);
  // Each quad covers 2 × 2 pixels (64 / 32), which keeps the filling small beside the cost of
  // submitting.
  glViewport(0, 0, 64, 64);
}

// Puts the shared services back for the next benchmark, including the ring's capability check. It
// must run while the caller's window still exists, since the context goes with it.
void FinishBackend() {
  backends::opengl::OpenGLBackendServices& services = backends::opengl::GetOpenGLBackendServices();
  services.BatchDrawer().Reset();
  services.BatchDrawer().Ring().SetCapabilityCheck(nullptr);
  services.TerrainCache().Reset();
  services.Configure(GraphicsBackendFlags{});
  backends::opengl::SetOpenGLModelRenderer({});
  GetRender3DBackendHolder().SetBackend(nullptr);
}

void SubmitCompatBatches(benchmark::State& state, bool withBufferStorage) {
  qx::bench::HiddenGLWindow window(u"command path bench");
  window.ExitUnlessReady();
  PrepareBackend(false);
  // Chosen after the reset in PrepareBackend and before the first submission, so no batch goes
  // through the ring under the other setting.
  backends::opengl::GetOpenGLBackendServices().BatchDrawer().Ring().SetCapabilityCheck(
      withBufferStorage ? nullptr : &NoBufferStorage);
  const auto batches = MakeBatches();
  uint64_t refused = 0;
  double oneListSeconds = 0.0;
  double seconds = 0.0;
  for (auto _ : state) {
    // Building the list is timed along with executing it, here and in the loop below, so both
    // figures cover the same steps.
    const auto oneListStart = std::chrono::steady_clock::now();
    render3d::RenderCommandList all;
    for (const std::vector<VertexGPU>& vertices : batches) all.AppendBatchCommand(BatchOf(vertices));
    // Counts refused lists, not batches: one refusal here stands for all 1000 batches, one in the
    // loop below for a single batch.
    if (!GetRender3DBackendHolder().ExecuteCommandList(all)) ++refused;
    // Lets the GPU finish the one list before the second clock starts; otherwise its remaining
    // work would be charged to the single-command lists.
    glFinish();
    oneListSeconds += SecondsSince(oneListStart);

    const auto start = std::chrono::steady_clock::now();
    for (const std::vector<VertexGPU>& vertices : batches) {
      // A new list for every batch: making and destroying it is part of the per-list cost being
      // measured.
      render3d::RenderCommandList list;
      list.AppendBatchCommand(BatchOf(vertices));
      if (!GetRender3DBackendHolder().ExecuteCommandList(list)) ++refused;
    }
    glFinish();
    const double once = SecondsSince(start);
    seconds += once;
    state.SetIterationTime(once);
  }
  // 2 ms for the one list against 8 ms for the single ones gives 0.25; the closer to 1, the less
  // the separate lists cost.
  if (seconds > 0.0) state.counters["ratio"] = oneListSeconds / seconds;
  state.counters["refused"] = static_cast<double>(refused);
  // Counts the 1000 single-command batches of an iteration, without the same batches in the one
  // list, and is shown per second of the manual time.
  state.counters["batches"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatches,
                                                 benchmark::Counter::kIsRate);
  FinishBackend();
}

void BM_CommandPathRing(benchmark::State& state) { SubmitCompatBatches(state, true); }
BENCHMARK(BM_CommandPathRing)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CommandPathOrphanUpload(benchmark::State& state) { SubmitCompatBatches(state, false); }
BENCHMARK(BM_CommandPathOrphanUpload)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both passes hand over the same vertex storage under the same batch numbers, so after a batch's
// first submission nothing about it changes.
void BM_CommandPathTerrainCacheHits(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"command path bench");
  window.ExitUnlessReady();
  PrepareBackend(true);
  std::vector<std::vector<VertexTerrainGPU>> batches;
  for (const std::vector<VertexGPU>& quad : MakeBatches()) {
    std::vector<VertexTerrainGPU> terrain;
    for (const VertexGPU& v : quad) terrain.push_back({v.x, v.y, v.z, v.u, v.v, 0, 0, 1, v.r, v.g, v.b, v.a});
    // The move hands over the heap storage, and the outer vector is complete before any command
    // takes a pointer from it.
    batches.push_back(std::move(terrain));
  }
  uint64_t refused = 0;
  double oneListSeconds = 0.0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto oneListStart = std::chrono::steady_clock::now();
    render3d::RenderCommandList all;
    for (size_t i = 0; i < batches.size(); ++i) all.AppendTerrainCommand(TerrainOf(batches[i], i));
    if (!GetRender3DBackendHolder().ExecuteCommandList(all)) ++refused;
    glFinish();
    oneListSeconds += SecondsSince(oneListStart);

    const auto start = std::chrono::steady_clock::now();
    // The index must be the one used for the one list above; another numbering would present the
    // cache with different batches.
    for (size_t i = 0; i < batches.size(); ++i) {
      render3d::RenderCommandList list;
      list.AppendTerrainCommand(TerrainOf(batches[i], i));
      if (!GetRender3DBackendHolder().ExecuteCommandList(list)) ++refused;
    }
    glFinish();
    const double once = SecondsSince(start);
    seconds += once;
    state.SetIterationTime(once);
  }
  if (seconds > 0.0) state.counters["ratio"] = oneListSeconds / seconds;
  // A reference into the live cache, so it is read before FinishBackend resets that cache.
  const TerrainCacheStats& stats = backends::opengl::GetOpenGLBackendServices().TerrainCache().Stats();
  state.counters["refused"] = static_cast<double>(refused);
  // Counted since the reset in PrepareBackend, so the first submissions and the one-list passes
  // are included: 1990 hits in 2000 draws give 99.5. No draws at all give 0 instead of a division
  // by zero.
  state.counters["hit_pct"] = stats.draws == 0 ? 0.0 : 100.0 * static_cast<double>(stats.hits) /
                                                           static_cast<double>(stats.draws);
  FinishBackend();
}
BENCHMARK(BM_CommandPathTerrainCacheHits)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
