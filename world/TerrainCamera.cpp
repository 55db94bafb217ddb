/*
 * Builds from the camera values what the ground drawing reads: five volume points, five planes, a
 * range of cells and a ground trapezoid. SetTerrainCamera copies the inputs into the shared state
 * and runs CreateTerrainFrustum, which stores the zoom and ends with the trapezoid. CameraMatrix
 * must already hold the current view, because the volume is turned into world space with it.
 */
#include "world/TerrainCamera.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "graphics/RendererCamera.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainLight.h"

namespace qx::world {
namespace {

TerrainCameraState g_camera;

constexpr float kPi = 3.14159265358979f;

int ClampRange(int v) { return std::clamp(v, 0, 251); }

// True in two side strips of the rectangle: x from 16100 up to 17100 and from 18300 up to 19000,
// with 17100 and 18300 themselves left out.
bool InSiegeInner(const float hero[2]) {
  const bool outer = hero[0] >= 16100 && hero[0] <= 19000 && hero[1] >= 18900 && hero[1] <= 21700;
  const bool gap = hero[0] >= 17100 && hero[0] <= 18300;
  return outer && !gap;
}

}  // namespace

TerrainCameraState& GetTerrainCameraState() { return g_camera; }

// The first match wins: in the main scene, special worlds come before the zoom step. Step 0 leaves
// the switch and ends at the map record or the default at the bottom, as other scenes do.
GroundPolygonShape SelectGroundPolygonShape(const TerrainCameraContext& c) {
  const float r = c.screenRatio;
  const float r1 = r + 0.1f;
  if (c.scene == TerrainCameraScene::kMain) {
    if (c.world == 6) return {8500, 425, 3995, 3000 * r, 540 * r};
    if (GetMapManager().IsSiegeWorld(c.world)) {
      if (InSiegeInner(c.heroPosition)) return {5100, 969, 2397, 2250 * r, 540 * r};
      return {3300, 627, 1551, 1300 * r, 580 * r};
    }
    if (c.world == 62) return {2850, 541.5f, 1339.5f, 1250 * r, 540 * r};
    if (c.world == 63 || c.world == 66) return {3300, 55, 830, 1900 * r, 600 * r};
    switch (c.zoomStep) {
      case 1: return {2700, 513, 1269, 1200 * r1, 540 * r1};
      case 2: return {3000, 570, 1410, 1300 * r1, 540 * r1};
      case 3: return {3300, 627, 1551, 1500 * r1, 580 * r1};
      case 4:
      case 5: return {3400, 646, 1598, 1600 * r1, 660 * r1};
      case 0: break;
      // A step the zoom input never sets leaves the shape empty: a point.
      default: return {};
    }
  }
  const auto styled = [&c]() -> GroundPolygonShape {
    // The depths keep fixed proportions to the far value: 2000 gives u = 380 and v = 940.
    const float t = c.styleFar;
    return {t, 0.19f * t, 0.47f * t, 1190 * c.styleRatio, 540 * c.styleRatio};
  };
  const auto common = [r](float t, float e, float g) -> GroundPolygonShape {
    return {t, 0.19f * t, 0.47f * t, e, g};
  };
  if (c.scene == TerrainCameraScene::kLogin) {
    if (c.world == 78) return {44880, 20400, 19584, 6300 * r, 690 * r};
    if (c.styledScene) return styled();
    return {530400, 20400, 20400, 5000 * r, 300 * r};
  }
  if (c.scene == TerrainCameraScene::kCharacter) {
    if (c.styledScene) return styled();
    return common(7370.964f, 1190 * r, 540 * r);
  }
  if (c.hasMapCameraRecord) {
    // World 39 sees a fifth less far than its record says: 3000 becomes 2400.
    const float f = c.world == 39 ? c.recordFar * 0.8f : c.recordFar;
    return common(f, r * c.recordWidthFactor, r * c.recordNearFactor);
  }
  return common(c.world == 39 ? 2300.0f : 2800.0f, 1190 * r, 540 * r);
}

void CreateTerrainGroundPolygon(const TerrainCameraContext& c, const float* origin, bool widen) {
  GroundPolygonShape s = SelectGroundPolygonShape(c);
  // Widening stretches the two edges sideways only; the depth stays.
  if (widen) {
    s.g *= 1.2f;
    s.e *= 1.5f;
  }
  if (c.scene == TerrainCameraScene::kMain) {
    // This is the zoom the last CreateTerrainFrustum stored, so a direct call reuses it. The near
    // half-width g is not scaled.
    const float z = g_camera.zoom;
    s.e *= z;
    s.t *= z;
    s.u *= z;
    s.v *= z;
  }
  // v shifts the trapezoid back around the origin: the default t = 2800, u = 532, v = 1316 puts
  // the wide edge at y = 1484 and the narrow one at -784.
  const float corners[4][3] = {
      {-s.e, s.t - s.v, 0}, {s.e, s.t - s.v, 0}, {s.g, s.u - s.v, 0}, {-s.g, s.u - s.v, 0}};
  const auto& a = g_camera.angles;
  // Normally only the heading turns the polygon, which keeps it flat; worlds 73 and 77 apply all
  // three angles, and world 55 takes the heading with its sign unchanged.
  float angles[3] = {0, 0, -a[2]};
  if (c.world == 73 || c.world == 77) {
    angles[0] = -a[0] + (c.world == 73 ? c.cinematicPitch : 0.0f);
    angles[1] = -a[1];
  } else if (c.world == 55) {
    angles[2] = a[2];
  }
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angles, m);
  auto& state = GetTerrainFrustumState();
  for (int k = 0; k < 4; ++k) {
    float p[3];
    client::RotateVector(corners[k], m, p);
    if (origin != nullptr) {
      p[0] += origin[0];
      p[1] += origin[1];
    }
    // A cell is 100 units wide, so 1484 becomes 14.84 cells.
    state.groundX[k] = p[0] * 0.01f;
    state.groundY[k] = p[1] * 0.01f;
  }
  state.hasGroundPolygon = true;
}

