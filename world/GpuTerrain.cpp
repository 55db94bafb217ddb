/*
 * Draws the ground on the GPU for worlds that allow it and reports whether the caller may skip the
 * classic path. A frame runs from the checks in RenderGpuTerrain through the refresh of stale
 * textures and the light upload to the ground draw and then the grass. The file-level status and
 * tile tables carry what was built from one frame to the next; version numbers in the status
 * decide what is rebuilt. The tile arrays must be built before the bake and both draws, which read
 * the tables they fill.
 */
#include "world/GpuTerrain.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "app/ConfigCache.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GpuTerrainRenderer.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/ProjectionState.h"
#include "graphics/TerrainGroundState.h"
#include "graphics/TextureAnisotropy.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "platform/ClientLogWrite.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainGpuData.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"

namespace qx::world {
namespace {

namespace gfx = client::graphics;

GpuTerrainStatus g_status;
gfx::GpuTerrainTileTables g_tables;

// True for worlds that stay with the classic ground. A hook that was not set counts as not
// excluded.
bool ExcludedWorld(int world) {
  switch (world) {
    case 7: case 39: case 113: case 132: case 34: case 66: case 67: case 63: return true;
    default: break;
  }
  const auto& hooks = GetTerrainDrawHooks();
  if (GetMapManager().IsChaosCastleWorld(world)) return true;
  return hooks.isVurirArozuzWorld != nullptr && hooks.isVurirArozuzWorld(world);
}

// GL texture of a bitmap number, or 0 when the bitmap is absent or has no positive size; the
// negated comparisons turn away NaN as well.
uint32_t TextureName(int number) {
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(number);
  if (entry == nullptr || !(entry->Width > 0.0f) || !(entry->Height > 0.0f)) return 0;
  return entry->GlTexture;
}

// Rebuilds the data textures from the grid. Raising dataVersion makes the last bake stale, and
// storing the change counter stops the next refresh from rebuilding again.
void RebuildDataTextures() {
  TerrainDataTexels texels;
  BuildTerrainDataTexels(Terrain(), texels);
  gfx::GetGpuTerrainRenderer().ActivateUnit(7);
  gfx::GetGpuTerrainRenderer().BuildTerrainDataTextures(texels.height.data(), texels.light.data(), texels.layers.data(),
                                                 texels.alpha.data(), texels.flags.data());
  ++g_status.dataVersion;
  ++g_status.dataRebuilds;
  g_status.builtChangeCounter = Terrain().TerrainChangeCounter;
}

// Bakes from the grid and the tile flags in g_tables, so the tile arrays must already be built for
// the current world.
void BakeGroundEnvironment() {
  const auto start = std::chrono::steady_clock::now();
  const GroundEnvironment env = BakeGroundEnvironmentTexels(Terrain(), g_tables.TileFlags);
  gfx::GetGpuTerrainRenderer().ActivateUnit(9);
  gfx::GetGpuTerrainRenderer().UploadEnvironment(env.rgba.data());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ClientLogWrite("[Duvadiru325] mapa=%d ambiente do chao: %.1f ms, AO medio %.3f minimo %.3f, agua %d, paredes %d, soma %08X\r\n",
                      GetTerrainDrawContext().world, ms, env.averageOcclusion, env.minimumOcclusion, env.waterCells,
                      env.wallCells, env.hash);
  // Ties the bake to the data it was made from; the next data rebuild moves dataVersion on and so
  // asks for a new bake.
  g_status.bakedVersion = g_status.dataVersion;
  g_status.hasBake = true;
}

void UploadFrameLight() {
  auto& renderer = gfx::GetGpuTerrainRenderer();
  const bool dyn = clientconfig::ReadConfigIntCached("GRAPHICS", "TerrainDynLight", 1) != 0;
  const auto& grid = Terrain();
  if (!dyn) {
    // With dynamic light off, the static light goes up once, on the first frame after the switch;
    // later frames skip the upload. The flag starts true, so a start with the setting off uploads
    // too.
    if (g_status.lastDynLight) {
      std::vector<uint8_t> all(static_cast<size_t>(kTerrainCells) * 4);
      for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) LightToRgba8(grid.TerrainLitLight[i], &all[i * 4]);
      renderer.UpdateLight(0, 0, kTerrainSize, kTerrainSize, all.data());
    }
    g_status.lastDynLight = false;
    return;
  }
  g_status.lastDynLight = true;
  const auto& range = GetTerrainVisibleRange();
  // Clamps the visible range to the grid: columns 10 to 20 give x0 = 10, x1 = 23 and w = 14, while
  // a last column of 254 stops at 255.
  const int x0 = std::max(range.firstColumn, 0), y0 = std::max(range.firstRow, 0);
  // The frame light is fresh only where this frame copied it (last + 3); a
  // wider rectangle would upload a stale row and column as a bright seam.
  const int x1 = std::min(range.lastColumn + 3, 255), y1 = std::min(range.lastRow + 3, 255);
  if (x1 < x0 || y1 < y0) return;
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  std::vector<uint8_t> rect(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The rectangle is packed by its own width, not the grid's: with w = 14, the cell x = 2, y =
      // 1 is texel 16 and starts at byte 64.
      LightToRgba8(grid.TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(x0 + x, y0 + y))],
                   &rect[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4]);
    }
  }
  renderer.UpdateLight(x0, y0, w, h, rect.data());
}

