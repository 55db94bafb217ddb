// The view tests the terrain offers: the main camera's six planes in the
// game scene, the terrain camera's five planes elsewhere, and the ground
// polygon test of cells. The camera set-ups write the planes and the polygon
// each frame; until they do every test passes.
#pragma once

#include <array>
#include <cstddef>

namespace qx::world {

// A unit normal n and offset d; a point p is in front when dot(n, p) + d >= 0.
struct FrustumPlane {
  std::array<float, 3> n{};
  float d = 0.0f;
};

struct TerrainFrustumState {
  int cameraPlaneCount = 0;
  std::array<FrustumPlane, 6> cameraPlanes{};
  int terrainPlaneCount = 0;
  std::array<FrustumPlane, 5> terrainPlanes{};  // TerrainFrustumPlanes: four sides, then far
  // The four corners of the ground the terrain camera sees, in cell units;
  // unset until the terrain camera writes it.
  bool hasGroundPolygon = false;
  std::array<float, 4> groundX{};
  std::array<float, 4> groundY{};
};
TerrainFrustumState& GetTerrainFrustumState();

// The main camera's test: outside when dot(n, p) + d < -(radius * scale + radius) for a plane.
bool TestCameraFrustum(const float point[3], float radius, float scale);
// Scene 5 asks the main camera; any other scene the terrain camera.
bool TestFrustum(const float point[3], float radius, float scale);
// False as soon as dot(n, p) + d < -radius for a terrain camera plane.
bool TestTerrainFrustum(const float point[3], float radius);
// Whether cell (cx, cy) lies inside the ground polygon, margin (cell units
// squared) letting points a little outside pass; true where the scene has no
// terrain.
bool TestTerrainFrustum2D(float cx, float cy, float margin);

}  // namespace qx::world
