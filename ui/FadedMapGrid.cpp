/*
 * Splits a rectangle into cells of two triangles and passes each corner to the sink with its
 * texture coordinates and its opacity; the drawing itself is left to the sink.
 */
#include "ui/FadedMapGrid.h"

namespace qx::ui {

namespace {
constexpr float kParallelLimit = 0.0001f;
// (1 - r^2) / kFadeBand reaches 1 at r^2 = 0.56: the inner disc is opaque.
constexpr float kFadeBand = 0.44f;
}  // namespace

float FadedMapAlpha(float px, float py, float rx, float ry, float rw, float rh) {
  // Keeps the divisions by the half sizes below from meeting zero.
  if (rw <= 0.0f || rh <= 0.0f) return 0.0f;
  const float hw = rw * 0.5f;
  const float hh = rh * 0.5f;
  // Offsets are scaled by the half sizes, so the rim is an ellipse when the rectangle is not
  // square.
  const float nx = (px - rx - hw) / hw;
  const float ny = (py - ry - hh) / hh;
  const float k = (1.0f - nx * nx - ny * ny) / kFadeBand;
  if (k <= 0.0f) return 0.0f;
  if (k >= 1.0f) return 1.0f;
  // Smooth step with level ends: r^2 = 0.78 gives k = 0.5 and opacity 0.5.
  return (3.0f - 2.0f * k) * k * k;
}

void EmitFadedMapGrid(float originX, float originY, float ux, float uy, float vx, float vy, float rx, float ry,
                      float rw, float rh, IFadedMapVertexSink& sink) {
  // The determinant is also zero when an axis has no length.
  const float d = ux * vy - uy * vx;
  if (d > -kParallelLimit && d < kParallelLimit) return;
  const auto emit = [&](float px, float py) {
    const float dx = px - originX;
    const float dy = py - originY;
    // Cramer's rule: U (2, 0), V (0, 4) and offset (1, 1) give d = 8, s = 0.5, t = 0.25.
    sink.Vertex(px, py, (dx * vy - dy * vx) / d, (ux * dy - uy * dx) / d, FadedMapAlpha(px, py, rx, ry, rw, rh));
  };
  constexpr float n = static_cast<float>(kFadedMapGridCells);
  for (int i = 0; i < kFadedMapGridCells; ++i) {
    const float top = ry + static_cast<float>(i) * rh / n;
    const float bottom = ry + static_cast<float>(i + 1) * rh / n;
    for (int j = 0; j < kFadedMapGridCells; ++j) {
      const float left = rx + static_cast<float>(j) * rw / n;
      const float right = rx + static_cast<float>(j + 1) * rw / n;
      emit(left, top);
      emit(right, top);
      emit(right, bottom);
      emit(left, top);
      emit(right, bottom);
      emit(left, bottom);
    }
  }
}

}  // namespace qx::ui
