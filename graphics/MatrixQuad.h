// A textured quad placed by a 3 × 4 matrix, drawn in the current 3D pass, and
// the model-view push with a translation that places it in the world.
#pragma once

#include "app/Matrix34.h"

namespace qx::client::graphics {

// The quad of local corners (-a,-a,-b), (a,a,-b), (a,a,b), (-a,-a,b) moved by
// the matrix, with texture coordinates (0,1), (1,1), (1,0), (0,0).
void RenderMatrixQuad(float a, float b, const Matrix34 matrix);
// Pushes the model-view matrix and translates it to the point.
void PushTranslatedModelview(const float point[3]);
// Pops what PushTranslatedModelview pushed.
void PopModelview();

}  // namespace qx::client::graphics
