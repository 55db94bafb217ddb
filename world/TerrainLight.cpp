/*
 * Builds the ground light in stages, each reading the one before: heights give normals, normals
 * and base light give lit light, and lit light is copied to the frame light, to which moving
 * lights are added. After a height change the normals must be recomputed before the lit light, or
 * the shading follows the old surface. The local versions repeat both steps over a small window.
 * Lights and height dents share one disc walk, and GetTerrainLight reads only the frame light.
 */
#include "world/TerrainLight.h"

#include <algorithm>
#include <cmath>

#include "app/LowSpecMode.h"
#include "app/Math3D.h"
#include "graphics/PostProcessLighting.h"
#include "world/RuntimeSystems.h"

namespace qx::world {

namespace {

struct SunFactors {
  float x, y, z;
};
constexpr SunFactors kStandardSun{0.5f, -0.5f, 0.5f};
constexpr SunFactors kSiegeSun{0.5f, -1.0f, 1.0f};

TerrainVisibleRange g_visible;

// Heights come through the wrapped index while the positions run on, so at column 255 the +1
// corners stand at x 25600 with the heights of column 0. The change counter is left alone here;
// recomputing the lit light advances it.
void ComputeCellNormal(int x, int y) {
  TerrainGrid& grid = Terrain();
  auto height = [&](int cx, int cy) { return grid.TerrainHeights[GetTerrainIndexWrapped(cx, cy)]; };
  const float fx = static_cast<float>(x) * kTerrainCellSize;
  const float fy = static_cast<float>(y) * kTerrainCellSize;
  const float a[3] = {fx + kTerrainCellSize, fy, height(x + 1, y)};
  const float b[3] = {fx + kTerrainCellSize, fy + kTerrainCellSize, height(x + 1, y + 1)};
  const float c[3] = {fx, fy + kTerrainCellSize, height(x, y + 1)};
  client::ComputeTriangleNormal(a, b, c, grid.TerrainNormals[static_cast<size_t>(GetTerrainIndex(x, y))].data());
}

void ComputeCellLitLight(size_t index, const SunFactors& sun) {
  TerrainGrid& grid = Terrain();
  const TerrainRgb& n = grid.TerrainNormals[index];
  // A normal of (0, 0, 1) under the standard sun gives 0.5 + 0.5 = 1, the full base light; (-0.6,
  // 0, 0.8) gives -0.3 + 0.4 + 0.5 = 0.6.
  const float shade = std::clamp(sun.x * n[0] + sun.y * n[1] + sun.z * n[2] + 0.5f, 0.0f, 1.0f);
  for (int c = 0; c < 3; ++c) grid.TerrainLitLight[index][c] = grid.TerrainBaseLight[index][c] * shade;
}

struct Window {
  int firstColumn, lastColumn, firstRow, lastRow;
};

// The window is moved inward at the borders instead of cut, so it keeps its size: column 1 gives
// 0..7, column 100 gives 96..103 and column 255 gives 248..255.
Window LocalWindow(int cx, int cy) {
  const int c = std::clamp(cx, 4, 252);
  Window w{c - 4, c + 3, 0, 7};
  if (cy >= 253) {
    w.firstRow = 248;
    w.lastRow = 255;
  } else if (cy >= 4) {
    w.firstRow = cy - 4;
    w.lastRow = cy + 3;
  }
  return w;
}

// Calls visit(cell index, weight) for every cell of the disc with a positive
// weight; nothing for a position that is not finite or too far to name a cell.
template <typename Visit>
void ForEachDiscCell(float x, float y, int range, Visit visit) {
  const float fx = x / kTerrainCellSize;
  const float fy = y / kTerrainCellSize;
  if (range <= 0 || !IsCellCoordinateUsable(fx) || !IsCellCoordinateUsable(fy)) return;
  // 64-bit, so that adding or subtracting range near the int limits cannot overflow.
  const long long cx = static_cast<long long>(fx);
  const long long cy = static_cast<long long>(fy);
  const float reach = static_cast<float>(range);
  for (long long r = cy - range; r <= cy + range; ++r) {
    for (long long c = cx - range; c <= cx + range; ++c) {
      const float dy = fy - static_cast<float>(r);
      const float dx = fx - static_cast<float>(c);
      // Distance is measured to the cell's corner, in cells: with range 2, fx 10.5 and fy 10,
      // column 10 of row 10 weighs 0.75 and column 12 weighs 0.25.
      const float weight = (reach - std::sqrt(dy * dy + dx * dx)) / reach;
      if (weight > 0.0f) visit(GetTerrainIndexWrapped(static_cast<int>(c & 255), static_cast<int>(r & 255)), weight);
    }
  }
}

}  // namespace

void GetTerrainLight(float x, float y, float out[3]) {
  out[0] = out[1] = out[2] = 0.0f;
  const TerrainGrid& grid = Terrain();
  if (!IsTerrainScene() || !grid.TerrainHeightLoaded) return;
  const float fx = x / kTerrainCellSize;
  const float fy = y / kTerrainCellSize;
  if (!IsCellCoordinateUsable(fx) || !IsCellCoordinateUsable(fy)) return;
  const int cx = static_cast<int>(fx);
  const int cy = static_cast<int>(fy);
  // Stops at 254 so the +1 corners stay inside the grid; the last row and column get zero rather
  // than a wrapped blend.
  if (cx < 0 || cx > 254 || cy < 0 || cy > 254) return;
  const float tx = fx - static_cast<float>(cx);
  const float ty = fy - static_cast<float>(cy);
  const TerrainRgb& l00 = grid.TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(cx, cy))];
  const TerrainRgb& l10 = grid.TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(cx + 1, cy))];
  const TerrainRgb& l01 = grid.TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(cx, cy + 1))];
  const TerrainRgb& l11 = grid.TerrainFrameLight[static_cast<size_t>(GetTerrainIndex(cx + 1, cy + 1))];
  for (int c = 0; c < 3; ++c) {
    const float top = l00[c] + (l10[c] - l00[c]) * tx;
    const float bottom = l01[c] + (l11[c] - l01[c]) * tx;
    out[c] = top + (bottom - top) * ty;
  }
}

