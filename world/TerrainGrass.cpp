/*
 * Builds one grass quad per tile, with variation drawn from a hash of the tile coordinates instead
 * of a random generator. The same tile therefore gets the same shape each time, and only wind,
 * heights and light move or tint it.
 */
#include "world/TerrainGrass.h"

#include <algorithm>

namespace qx::world {

// Relies on unsigned arithmetic wrapping around; signed types would make the overflow undefined.
uint32_t GrassHash(uint32_t x, uint32_t y, uint32_t salt) {
  uint32_t h = (x * 73856093u) ^ (y * 19349663u) ^ (salt * 83492791u);
  h ^= h >> 13;
  h *= 1274126177u;
  h ^= h >> 16;
  return h;
}

float GrassRnd(int x, int y, uint32_t salt) {
  return static_cast<float>(GrassHash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), salt) & 0xFFFFu) / 65535.0f;
}

std::array<GrassVertex, 4> BuildGrassQuad(int x, int y, float grassHeight, float rowOffset, float wind, float z0,
                                          float z2, const float light0[3], const float light2[3]) {
  // Each property has its own salt so that they vary independently. Height ranges from 0.88 to
  // 1.06 of grassHeight, and lean from -57 to -39.
  const float height = grassHeight * (0.88f + GrassRnd(x, y, 4) * 0.18f);
  const float u = static_cast<float>(x) * 0.25f + rowOffset + (GrassRnd(x, y, 6) - 0.5f) * 0.06f;
  const float lean = -48.0f + (GrassRnd(x, y, 8) - 0.5f) * 18.0f;
  const float shade = 0.86f + GrassRnd(x, y, 10) * 0.14f;
  const float warm = 0.92f + GrassRnd(x, y, 12) * 0.10f;
  const float base[3] = {0.86f * warm, 0.94f, 0.68f};
  // Tips are brighter than roots: shade 0.9 gives 0.96 and 0.666.
  const float top = shade + 0.06f;
  const float bottom = shade * 0.74f;
  const auto colour = [&base](const float light[3], float k, GrassVertex& v) {
    v.r = std::clamp(light[0] * base[0] * k, 0.0f, 1.0f);
    v.g = std::clamp(light[1] * base[1] * k, 0.0f, 1.0f);
    v.b = std::clamp(light[2] * base[2] * k, 0.0f, 1.0f);
  };
  const float x0 = static_cast<float>(x) * 100.0f, y0 = static_cast<float>(y) * 100.0f;
  const float x2 = x0 + 100.0f, y2 = y0 + 100.0f;
  std::array<GrassVertex, 4> q{};
  q[0] = {x0, y0, z0, u, 1.0f, 0, 0, 0};
  q[1] = {x2, y2, z2, u + 0.25f, 1.0f, 0, 0, 0};
  // Wind and lean shift only the top corners, so the roots stay on the ground.
  q[2] = {x2 + lean, y2 + wind * 0.85f, z2 + height, u + 0.25f, 0.0f, 0, 0, 0};
  q[3] = {x0 + lean, y0 + wind * 0.85f, z0 + height, u, 0.0f, 0, 0, 0};
  colour(light0, bottom, q[0]);
  colour(light2, bottom, q[1]);
  colour(light2, top, q[2]);
  colour(light0, top, q[3]);
  return q;
}

}  // namespace qx::world
