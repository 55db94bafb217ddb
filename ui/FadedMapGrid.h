// The soft-rimmed textured grid of the mini map: a screen rectangle drawn as
// 32 x 32 cells whose texture coordinates come from an arbitrary 2D frame
// and whose opacity falls off towards the rim in a circle.
#pragma once

namespace qx::ui {

// Receives every vertex of the grid, six per cell (two triangles).
class IFadedMapVertexSink {
 public:
  virtual ~IFadedMapVertexSink() = default;
  // One vertex: position, texture coordinates and opacity 0..1.
  virtual void Vertex(float x, float y, float s, float t, float alpha) = 0;
};

inline constexpr int kFadedMapGridCells = 32;

// Texture coordinates (s, t) of (px, py) are the weights with which the axes
// U and V sum to the point's offset from the origin; nearly parallel axes
// draw nothing.
void EmitFadedMapGrid(float originX, float originY, float ux, float uy, float vx, float vy, float rx, float ry,
                      float rw, float rh, IFadedMapVertexSink& sink);

// The opacity of a point of the rectangle (0 outside the soft circle).
float FadedMapAlpha(float px, float py, float rx, float ry, float rw, float rh);

}  // namespace qx::ui
