// The plain logic behind the GPU ground: the per-slot tile tables, the data
// texture contents built from the grid, the sampled grid hash, the tile
// normal maps and the ground environment bake (occlusion, water, shore).
// Nothing here touches GL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/GpuTerrainRenderer.h"
#include "world/TerrainGrid.h"

namespace qx::world {

using client::graphics::kTerrainTileSlots;
// FNV-1a over bytes, continuing from hash.
inline constexpr uint32_t kFnvOffsetBasis = 0x811C9DC5u;
uint32_t Fnv1a(uint32_t hash, const uint8_t* bytes, size_t count);

// The cheap per-frame hash: every 61st cell's layers, height, lit red,
// alpha and bits 0x48, then the GL names of the grass and tile textures.
uint32_t SampleTerrainGridHash(const TerrainGrid& grid, const std::array<uint32_t, kTerrainTileSlots>& grassNames,
                               const std::array<uint32_t, kTerrainTileSlots>& tileNames);

// The five data textures' contents, 256 x 256 each.
struct TerrainDataTexels {
  std::vector<float> height;    // R32F
  std::vector<uint8_t> light;   // RGBA8
  std::vector<uint8_t> layers;  // RG8UI
  std::vector<uint8_t> alpha;   // R8
  std::vector<uint8_t> flags;   // R8UI
};
void BuildTerrainDataTexels(const TerrainGrid& grid, TerrainDataTexels& out);
// One RGBA8 texel of a light colour (clamped, x 255 + 0.5, alpha 255).
void LightToRgba8(const TerrainRgb& light, uint8_t* out);

struct GroundEnvironment {
  std::vector<uint8_t> rgba;  // 256 x 256 RGBA8
  double averageOcclusion = 0;
  double minimumOcclusion = 1;
  int waterCells = 0;
  int wallCells = 0;
  uint32_t hash = 0;
};
// tileFlags are the slot flags (bit 1 water).
GroundEnvironment BakeGroundEnvironmentTexels(const TerrainGrid& grid,
                                              const std::array<int, kTerrainTileSlots>& tileFlags);

}  // namespace qx::world
