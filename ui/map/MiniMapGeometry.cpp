/*
 * Converts between world positions and map pixels through one fixed turn, and holds the zoom state
 * of the map. WorldToMap and ScreenToCell are inverse to each other, so a change to the axes or
 * the pixels per cell in one must be made in the other. ZoomBy only moves the shared spring's
 * target; StepZoom, called with the current time, then carries the caller's zoom towards it.
 */
#include "ui/map/MiniMapGeometry.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"

namespace qx::ui::map {

const MapTurn& MiniMapTurn() {
  static const MapTurn turn = [] {
    const float angles[3] = {40.0f, 45.0f, -30.0f};
    client::Matrix34 m;
    client::EulerDegreesToMatrix(angles, m);
    return MapTurn{m[0][0], m[0][1], m[1][0], m[1][1]};
  }();
  return turn;
}

MapPoint WorldToMap(const MapView& view, float wx, float wy) {
  const MapTurn& r = MiniMapTurn();
  // The map's first axis runs along world Y, its second along world X.
  const float a = (wy - view.heroY) * 0.02f * view.scale;
  // A cell is 100 world units, so at scale 1 it spans 2 pixels before the turn, the same 2 that
  // ScreenToCell uses.
  const float b = (wx - view.heroX) * 0.02f * view.scale;
  return {view.CentreX() + r.r00 * a + r.r01 * b, view.CentreY() + r.r10 * a + r.r11 * b};
}

bool ScreenToCell(const MapView& view, float dx, float dy, int& cellX, int& cellY) {
  const MapTurn& r = MiniMapTurn();
  const float a = 2 * view.scale * r.r00, b = 2 * view.scale * r.r01;
  const float c = 2 * view.scale * r.r10, d = 2 * view.scale * r.r11;
  const float det = a * d - c * b;
  // A scale of 0 gives a determinant of 0 and ends here, before the division.
  if (det > -0.0001f && det < 0.0001f) return false;
  const float ey = (d * dx - b * dy) / det;
  const float ex = (a * dy - c * dx) / det;
  const float fx = std::floor(view.heroX / 100.0f + ex + 0.5f);
  const float fy = std::floor(view.heroY / 100.0f + ey + 0.5f);
  // Written as a negated range test so that a NaN fails too, before the casts to int.
  if (!(fx >= 0 && fx <= 255 && fy >= 0 && fy <= 255)) return false;
  cellX = static_cast<int>(fx);
  cellY = static_cast<int>(fy);
  return true;
}

float MapFade(const MapView& view, float px, float py) {
  if (!view.navigation) return 1;
  if (view.w <= 0 || view.h <= 0) return 0;
  const float nx = (px - view.x - view.w / 2) / (view.w / 2);
  const float ny = (py - view.y - view.h / 2) / (view.h / 2);
  // With n the offset from the centre in half-sizes, the fade is full up to n squared = 0.56 and 0
  // from 1 on; at 0.78, t is 0.5 and so is the result.
  const float t = (1 - nx * nx - ny * ny) / 0.44f;
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t * t * (3 - 2 * t);
}

float ZoomFactor(float zoom) {
  if (zoom >= 3) return 1;
  return 0.55f + 0.45f * std::max(0.0f, (zoom - 1) / 2);
}

MapView NavigationRect(float windowW, float windowH) {
  MapView view;
  view.x = 0.1875f * windowW;
  view.y = 0.21125f * windowH;
  view.w = 0.625f * windowW;
  view.h = 0.5233333f * windowH;
  return view;
}

float NavigationScale(float windowW, float windowH, float zoom) {
  return std::min(windowW / 1920.0f, windowH / 1080.0f) * 0.8f * zoom;
}

ZoomSpring& MiniMapZoomSpring() {
  static ZoomSpring spring;
  return spring;
}

void ZoomBy(float& current, float step) {
  ZoomSpring& z = MiniMapZoomSpring();
  // Steps add to the target, not to the moving zoom, so quick wheel steps add up. A target below 1
  // means none was set yet: from zoom 0, a step of 0.5 sets both target and zoom to 1.5.
  const float base = z.target >= 1 ? z.target : std::max(1.0f, current);
  z.target = std::max(1.0f, std::min(9.0f, base + step));
  if (current < 1) {
    current = z.target;
    z.velocity = 0;
  }
}

void StepZoom(float& current, uint32_t nowMs) {
  ZoomSpring& z = MiniMapZoomSpring();
  if (z.target >= 1 && nowMs != z.lastMs) {
    const float dt = z.lastMs == 0 ? 0.0f : static_cast<float>(nowMs - z.lastMs) / 1000.0f;
    // Long frames count as 50 ms at most, and the step is split into two halves to keep the spring
    // stable. From zoom 1 at rest to target 2, 16 ms lead to about 1.031.
    const float h = std::min(dt, 0.05f) / 2;
    const float speed1 = z.velocity + h * (170 * (z.target - current) - 19 * z.velocity);
    const float zoom1 = current + h * speed1;
    const float speed2 = speed1 + h * (170 * (z.target - zoom1) - 19 * speed1);
    current = zoom1 + h * speed2;
    z.velocity = speed2;
    // The spring is underdamped and may overshoot, so these limits lie slightly outside the
    // target's range of 1 to 9.
    if (current < 0.85f || current > 9.4f) {
      current = std::clamp(current, 0.85f, 9.4f);
      z.velocity = 0;
    }
    if (std::fabs(z.target - current) < 0.0015f && std::fabs(z.velocity) < 0.01f) {
      current = z.target;
      z.velocity = 0;
    }
  }
  z.lastMs = nowMs;
}

namespace {

struct IconTypes {
  int icon;
  int types[14];
};
// Zero ends a row.
constexpr IconTypes kNpcIcons[] = {
    {1, {239, 242, 244, 245, 248, 253, 255, 259, 376, 377, 379, 415, 545, 577}},
    {3, {240, 383, 384}},
    {6, {367}},
    {9, {238}},
    {10, {257}},
    {11, {241}},
    {15, {450, 547}},
    {16, {233, 237, 385, 540}},
    {19, {230, 243, 246, 250, 254, 416, 417, 578}},
    {20, {229, 235, 406, 522, 819, 837}},
    {21, {251, 369, 370, 452, 453}},
    {22, {226}},
};

}  // namespace

int NpcIconOf(int monsterType) {
  for (const IconTypes& row : kNpcIcons)
    for (int type : row.types)
      if (type != 0 && type == monsterType) return row.icon;
  return 5;
}

}  // namespace qx::ui::map
