// The GPU ground of the main scene: decides whether it draws, keeps the data
// textures, tile arrays and the ground environment bake up to date, and
// draws the ground and the grass in shader passes. RenderTerrain tries it
// first and draws classically when it declines.
#pragma once

#include <cstdint>

namespace qx::world {

// What the GPU ground has built, for the environment users and for tests.
struct GpuTerrainStatus {
  uint32_t dataVersion = 0;   // TerrainDataVersion
  uint32_t lightVersion = 1;  // TerrainLightVersion
  int builtWorld = -1;
  uint32_t builtHash = 0;
  uint32_t builtLightVersion = 0;
  uint32_t builtChangeCounter = 0;
  uint32_t bakedVersion = 0;
  bool hasBake = false;
  uint32_t tileRebuilds = 0;  // full rebuilds (tile arrays, grass, data)
  uint32_t dataRebuilds = 0;  // data texture rebuilds of either kind
  bool grassDrawn = false;
  bool envUsed = false;
  bool lastDynLight = true;
};
GpuTerrainStatus& GetGpuTerrainStatus();

// True when the ground was handled (also when the terrain option hides it).
bool RenderGpuTerrain();
// Draws the GPU grass; marks it drawn.
void RenderGpuGrass(const float* projection, const float* view);
// The staleness test: rebuilds what changed; true when a tile array exists.
bool RefreshGpuTerrainResources(int environmentQuality);
// The environment map and height texture of the last GPU frame, while it
// drew the current world with the ground environment bake.
bool GetTerrainEnvironmentTextures(uint32_t& envMap, uint32_t& heightTexture);
// Forgets every GL object and version (tests, between contexts).
void ResetGpuTerrain();

}  // namespace qx::world
