// The terrain height at a world point, as model drawing reads it to lay
// shadow vertices on the ground. Until the terrain exists the ground is flat
// at height 0.
#pragma once

namespace qx::world {

using TerrainHeightSource = float (*)(float x, float y);

// Registers the source of heights; null restores the flat ground.
void SetTerrainHeightSource(TerrainHeightSource source);
// The height of the terrain at (x, y).
float GetTerrainHeight(float x, float y);

}  // namespace qx::world