void CreateTerrainFrustum(const TerrainCameraContext& context, float aspect, const float* origin, bool widen) {
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
  // bounds cross.
  const float zoom = std::clamp(client::graphics::GetCameraZoomRatio(), 1.0f,
                                std::max(1.0f, client::graphics::GetMaxCameraZoomRatio()));
  g_camera.zoom = zoom;
  const float far = zoom * g_camera.farDistance * 0.9f;
  const float t = std::tan(g_camera.fieldOfView * 0.5f * kPi / 180.0f);
  // The extra 100 units widen the volume by one cell per side: at zoom 1, far 2000, 55 degrees and
  // aspect 1, that is about 937 + 100.
  const float halfW = t * far * aspect + 100.0f;
  const float halfH = halfW * aspect;
  const float local[5][3] = {
      {0, 0, 0}, {-halfW, halfH, -far}, {halfW, halfH, -far}, {halfW, -halfH, -far}, {-halfW, -halfH, -far}};
  // The bounds start crossed, at the map's far edge and at zero, so that the volume's points pull
  // them into place.
  float minX = 25600, minY = 25600, maxX = 0, maxY = 0;
  for (int k = 0; k < 5; ++k) {
    float p[3];
    // The inverse rotation takes view space, where the camera looks along -z, to world axes;
    // adding the position comes after it.
    client::RotateVectorInverse(local[k], client::graphics::CameraMatrix, p);
    for (int i = 0; i < 3; ++i) p[i] += g_camera.position[static_cast<size_t>(i)];
    g_camera.points[static_cast<size_t>(k)] = {p[0], p[1], p[2]};
    minX = std::min(minX, p[0]);
    minY = std::min(minY, p[1]);
    maxX = std::max(maxX, p[0]);
    maxY = std::max(maxY, p[1]);
  }
  // Non-finite camera values must not reach the int conversions.
  const auto cell = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f) / 100.0f) : 0; };
  TerrainVisibleRange range;
  // Rounds to blocks of 4 cells with a spare block on each side: a minimum of 5030 is cell 50,
  // block 12, so 44; a maximum of 7030 is cell 70, block 17, so 72.
  range.firstColumn = ClampRange((cell(minX) / 4 - 1) * 4);
  range.firstRow = ClampRange((cell(minY) / 4 - 1) * 4);
  range.lastColumn = ClampRange((cell(maxX) / 4 + 1) * 4);
  range.lastRow = ClampRange((cell(maxY) / 4 + 1) * 4);
  SetTerrainVisibleRange(range);

  auto& state = GetTerrainFrustumState();
  const auto& P = g_camera.points;
  const auto plane = [&state](int index, const std::array<float, 3>& a, const std::array<float, 3>& b,
                              const std::array<float, 3>& c, const std::array<float, 3>& on) {
    float n[3] = {0, 0, 0};
    client::ComputeTriangleNormal(a.data(), b.data(), c.data(), n);
    auto& pl = state.terrainPlanes[static_cast<size_t>(index)];
    pl.n = {n[0], n[1], n[2]};
    // d makes n * p + d zero for points on the plane, so the sign of that sum tells the side.
    pl.d = -(n[0] * on[0] + n[1] * on[1] + n[2] * on[2]);
  };
  // Four sides through the apex, then the far face. The corner order makes all five normals agree
  // on which way is inside; swapping two corners would flip that one plane.
  plane(0, P[0], P[1], P[2], P[0]);
  plane(1, P[0], P[2], P[3], P[0]);
  plane(2, P[0], P[3], P[4], P[0]);
  plane(3, P[0], P[4], P[1], P[0]);
  plane(4, P[3], P[2], P[1], P[1]);
  state.terrainPlaneCount = 5;
  CreateTerrainGroundPolygon(context, origin, widen);
}

void SetTerrainCamera(const TerrainCameraState& camera, const TerrainCameraContext& context, float aspect,
                      const float* origin, bool widen) {
  // Points and zoom are left out of the copy because they are results, rebuilt by the call below.
  g_camera.drawAllBlocks = camera.drawAllBlocks;
  g_camera.nearPlane = camera.nearPlane;
  g_camera.farDistance = camera.farDistance;
  g_camera.fieldOfView = camera.fieldOfView;
  g_camera.position = camera.position;
  g_camera.angles = camera.angles;
  CreateTerrainFrustum(context, aspect, origin, widen);
}

}  // namespace qx::world
