// One ground frame drawn by the classic path and by the GPU path on a small
// viewport under the same camera, tiles and grid, in one process
// (ratio = classic frame / GPU frame); and one ground environment bake beside
// a full-grid normal recompute (bake_over_normals = bake / normals, a figure:
// the two do different work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/ConfigCache.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/GlobalBitmap.h"
#include "bench/HiddenGLWindow.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/ProjectionState.h"
#include "world/GpuTerrain.h"
#include "world/TerrainCamera.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainGpuData.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"

namespace {

namespace world = qx::world;
namespace gfx = qx::client::graphics;
using Clock = std::chrono::steady_clock;

void FillGrid() {
  world::ResetTerrainGrid();
  world::SetTerrainSceneSource([] { return 5; });
  world::TerrainGrid& grid = world::Terrain();
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const size_t i = static_cast<size_t>(y * 256 + x);
      grid.TerrainHeights[i] = static_cast<float>((x * 7 + y * 13) % 300);
      grid.TerrainLayer1[i] = static_cast<uint8_t>((x / 8 + y / 8) % 3);
      grid.TerrainLayer2[i] = (x % 16 < 4) ? 2 : 255;
      grid.TerrainAlpha[i] = (x % 16 < 4) ? 0.5f : 0.0f;
      grid.TerrainLitLight[i] = {0.9f, 0.9f, 0.8f};
      grid.TerrainFrameLight[i] = grid.TerrainLitLight[i];
      if ((x * 31 + y * 17) % 97 == 0) grid.TerrainAttributes[i] = world::kTerrainWall;
      if (x > 100 && x < 110 && y > 100 && y < 120) grid.TerrainAttributes[i] = world::kTerrainWater;
    }
  }
  grid.TerrainHeightLoaded = true;
  grid.TerrainGrassAllowed = false;
}

// An uncompressed 32-bit TGA of a 64 x 64 tile.
std::vector<uint8_t> TileTga(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> file(18 + 64 * 64 * 4, 0);
  file[2] = 2;
  file[12] = 64;
  file[14] = 64;
  file[16] = 32;
  file[17] = 8;
  for (size_t p = 0; p < 64 * 64; ++p) {
    const int shade = ((p % 64) / 8 + (p / 64) / 8) % 2 == 0 ? 8 : 0;
    file[18 + p * 4] = static_cast<uint8_t>(b + shade);
    file[18 + p * 4 + 1] = static_cast<uint8_t>(g + shade);
    file[18 + p * 4 + 2] = static_cast<uint8_t>(r + shade);
    file[18 + p * 4 + 3] = 255;
  }
  return file;
}

void LoadTiles() {
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  const uint8_t colours[3][3] = {{70, 150, 60}, {150, 110, 70}, {130, 130, 120}};
  for (int t = 0; t < 3; ++t) {
    const auto tga = TileTga(colours[t][0], colours[t][1], colours[t][2]);
    qx::assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(qx::assets::BITMAP_MAPTILE + t, tga.data(),
                                                                  tga.size(), "bench_tile.tga", 0x2700, 0x2901);
  }
}

