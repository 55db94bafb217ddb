// The terrain camera: the five-plane view volume, the ground polygon and the
// visible block range the ground drawing, the frustum queries and the light
// copy read. Rebuilt every frame before the ground is drawn.
#pragma once

#include <array>

namespace qx::world {

// The scenes the ground polygon tells apart.
enum class TerrainCameraScene { kMain, kLogin, kCharacter, kOther };

// What the ground polygon needs of the scene, the camera controller and the
// window context; the scene render fills it before SetTerrainCamera.
struct TerrainCameraContext {
  TerrainCameraScene scene = TerrainCameraScene::kMain;
  int world = 0;
  int zoomStep = 0;      // 0 off, 1..5 the zoom input's steps
  float screenRatio = 1;  // r, already scaled the way the scene asks
  float heroPosition[2] = {};
  // Login and character scene styles (debug camera manager): far and ratio.
  bool styledScene = false;
  float styleFar = 0;
  float styleRatio = 1;
  // The current map's camera record (other scenes).
  bool hasMapCameraRecord = false;
  float recordFar = 0;
  float recordWidthFactor = 0;
  float recordNearFactor = 0;
  float cinematicPitch = 0;  // extra pitch of world 73
};

struct TerrainCameraState {
  bool drawAllBlocks = false;
  float nearPlane = 20.0f;
  float farDistance = 2000.0f;
  float fieldOfView = 55.0f;
  std::array<float, 3> position{};
  std::array<float, 3> angles{};
  std::array<std::array<float, 3>, 5> points{};  // TerrainFrustumPoints: apex, four far corners
  float zoom = 1.0f;                             // the zoom of the last frustum
};
TerrainCameraState& GetTerrainCameraState();

// The values of the ground trapezoid before zoom and widening.
struct GroundPolygonShape {
  float t = 0, u = 0, v = 0, e = 0, g = 0;
};
// The row of the shape table the context selects.
GroundPolygonShape SelectGroundPolygonShape(const TerrainCameraContext& context);

// Copies the camera values (the renderer camera supplies the angles' rotation
// through CameraMatrix), then builds the volume, range and ground polygon.
void SetTerrainCamera(const TerrainCameraState& camera, const TerrainCameraContext& context, float aspect,
                      const float* origin, bool widen);
// Frustum points and planes, visible range (multiples of 4, at most 251) and
// the ground polygon. zoom is the camera zoom ratio, clamped to 1..limit.
void CreateTerrainFrustum(const TerrainCameraContext& context, float aspect, const float* origin, bool widen);
// The ground trapezoid in cell units into the frustum state.
void CreateTerrainGroundPolygon(const TerrainCameraContext& context, const float* origin, bool widen);

}  // namespace qx::world
