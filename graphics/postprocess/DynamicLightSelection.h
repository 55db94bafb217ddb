// The choice of the dynamic lights the scene shaders add per pixel: the
// lights captured from the main terrain light map are merged into clusters,
// culled against the view, scored by brightness over distance, and the best
// (at most 16) become four uniform arrays.
#pragma once

#include <array>

namespace qx::client::graphics {

inline constexpr int kMaxSelectedLights = 16;

struct DynamicLightQuery {
  // Column-major view-projection matrix of the frame.
  std::array<float, 16> viewProjection{};
  std::array<float, 3> camera{};
  int maxCount = 0;
  float cullDistance = 3000.0f;
  float intensity = 1.0f;
  float range = 1.0f;
  // The ground height at a world position; none gives 0.
  float (*height)(float x, float y) = nullptr;
};

struct SelectedLights {
  int count = 0;
  // xyz position, w range (world units).
  std::array<std::array<float, 4>, kMaxSelectedLights> position{};
  // rgb colour, w specular weight.
  std::array<std::array<float, 4>, kMaxSelectedLights> colour{};
  // xyz direction, w cosine cut-off (below -1.5: no cone).
  std::array<std::array<float, 4>, kMaxSelectedLights> spot{};
  // The light map's share: rgb per cell, w reach in cells.
  std::array<std::array<float, 4>, kMaxSelectedLights> classic{};
};

struct DynamicLightStats {
  int captured = 0;
  int clusters = 0;
  int used = 0;
  int culled = 0;
};

// Closes the capture and selects from what it holds; returns the count.
int SelectDynamicLights(const DynamicLightQuery& query, SelectedLights& out);
const DynamicLightStats& LastDynamicLightStats();

}  // namespace qx::client::graphics
