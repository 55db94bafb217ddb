/*
 * Answers height and normal queries from the grid's corner heights. A height is one bilinear
 * sample of the four corners around the position, where only the attribute word of the position's
 * own cell is tested for the no-height bit. Normals come from height differences read through
 * StoredOrDefaultHeight, which clamps to the border and tests each cell it reads. Past the grid a
 * height query can therefore give the default while the normal continues from the border cells.
 */
#include "world/TerrainHeight.h"

#include <algorithm>
#include <cmath>

#include "world/TerrainGrid.h"

namespace qx::world {

namespace {

float StoredOrDefaultHeight(int cx, int cy) {
  const TerrainGrid& grid = Terrain();
  const size_t index = static_cast<size_t>(GetTerrainIndex(std::clamp(cx, 0, 255), std::clamp(cy, 0, 255)));
  return (grid.TerrainAttributes[index] & kTerrainNoHeight) != 0 ? grid.DefaultTerrainHeight
                                                                  : grid.TerrainHeights[index];
}

}  // namespace

bool SampleTerrainHeightBilinear(const TerrainHeightView& view, float x, float y, float& out) {
  out = 0.0f;
  if (view.heights == nullptr || view.heightCount < static_cast<size_t>(kTerrainCells)) return false;
  const float fx = x / kTerrainCellSize;
  const float fy = y / kTerrainCellSize;
  // Tested before the sign, so negative infinity gives the default height and not 0.
  if (!std::isfinite(fx) || !std::isfinite(fy)) {
    out = view.defaultHeight;
    return true;
  }
  if (x < 0.0f || y < 0.0f) return true;
  // Past this bound the linear index is out of range anyway.
  if (!IsCellCoordinateUsable(fx) || !IsCellCoordinateUsable(fy)) {
    out = view.defaultHeight;
    return true;
  }
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  // Without checkAxes, column 300 of row 2 passes the linear test below, since 2 * 256 + 300 = 812
  // is under 65,536; with it the same position gives the default height.
  if (view.checkAxes && !IsTerrainCellInside(ix, iy)) {
    out = view.defaultHeight;
    return true;
  }
  const long long index = static_cast<long long>(iy) * kTerrainSize + ix;
  if (index < 0 || index >= kTerrainCells) {
    out = view.defaultHeight;
    return true;
  }
  const size_t idx = static_cast<size_t>(index);
  if (view.attributes != nullptr && idx < view.attributeCount && (view.attributes[idx] & kTerrainNoHeight) != 0) {
    out = view.defaultHeight;
    return true;
  }
  // Both +1 neighbours wrap inside the grid, so the last row and column blend
  // with the first instead of reading past the map.
  const int x0 = ix & 255;
  const int y0 = iy & 255;
  const int x1 = (ix + 1) & 255;
  const int y1 = (iy + 1) & 255;
  const float* h = view.heights;
  const float tx = fx - static_cast<float>(ix);
  const float ty = fy - static_cast<float>(iy);
  const float h00 = h[y0 * kTerrainSize + x0];
  const float h10 = h[y0 * kTerrainSize + x1];
  const float h01 = h[y1 * kTerrainSize + x0];
  const float h11 = h[y1 * kTerrainSize + x1];
  // Blends along y on both sides, then along x: corners h00 100, h10 200, h01 300 and h11 400 with
  // tx 0.25 and ty 0.5 give left 200, right 300 and the result 225.
  const float left = h00 + (h01 - h00) * ty;
  const float right = h10 + (h11 - h10) * ty;
  out = left + (right - left) * tx;
  return true;
}

float GetTerrainHeight(float x, float y) {
  if (!IsTerrainScene()) return 0.0f;
  const TerrainGrid& grid = Terrain();
  const TerrainHeightView view{grid.TerrainHeights.data(), grid.TerrainHeights.size(),
                               grid.TerrainAttributes.data(), grid.TerrainAttributes.size(),
                               grid.DefaultTerrainHeight, false};
  float height = 0.0f;
  return SampleTerrainHeightBilinear(view, x, y, height) ? height : grid.DefaultTerrainHeight;
}

float TerrainHeightGradientX(int cx, int cy) {
  // 0.005 is 1 / 200, for the distance between the two neighbours: heights 130 and 110 give a
  // slope of 0.1.
  return (StoredOrDefaultHeight(cx + 1, cy) - StoredOrDefaultHeight(cx - 1, cy)) * 0.005f;
}

float TerrainHeightGradientY(int cx, int cy) {
  return (StoredOrDefaultHeight(cx, cy + 1) - StoredOrDefaultHeight(cx, cy - 1)) * 0.005f;
}

void SampleTerrainNormal(float x, float y, float out[3]) {
  const float fx = x * 0.01f;
  const float fy = y * 0.01f;
  if (!IsCellCoordinateUsable(std::floor(fx)) || !IsCellCoordinateUsable(std::floor(fy))) {
    out[0] = 0.0f;
    out[1] = 0.0f;
    out[2] = 1.0f;
    return;
  }
  // Floor, unlike truncation, keeps tx and ty from going negative: cell coordinate -0.25 gives
  // floor -1 and tx 0.75.
  const float floorX = std::floor(fx);
  const float floorY = std::floor(fy);
  // The gradients clamp their indices; keeping the corners near the grid
  // keeps the +1 from overflowing.
  const int ix = static_cast<int>(std::clamp(floorX, -2.0f, 257.0f));
  const int iy = static_cast<int>(std::clamp(floorY, -2.0f, 257.0f));
  const float tx = fx - floorX;
  const float ty = fy - floorY;
  float gx = 0.0f;
  float gy = 0.0f;
  // On an exact corner the blend weights are zero, so one gradient per axis does instead of four.
  if (tx == 0.0f && ty == 0.0f) {
    gx = TerrainHeightGradientX(ix, iy);
    gy = TerrainHeightGradientY(ix, iy);
  } else {
    auto blend = [&](float (*gradient)(int, int)) {
      const float top = gradient(ix, iy) + (gradient(ix + 1, iy) - gradient(ix, iy)) * tx;
      const float bottom = gradient(ix, iy + 1) + (gradient(ix + 1, iy + 1) - gradient(ix, iy + 1)) * tx;
      return top + (bottom - top) * ty;
    };
    gx = blend(TerrainHeightGradientX);
    gy = blend(TerrainHeightGradientY);
  }
  // The added 1 keeps the divisor from being zero on flat ground. A gx of 0.75 with gy 0 gives
  // length 1.25 and the normal (-0.6, 0, 0.8).
  const float length = std::sqrt(gx * gx + gy * gy + 1.0f);
  out[0] = -gx / length;
  out[1] = -gy / length;
  out[2] = 1.0f / length;
}

}  // namespace qx::world
