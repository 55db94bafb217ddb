/*
 * Answers visibility questions from one shared TerrainFrustumState, which the camera code fills
 * through GetTerrainFrustumState. The sphere tests run through as many planes as the counts say,
 * and the cell test uses the ground polygon.
 */
#include "world/TerrainFrustum.h"

#include <cstddef>

#include "world/TerrainGrid.h"

namespace qx::world {

namespace {

TerrainFrustumState g_state;

constexpr int kMainGameScene = 5;

float Distance(const FrustumPlane& plane, const float p[3]) {
  return plane.n[0] * p[0] + plane.n[1] * p[1] + plane.n[2] * p[2] + plane.d;
}

}  // namespace

TerrainFrustumState& GetTerrainFrustumState() { return g_state; }

// The allowance is radius * (scale + 1): radius 50 with scale 1 passes down to 100 units behind a
// plane.
bool TestCameraFrustum(const float point[3], float radius, float scale) {
  for (int i = 0; i < g_state.cameraPlaneCount; ++i) {
    if (Distance(g_state.cameraPlanes[static_cast<size_t>(i)], point) < -(radius * scale + radius)) return false;
  }
  return true;
}

bool TestFrustum(const float point[3], float radius, float scale) {
  if (CurrentTerrainScene() == kMainGameScene) return TestCameraFrustum(point, radius, scale);
  return TestTerrainFrustum(point, radius);
}

bool TestTerrainFrustum(const float point[3], float radius) {
  for (int i = 0; i < g_state.terrainPlaneCount; ++i) {
    if (Distance(g_state.terrainPlanes[static_cast<size_t>(i)], point) < -radius) return false;
  }
  return true;
}

bool TestTerrainFrustum2D(float cx, float cy, float margin) {
  if (!IsTerrainScene() || !g_state.hasGroundPolygon) return true;
  const auto& x = g_state.groundX;
  const auto& y = g_state.groundY;
  for (size_t k = 0; k < 4; ++k) {
    const size_t prev = (k + 3) % 4;
    // Twice the signed area of cell and edge, so corners must run (0,0), (0,10), (10,10), (10,0)
    // for inside to be positive. Point (-1,5) gives -10 there and passes only with a margin below
    // -10.
    const float cross = (y[prev] - cy) * (x[k] - cx) - (x[prev] - cx) * (y[k] - cy);
    if (margin >= cross) return false;
  }
  return true;
}

}  // namespace qx::world
