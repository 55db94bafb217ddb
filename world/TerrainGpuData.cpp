/*
 * Converts the terrain grid into byte and float arrays ready for textures, and computes hashes
 * that reveal changes in them. BuildTerrainDataTexels copies cell by cell, while
 * BakeGroundEnvironmentTexels derives occlusion, water and shore from neighbouring cells. Both
 * take heights through CentreHeight, so cells without a height use the same default in each. The
 * functions keep no state and only read the grid.
 */
#include "world/TerrainGpuData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx::world {
namespace {

// Feeds the bytes lowest first by shifting, so the hash does not depend on the byte order of the
// machine.
uint32_t MixInt(uint32_t hash, int32_t value) {
  uint8_t b[4];
  const auto u = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(u >> (8 * k));
  return Fnv1a(hash, b, 4);
}

// Adding 0.5 rounds to nearest instead of cutting off: 0.5 gives 127.5 + 0.5 = 128.
uint8_t UnitToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

float CentreHeight(const TerrainGrid& grid, size_t i) {
  return (grid.TerrainAttributes[i] & kTerrainNoHeight) != 0 ? grid.DefaultTerrainHeight : grid.TerrainHeights[i];
}

}  // namespace

uint32_t Fnv1a(uint32_t hash, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash;
}

uint32_t SampleTerrainGridHash(const TerrainGrid& grid, const std::array<uint32_t, kTerrainTileSlots>& grassNames,
                               const std::array<uint32_t, kTerrainTileSlots>& tileNames) {
  uint32_t h = kFnvOffsetBasis;
  // 61 does not divide the row length of 256, so samples shift columns from row to row: the fifth
  // step lands on cell 305, column 49 of row 1. About 1075 cells are read per call.
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); i += 61) {
    h = MixInt(h, grid.TerrainLayer1[i]);
    h = MixInt(h, grid.TerrainLayer2[i]);
    // The factors set how fine a change is noticed. Heights 10.0 and 10.1 both become 40, while
    // 10.25 becomes 41.
    h = MixInt(h, static_cast<int32_t>(grid.TerrainHeights[i] * 4.0f));
    h = MixInt(h, static_cast<int32_t>(grid.TerrainLitLight[i][0] * 1000.0f));
    h = MixInt(h, static_cast<int32_t>(grid.TerrainAlpha[i] * 1000.0f));
    h = MixInt(h, grid.TerrainAttributes[i] & 0x48);
  }
  for (size_t t = 0; t < static_cast<size_t>(kTerrainTileSlots); ++t) {
    h = MixInt(h, static_cast<int32_t>(grassNames[t]));
    h = MixInt(h, static_cast<int32_t>(tileNames[t]));
  }
  return h;
}

void LightToRgba8(const TerrainRgb& light, uint8_t* out) {
  out[0] = UnitToByte(light[0]);
  out[1] = UnitToByte(light[1]);
  out[2] = UnitToByte(light[2]);
  out[3] = 255;
}

void BuildTerrainDataTexels(const TerrainGrid& grid, TerrainDataTexels& out) {
  const size_t n = static_cast<size_t>(kTerrainCells);
  out.height.resize(n);
  out.light.resize(n * 4);
  out.layers.resize(n * 2);
  out.alpha.resize(n);
  out.flags.resize(n);
  for (size_t i = 0; i < n; ++i) {
    out.height[i] = CentreHeight(grid, i);
    LightToRgba8(grid.TerrainLitLight[i], &out.light[i * 4]);
    out.layers[i * 2] = grid.TerrainLayer1[i];
    out.layers[i * 2 + 1] = grid.TerrainLayer2[i];
    out.alpha[i] = UnitToByte(grid.TerrainAlpha[i]);
    out.flags[i] = (grid.TerrainAttributes[i] & kTerrainNoGround) != 0 ? 1 : 0;
  }
}

