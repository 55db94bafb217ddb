// Height and surface normal of the terrain under a world position: the
// bilinear height rule over the grid's corner heights and the gradient rule
// of the normals.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

// What the bilinear sampler reads: the heights and attribute words (with
// their counts), the height answered for a no-height cell, and whether each
// axis is tested against the grid separately.
struct TerrainHeightView {
  const float* heights = nullptr;
  size_t heightCount = 0;
  const uint16_t* attributes = nullptr;
  size_t attributeCount = 0;
  float defaultHeight = 0.0f;
  bool checkAxes = false;
};

// out = 0 and false without 65,536 heights. Negative coordinates give 0;
// a cell outside the grid (only the linear index is tested unless checkAxes)
// or with the no-height bit gives the default height; otherwise the blend of
// the four corner heights, the +1 corners wrapping inside the grid.
// Coordinates that are not finite or too large to name a cell give the
// default height.
bool SampleTerrainHeightBilinear(const TerrainHeightView& view, float x, float y, float& out);

// The ground height at (x, y): 0 where the scene has no terrain, else the
// bilinear sample of the grid (the default height when it fails).
float GetTerrainHeight(float x, float y);

// The height differences across a cell, each over 200 units, with the indices
// clamped to the grid and no-height cells at the default height.
float TerrainHeightGradientX(int cx, int cy);
float TerrainHeightGradientY(int cx, int cy);
// The unit normal at (x, y) from the blended gradients; straight up for
// coordinates that are not finite or too large to name a cell.
void SampleTerrainNormal(float x, float y, float out[3]);

}  // namespace qx::world
