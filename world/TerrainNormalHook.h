// The terrain's hook on the normals of terrain vertices recorded by the
// compatibility layer: while post-processing is on, a vertex takes the
// terrain's own normal at its position.
#pragma once

namespace qx::world {

// Writes the terrain normal at world (x, y) into out (3 floats) when the
// post-processing configuration is enabled; otherwise leaves out untouched.
void FillTerrainVertexNormal(float x, float y, float* out);

}  // namespace qx::world
