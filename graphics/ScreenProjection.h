// The screen-projection values of the current pass: the viewport in window
// pixels, its centre and the per-pixel tangent factors that the screen
// projection and picking helpers use.
#pragma once

namespace qx::client::graphics {

struct ScreenProjection {
  int viewportX = 0;  // top-left corner in window pixels, y down
  int viewportY = 0;
  int viewportWidth = 0;
  int viewportHeight = 0;
  int centerX = 0;
  int centerY = 0;
  // World units per pixel at view distance 1, horizontally and vertically.
  float tangentFactorX = 0.0f;
  float tangentFactorY = 0.0f;
};

// The one record; written by every pass begin and SetViewport / SetPerspective.
ScreenProjection& GetScreenProjection();

// Centre and tangent factors of the stored viewport for a field of view in
// degrees and an aspect. An empty viewport gives factors of 0.
void UpdateScreenCenterAndTangents(float fovy, float aspect);

}  // namespace qx::client::graphics