void RecomputeTerrainNormals() {
  for (int y = 0; y < kTerrainSize; ++y) {
    for (int x = 0; x < kTerrainSize; ++x) ComputeCellNormal(x, y);
  }
}

void RecomputeTerrainLitLight() {
  const SunFactors& sun = GetMapManager().IsSiegeWorld() ? kSiegeSun : kStandardSun;
  for (size_t i = 0; i < static_cast<size_t>(kTerrainCells); ++i) ComputeCellLitLight(i, sun);
  ++Terrain().TerrainChangeCounter;
}

void RecomputeTerrainNormalsLocal(int cx, int cy) {
  const Window w = LocalWindow(cx, cy);
  for (int y = w.firstRow; y <= w.lastRow; ++y) {
    for (int x = w.firstColumn; x <= w.lastColumn; ++x) ComputeCellNormal(x, y);
  }
}

void RecomputeTerrainLitLightLocal(int cx, int cy) {
  ++Terrain().TerrainChangeCounter;
  const Window w = LocalWindow(cx, cy);
  for (int y = w.firstRow; y <= w.lastRow; ++y) {
    for (int x = w.firstColumn; x <= w.lastColumn; ++x) {
      ComputeCellLitLight(static_cast<size_t>(GetTerrainIndex(x, y)), kStandardSun);
    }
  }
}

void SetTerrainVisibleRange(const TerrainVisibleRange& range) { g_visible = range; }

const TerrainVisibleRange& GetTerrainVisibleRange() { return g_visible; }

// Overwrites whatever lights were added to these cells, so it must run before the frame's
// AddTerrainLight calls. Cells outside the copied range keep their old frame light.
void CopyLitLightToFrameLight() {
  TerrainGrid& grid = Terrain();
  for (int y = g_visible.firstRow; y <= g_visible.lastRow + 3; ++y) {
    for (int x = g_visible.firstColumn; x <= g_visible.lastColumn + 3; ++x) {
      const uint16_t index = GetTerrainIndexWrapped(x, y);
      grid.TerrainFrameLight[index] = grid.TerrainLitLight[index];
    }
  }
}

void AddTerrainLight(float x, float y, const float colour[3], int range, TerrainRgbMap& map) {
  if (client::IsLowSpecDynamicLightDisabled()) return;
  // Repeats the disc's position test, because an unusable position must not reach CaptureLight
  // either.
  if (!IsCellCoordinateUsable(x / kTerrainCellSize) || !IsCellCoordinateUsable(y / kTerrainCellSize)) return;
  if (&map == &Terrain().TerrainFrameLight) {
    client::graphics::CaptureLight(x, y, colour, static_cast<float>(range), 0);
  }
  ForEachDiscCell(x, y, range, [&](uint16_t index, float weight) {
    TerrainRgb& cell = map[index];
    for (int c = 0; c < 3; ++c) cell[c] = std::max(cell[c] + colour[c] * weight, 0.0f);
  });
}

void AddTerrainHeightRadial(float x, float y, float amount, int range, TerrainFloatMap& map) {
  ForEachDiscCell(x, y, range, [&](uint16_t index, float weight) { map[index] += weight * amount; });
  // Changing the grid's own heights advances the counter; another map passed in does not. Normals
  // and lit light stay as they were until they are recomputed.
  if (&map == &Terrain().TerrainHeights && amount != 0.0f) ++Terrain().TerrainChangeCounter;
}

}  // namespace qx::world