float WindSpeed(const TerrainDrawContext& c) { return TerrainWavePhase(c.timeMs, c.serverEvent); }

float WindK(int world) { return (world == 8 || IsVashmirWorld(world) || world == 57 || world == 58) ? 50.0f : 5.0f; }

}  // namespace

GpuTerrainStatus& GetGpuTerrainStatus() { return g_status; }

bool RefreshGpuTerrainResources(int environmentQuality) {
  auto& renderer = gfx::GetGpuTerrainRenderer();
  std::array<uint32_t, kTerrainTileSlots> tiles{}, grass{};
  for (int t = 0; t < kTerrainTileSlots; ++t) {
    tiles[static_cast<size_t>(t)] = TextureName(assets::BITMAP_MAPTILE + t);
    grass[static_cast<size_t>(t)] = TextureName(assets::BITMAP_MAPGRASS + t);
  }
  const auto& grid = Terrain();
  const int world = GetTerrainDrawContext().world;
  const uint32_t hash = SampleTerrainGridHash(grid, grass, tiles);
  // Any one of these forces the full rebuild. The status starts with world -1 and differing light
  // versions, so the first call always takes this branch.
  if (world != g_status.builtWorld || hash != g_status.builtHash ||
      g_status.lightVersion != g_status.builtLightVersion || !renderer.HasTileArray()) {
    gfx::GetGpuTerrainRenderer().ActivateUnit(7);
    renderer.BuildTerrainTileArrays(tiles, AlphaTestedTerrainTile(world), g_tables);
    renderer.BuildTerrainGrassArray(grass, g_tables);
    RebuildDataTextures();
    ++g_status.tileRebuilds;
    g_status.builtWorld = world;
    g_status.builtHash = hash;
    g_status.builtLightVersion = g_status.lightVersion;
  } else if (grid.TerrainChangeCounter != g_status.builtChangeCounter) {
    // Heights and attributes changed through the grid services between the
    // sampled cells: only the data textures go stale.
    RebuildDataTextures();
  }
  // Runs after the rebuilds above so that it compares against the new dataVersion; a data change
  // in this call is therefore baked in the same call.
  if (environmentQuality > 1 && renderer.HasTileArray()) {
    if (g_status.bakedVersion != g_status.dataVersion || !g_status.hasBake || renderer.EnvironmentMap() == 0) {
      BakeGroundEnvironment();
    }
    g_status.envUsed = renderer.EnvironmentMap() != 0;
  }
  // The rebuilds and the bake leave another texture unit active, so unit 0 is selected again.
  gfx::GetGpuTerrainRenderer().ActivateUnit(0);
  return renderer.HasTileArray();
}