GroundEnvironment BakeGroundEnvironmentTexels(const TerrainGrid& grid,
                                              const std::array<int, kTerrainTileSlots>& tileFlags) {
  constexpr int N = kTerrainSize;
  const size_t cells = static_cast<size_t>(kTerrainCells);
  std::vector<float> centre(cells), occluder(cells);
  std::vector<uint8_t> water(cells);
  GroundEnvironment env;
  for (size_t i = 0; i < cells; ++i) {
    centre[i] = CentreHeight(grid, i);
    const uint16_t attr = grid.TerrainAttributes[i];
    const int tile = grid.TerrainLayer1[i];
    // Water comes from the cell attribute or from the flag of its first-layer tile; the bound of
    // 64 keeps larger tile numbers out of the flag table.
    water[i] = ((attr & kTerrainWater) != 0 || (tile < 64 && (tileFlags[static_cast<size_t>(tile)] & 1) != 0)) ? 1 : 0;
    const bool wall = (attr & (kTerrainWall | kTerrainNoGround)) == kTerrainWall && water[i] == 0;
    // Walls are raised by 220 only as occluders. The cell being shaded is measured from its plain
    // height, so a wall does not lift its own viewpoint.
    occluder[i] = wall ? centre[i] + 220.0f : centre[i];
    env.wallCells += wall ? 1 : 0;
    env.waterCells += water[i];
  }
  static constexpr int kDirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  env.rgba.assign(cells * 4, 0);
  double sum = 0;
  double minimum = 1.0;
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      const size_t i = static_cast<size_t>(GetTerrainIndex(x, y));
      float f = 0;
      // For each of eight directions, k is the steepest rise within six cells, and k / sqrt(k * k
      // + 1) is the sine of that horizon angle. On flat ground with one wall to the east, k = 220
      // / 100 = 2.2, the sine is 0.91, and occlusion is 1 - 0.91 / 8 = 0.886, stored as 226.
      // Starting k at 0 means lower ground adds no light.
      for (const auto& d : kDirs) {
        const float step = (d[0] != 0 && d[1] != 0) ? 141.42136f : 100.0f;
        float k = 0;
        for (int n = 1; n <= 6; ++n) {
          // Clamping repeats the border cell beyond the map edge, so the indexes stay within the
          // grid.
          const int sx = std::clamp(x + d[0] * n, 0, N - 1), sy = std::clamp(y + d[1] * n, 0, N - 1);
          const float rise = occluder[static_cast<size_t>(GetTerrainIndex(sx, sy))] - centre[i];
          k = std::max(k, rise / (step * static_cast<float>(n)));
        }
        f += k / std::sqrt(k * k + 1.0f);
      }
      const float occlusion = std::clamp(1.0f - f * 0.125f, 0.0f, 1.0f);
      const uint8_t r = static_cast<uint8_t>(occlusion * 255.0f + 0.5f);
      env.rgba[i * 4] = r;
      env.rgba[i * 4 + 1] = water[i] != 0 ? 255 : 0;
      env.rgba[i * 4 + 3] = 255;
      sum += r / 255.0;
      minimum = std::min(minimum, r / 255.0);
    }
  }
  env.averageOcclusion = sum / static_cast<double>(cells);
  env.minimumOcclusion = minimum;

  // Chamfer distance (3 straight, 4 diagonal) from each water cell to land.
  constexpr int kFar = 0x100000;
  std::vector<int> dist(cells);
  for (size_t i = 0; i < cells; ++i) dist[i] = water[i] != 0 ? kFar : 0;
  const auto at = [&dist](int x, int y) -> int& { return dist[static_cast<size_t>(GetTerrainIndex(x, y))]; };
  const auto relax = [&](int x, int y, int nx, int ny, int cost) {
    if (nx < 0 || ny < 0 || nx >= N || ny >= N) return;
    at(x, y) = std::min(at(x, y), at(nx, ny) + cost);
  };
  // The first pass carries distances from the left and from the row above, the second from the
  // opposite sides. Each reads neighbours its own scan has already settled, so the loop directions
  // must match the offsets.
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      if (at(x, y) == 0) continue;
      relax(x, y, x - 1, y, 3);
      relax(x, y, x, y - 1, 3);
      relax(x, y, x - 1, y - 1, 4);
      relax(x, y, x + 1, y - 1, 4);
    }
  }
  for (int y = N - 1; y >= 0; --y) {
    for (int x = N - 1; x >= 0; --x) {
      if (at(x, y) == 0) continue;
      relax(x, y, x + 1, y, 3);
      relax(x, y, x, y + 1, 3);
      relax(x, y, x + 1, y + 1, 4);
      relax(x, y, x - 1, y + 1, 4);
    }
  }
  for (size_t i = 0; i < cells; ++i) {
    // Land keeps a blue of 0, and so does water that no land reached, whose distance is still
    // kFar.
    if (water[i] == 0 || dist[i] > 0xFFFFF) continue;
    // Shore strength falls with distance: 3 gives 255, 6 gives q = -31 and 224, and 27, nine
    // straight cells out, gives 0.
    const int q = (3 - dist[i]) * 255 / 24;
    env.rgba[i * 4 + 2] = static_cast<uint8_t>(q >= 1 ? 255 : std::max(q + 255, 0));
  }
  // Taken last, once the shore channel is filled in, so that it covers all four channels.
  env.hash = Fnv1a(kFnvOffsetBasis, env.rgba.data(), env.rgba.size());
  return env;
}

}  // namespace qx::world
