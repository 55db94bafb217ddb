// The grass quad of one tile: the hash that varies it and the quad standing
// on the tile's diagonal. The classic path draws it per tile; the GPU grass
// program repeats the same arithmetic.
#pragma once

#include <array>
#include <cstdint>

namespace qx::world {

uint32_t GrassHash(uint32_t x, uint32_t y, uint32_t salt);
// (hash & 0xFFFF) / 65535.
float GrassRnd(int x, int y, uint32_t salt);

struct GrassVertex {
  float x, y, z;
  float u, v;
  float r, g, b;
};

// The quad of tile (x, y): grassHeight is the grass texture's height in
// world units, rowOffset the row's u offset, wind the sway, z0 and z2 the
// heights of corners (x, y) and (x + 1, y + 1), light0 and light2 their
// light. Order: bottom (x, y), bottom (x+1, y+1), top (x+1, y+1), top (x, y).
std::array<GrassVertex, 4> BuildGrassQuad(int x, int y, float grassHeight, float rowOffset, float wind, float z0,
                                          float z2, const float light0[3], const float light2[3]);

}  // namespace qx::world