bool RenderGpuTerrain() {
  // Cleared before any return, so a frame that declines or hides the ground does not leave the
  // last frame's flags standing.
  g_status.grassDrawn = false;
  g_status.envUsed = false;
  const TerrainDrawContext& c = GetTerrainDrawContext();
  // The switch, or the environment level of this frame's materials: from
  // level 2 the ground's relief, shade and water need the GPU ground.
  const bool enabled =
      clientconfig::ReadConfigIntCached("GRAPHICS", "GpuTerrain", 0) != 0 || gfx::GetEnvironmentLevel() >= 2;
  // The bake follows the post-processing's configured quality.
  const int quality = gfx::GetEnvironmentQuality();
  auto& renderer = gfx::GetGpuTerrainRenderer();
  if (!enabled || renderer.TerrainFailed() || !c.mainScene || c.specialPass != 0 || ExcludedWorld(c.world)) return false;
  // Hidden ground counts as handled; returning false here would let the classic path draw it.
  if (!gfx::IsTerrainOptionOn()) return true;
  // Lives until the function returns, so it also spans the early returns below.
  gfx::GpuTerrainStateGuard guard;
  if (!renderer.EnsureTerrainProgram()) return false;
  renderer.EnsureMesh();
  if (!RefreshGpuTerrainResources(quality)) return false;
  UploadFrameLight();

  const gfx::ProjectionState& projection = gfx::GetProjectionState();
  gfx::GpuTerrainFrame frame;
  frame.projection = projection.projection;
  frame.view = projection.view;
  frame.waterMove = GetTerrainWaterPhase();
  frame.windSpeed = WindSpeed(c);
  frame.windK = WindK(c.world);
  frame.windAmp = (c.world == 57 || c.world == 58) ? 60.0f : 10.0f;
  frame.battleCastle = GetMapManager().IsSiegeWorld(c.world);
  frame.pbr = clientconfig::ReadConfigIntCached("GRAPHICS", "TerrainPBR", 0) != 0;
  if (frame.pbr) {
    // Camera = -R^T t of the column-major view; forward = -(third row of R).
    const float* v = projection.view;
    // With no rotation and a translation of (0, 0, -500), the camera comes out at (0, 0, 500) and
    // looks along (0, 0, -1).
    for (int i = 0; i < 3; ++i) {
      frame.cameraPos[i] = -(v[i * 4 + 0] * v[12] + v[i * 4 + 1] * v[13] + v[i * 4 + 2] * v[14]);
      frame.cameraForward[i] = -v[i * 4 + 2];
    }
    // The sun position is a fixed offset from the hero and moves along with him.
    frame.sunPos[0] = c.heroPosition[0] - 1800.0f;
    frame.sunPos[1] = c.heroPosition[1] - 2600.0f;
    frame.sunPos[2] = c.heroPosition[2] + 2600.0f;
  }
  frame.envReady = g_status.envUsed;
  frame.anisotropy = gfx::GetEffectiveAnisotropy(c.anisotropyRequest);
  renderer.DrawTerrain(frame, g_tables);
  RenderGpuGrass(projection.projection, projection.view);
  return true;
}

void RenderGpuGrass(const float* projection, const float* view) {
  auto& renderer = gfx::GetGpuTerrainRenderer();
  // Without the tile refresh there is no grass array, so a call before it draws nothing and leaves
  // grassDrawn as it was.
  if (!Terrain().TerrainGrassAllowed || clientconfig::ReadConfigIntCached("GRAPHICS", "GpuGrass", 1) == 0 ||
      !renderer.HasGrassArray() || !renderer.EnsureGrassProgram()) {
    return;
  }
  const TerrainDrawContext& c = GetTerrainDrawContext();
  gfx::GpuGrassFrame frame;
  frame.projection = projection;
  frame.view = view;
  frame.rowOffsets = Terrain().TerrainGrassRowOffset.data();
  // This phase restarts every 36 seconds and stays below 288: a time of 37000 ms leaves 1000,
  // which gives 8.
  frame.windSpeed = IsVashmirWorld(c.world) ? static_cast<float>(std::fmod(c.timeMs, 36000.0) * 0.008) : WindSpeed(c);
  frame.windScale = IsVashmirWorld(c.world) ? 15.0f : ((c.world == 57 || c.world == 58) ? 60.0f : 10.0f);
  frame.windK = WindK(c.world);
  renderer.DrawGrass(frame, g_tables);
  g_status.grassDrawn = true;
}

bool GetTerrainEnvironmentTextures(uint32_t& envMap, uint32_t& heightTexture) {
  const auto& renderer = gfx::GetGpuTerrainRenderer();
  // The world test refuses the old world's textures between a world change and the next GPU frame.
  // On false both outputs are left untouched.
  if (!g_status.envUsed || g_status.builtWorld != GetTerrainDrawContext().world || renderer.EnvironmentMap() == 0 ||
      renderer.HeightTexture() == 0) {
    return false;
  }
  envMap = renderer.EnvironmentMap();
  heightTexture = renderer.HeightTexture();
  return true;
}

// Resetting the status brings back world -1, so the next refresh rebuilds everything.
void ResetGpuTerrain() {
  gfx::GetGpuTerrainRenderer().Reset();
  g_status = GpuTerrainStatus{};
  g_tables.Reset();
}

}  // namespace qx::world