// Looking down at 45 degrees over cells 96..160 from the south.
void SetCamera() {
  gfx::ProjectionState state;
  gfx::MakePerspectiveProjectionState(state, 0, 0, 64, 64, 55.0f, 20.0f, 20000.0f);
  // Eye at (12800, 8800, 4000) looking north and down: a rotation of -45 degrees about x.
  const float c = 0.70710678f, s = 0.70710678f;
  float view[16] = {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
  const float eye[3] = {12800, 8800, 4000};
  view[12] = -(view[0] * eye[0] + view[4] * eye[1] + view[8] * eye[2]);
  view[13] = -(view[1] * eye[0] + view[5] * eye[1] + view[9] * eye[2]);
  view[14] = -(view[2] * eye[0] + view[6] * eye[1] + view[10] * eye[2]);
  for (int i = 0; i < 16; ++i) state.view[i] = view[i];
  gfx::MultiplyMatrix(state.viewProjection, state.projection, state.view);
  gfx::SetProjectionState(state);
  glViewport(0, 0, 64, 64);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(state.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(state.view);
  glDisable(GL_FOG);
  glDepthFunc(GL_LEQUAL);
  world::GetTerrainCameraState().drawAllBlocks = true;
  world::SetTerrainVisibleRange({96, 160, 88, 152});
}

double FrameMs(bool gpu) {
  qx::clientconfig::GetConfigIntCache()["GRAPHICS|GpuTerrain"] = gpu ? 1 : 0;
  const auto start = Clock::now();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  world::RenderTerrain(false);
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The grid, its tiles, the camera and the pass state of a ground frame.
void SetUpGroundFrame() {
  FillGrid();
  LoadTiles();
  SetCamera();
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::ForcePerspectivePassState();
}

void UnloadTiles() {
  for (int t = 0; t < 3; ++t) qx::assets::CGlobalBitmap::GetInstance().UnloadImage(qx::assets::BITMAP_MAPTILE + t, true);
}

void BM_GroundFrameGpuVsClassic(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"ground bench");
  window.ExitUnlessReady();
  SetUpGroundFrame();
  FrameMs(true);  // builds programs, mesh and textures
  FrameMs(false);
  double classic = 0, gpu = 0;
  for (auto _ : state) {
    classic += FrameMs(false);
    gpu += FrameMs(true);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["classic_ms"] = classic / n;
  state.counters["gpu_ms"] = gpu / n;
  state.counters["ratio"] = classic / gpu;
  world::ResetGpuTerrain();
  UnloadTiles();
  gfx::SetGraphicsBackendServices(nullptr);
}
BENCHMARK(BM_GroundFrameGpuVsClassic)->Unit(benchmark::kMillisecond)->Iterations(20);

// The ground pass with kept blocks against the replay of its own draws from
// the buffer (ratio = replay / pass, 1 when the pass costs no more than its
// draws); the vertex-by-vertex pass over the same frame is the classic_ms
// figure.
void BM_GroundPassVsReplay(benchmark::State& state) {
  qx::bench::HiddenGLWindow window(u"ground bench");
  window.ExitUnlessReady();
  SetUpGroundFrame();
  qx::clientconfig::GetConfigIntCache()["GRAPHICS|GpuTerrain"] = 0;
  const auto timed = [](auto draw) {
    const auto start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  world::SetTerrainBlocksKept(true);
  FrameMs(false);  // records the blocks
  double pass = 0, replay = 0, classic = 0;
  for (auto _ : state) {
    world::SetTerrainBlocksKept(false);
    classic += FrameMs(false);
    world::SetTerrainBlocksKept(true);
    FrameMs(false);
    pass += FrameMs(false);
    replay += timed([] { world::ReplayKeptTerrainBlocks(); });
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pass_ms"] = pass / n;
  state.counters["replay_ms"] = replay / n;
  state.counters["classic_ms"] = classic / n;
  state.counters["ratio"] = replay / pass;
  UnloadTiles();
  world::ForgetKeptTerrainBlocks();
  gfx::SetGraphicsBackendServices(nullptr);
}
BENCHMARK(BM_GroundPassVsReplay)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GroundBakeVsNormals(benchmark::State& state) {
  FillGrid();
  std::array<int, world::kTerrainTileSlots> flags{};
  double bake = 0, normals = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const world::GroundEnvironment env = world::BakeGroundEnvironmentTexels(world::Terrain(), flags);
    benchmark::DoNotOptimize(env.hash);
    const auto middle = Clock::now();
    world::RecomputeTerrainNormals();
    benchmark::DoNotOptimize(world::Terrain().TerrainNormals[1000][2]);
    const auto end = Clock::now();
    bake += std::chrono::duration<double, std::milli>(middle - start).count();
    normals += std::chrono::duration<double, std::milli>(end - middle).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bake_ms"] = bake / n;
  state.counters["normals_ms"] = normals / n;
  state.counters["bake_over_normals"] = bake / normals;
}
BENCHMARK(BM_GroundBakeVsNormals)->Unit(benchmark::kMillisecond);

}  // namespace
