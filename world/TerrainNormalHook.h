// The terrain's hook on the normals of terrain vertices recorded by the
// compatibility layer: with the cinematic lighting setting on, a vertex takes
// the terrain's own normal at its position.
#pragma once

namespace qx::world {

// Overwrites normal (3 floats) with the terrain normal at world x, y when the
// cinematic lighting setting asks for it; otherwise leaves it.
void ApplyTerrainVertexNormal(float* normal, float x, float y);

}  // namespace qx::world
