// Terrain light: the light under a position, the normals and sun-shaded light
// derived from the height and light files, the per-frame light that moving
// lights are added to, and the local dents effects leave in the ground.
#pragma once

#include "world/TerrainGrid.h"

namespace qx::world {

// The blend of the frame light over the four cells around (x, y); zero where
// the scene has no terrain, before the first height load, for a cell column
// or row outside 0..254, and for coordinates that are not finite.
void GetTerrainLight(float x, float y, float out[3]);

// Every cell's normal from the triangle of its +1 corners (wrapped); a
// degenerate triangle keeps the previous normal.
void RecomputeTerrainNormals();
// Lit light = base light x clamp(k . n + 0.5, 0, 1), with the siege world's
// sun factors when the current world is the siege world.
void RecomputeTerrainLitLight();
// The same over the 8 x 8 window around a cell (clamped to the grid); the
// local lit light always takes the standard sun.
void RecomputeTerrainNormalsLocal(int cx, int cy);
void RecomputeTerrainLitLightLocal(int cx, int cy);

// The block range the terrain camera sees (cell columns and rows of the
// first and last visible block); the copy covers last + 3. The terrain camera
// set-up writes it each frame; until then it covers the whole grid.
struct TerrainVisibleRange {
  int firstColumn = 0;
  int lastColumn = 252;
  int firstRow = 0;
  int lastRow = 252;
};
void SetTerrainVisibleRange(const TerrainVisibleRange& range);
const TerrainVisibleRange& GetTerrainVisibleRange();
// Frame light = lit light over the visible range, before any light is added.
void CopyLitLightToFrameLight();

// Adds colour (may be negative) with a linear fall-off over range cells around
// (x, y) to map, wrapping at the edges and clamping channels at 0. Nothing while
// low-spec mode switches dynamic lights off; on the frame light it is also a
// scene light of the post-processing.
void AddTerrainLight(float x, float y, const float colour[3], int range, TerrainRgbMap& map);
// The same disc on a one-float map (the heights), without clamp or switches.
void AddTerrainHeightRadial(float x, float y, float amount, int range, TerrainFloatMap& map);

}  // namespace qx::world
