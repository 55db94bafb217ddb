// Cost of handing 1 000 compatibility batches of one quad each to the 3D
// backend as single-command lists, the way the batch collectors submit them:
// through the persistent vertex ring, through orphaning uploads (a driver
// without buffer storage), and 1 000 unchanged terrain batches through the
// terrain buffer cache. Needs a display (xvfb-run); skipped without one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/OpenGLRender3DBackend.h"
#include "graphics/ProjectionState.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"
#include "tests/graphics/ShaderTestScene.h"
#include "bench/HiddenGLWindow.h"

namespace {

using namespace qx::client;
using namespace qx::client::graphics;

constexpr int kBatches = 1000;


bool NoBufferStorage() { return false; }

// One quad per batch, each at its own place so the batches differ.
std::vector<std::vector<VertexGPU>> MakeBatches() {
  std::vector<std::vector<VertexGPU>> batches(kBatches);
  for (int i = 0; i < kBatches; ++i) {
    const float x = -1.0f + 2.0f * static_cast<float>(i % 32) / 32.0f;
    const float y = -1.0f + 2.0f * static_cast<float>(i / 32) / 32.0f;
    const float s = 2.0f / 32.0f;
    const float corners[6][2] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y}, {x + s, y + s}, {x, y + s}};
    for (const auto& c : corners) batches[static_cast<size_t>(i)].push_back({c[0], c[1], -0.5f, 0, 0, 1, 1, 1, 1});
  }
  return batches;
}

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
  ProjectionState identity;
  SetIdentityMatrix(identity.view);
  SetIdentityMatrix(identity.projection);
  SetProjectionState(identity);
  glViewport(0, 0, 64, 64);
}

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
  if (!window.Ready()) {
    state.SkipWithError("no OpenGL display available");
    return;
  }
  PrepareBackend(false);
  backends::opengl::GetOpenGLBackendServices().BatchDrawer().Ring().SetCapabilityCheck(
      withBufferStorage ? nullptr : &NoBufferStorage);
  const auto batches = MakeBatches();
  uint64_t refused = 0;
  for (auto _ : state) {
    for (const std::vector<VertexGPU>& vertices : batches) {
      render3d::RenderCommandList list;
      render3d::BatchCommand command;
      command.key = qx::test::SwitchesOffKey();
      command.vertices = vertices.data();
      command.vertexCount = static_cast<uint32_t>(vertices.size());
      list.AppendBatchCommand(command);
      if (!GetRender3DBackendHolder().ExecuteCommandList(list)) ++refused;
    }
    glFinish();
  }
  state.counters["refused"] = static_cast<double>(refused);
  state.counters["batches"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatches,
                                                 benchmark::Counter::kIsRate);
  FinishBackend();
}

void BM_CommandPathRing(benchmark::State& state) { SubmitCompatBatches(state, true); }
BENCHMARK(BM_CommandPathRing)->Unit(benchmark::kMillisecond);

void BM_CommandPathOrphanUpload(benchmark::State& state) { SubmitCompatBatches(state, false); }
BENCHMARK(BM_CommandPathOrphanUpload)->Unit(benchmark::kMillisecond);

void BM_CommandPathTerrainCacheHits(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"command path bench");
  if (!window.Ready()) {
    state.SkipWithError("no OpenGL display available");
    return;
  }
  PrepareBackend(true);
  std::vector<std::vector<VertexTerrainGPU>> batches;
  for (const std::vector<VertexGPU>& quad : MakeBatches()) {
    std::vector<VertexTerrainGPU> terrain;
    for (const VertexGPU& v : quad) terrain.push_back({v.x, v.y, v.z, v.u, v.v, 0, 0, 1, v.r, v.g, v.b, v.a});
    batches.push_back(std::move(terrain));
  }
  uint64_t refused = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < batches.size(); ++i) {
      render3d::RenderCommandList list;
      render3d::TerrainCommand command;
      command.key = qx::test::SwitchesOffKey();
      command.vertices = batches[i].data();
      command.vertexCount = static_cast<uint32_t>(batches[i].size());
      command.batchIndex = static_cast<uint32_t>(i);
      list.AppendTerrainCommand(command);
      if (!GetRender3DBackendHolder().ExecuteCommandList(list)) ++refused;
    }
    glFinish();
  }
  const TerrainCacheStats& stats = backends::opengl::GetOpenGLBackendServices().TerrainCache().Stats();
  state.counters["refused"] = static_cast<double>(refused);
  state.counters["hit_pct"] = stats.draws == 0 ? 0.0 : 100.0 * static_cast<double>(stats.hits) /
                                                           static_cast<double>(stats.draws);
  FinishBackend();
}
BENCHMARK(BM_CommandPathTerrainCacheHits)->Unit(benchmark::kMillisecond);

}  // namespace
