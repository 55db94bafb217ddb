// The mini map's geometry: the tilted view of the world (the same turn as the
// game camera), the screen point of a world point and the cell under a
// screen point, the vignette fade of the navigation view, the size factor of
// the zoom and its damped spring, and the NPC icon table.
#pragma once

#include <cstdint>

namespace qx::ui::map {

// The view turn: rows a, b (x) and c, d (y) of the rotation's first two
// rows and columns.
struct MapTurn {
  float r00, r01, r10, r11;
};
const MapTurn& MiniMapTurn();

struct MapPoint {
  float x, y;
};

// What one draw knows: the view rectangle (window pixels), its centre, the
// draw scale and the hero's world position.
struct MapView {
  float x = 0, y = 0, w = 0, h = 0;
  float scale = 1;
  float heroX = 0, heroY = 0;
  bool navigation = true;
  float CentreX() const { return x + w / 2; }
  float CentreY() const { return y + h / 2; }
};

// The screen point of world point (wx, wy) in world units.
MapPoint WorldToMap(const MapView& view, float wx, float wy);
// The cell under the point dx, dy pixels from the view centre; false when
// the turn cannot be inverted or the cell lies outside 0..255.
bool ScreenToCell(const MapView& view, float dx, float dy, int& cellX, int& cellY);
// 1 in the compact view; in the navigation view a soft oval falling to 0 at the rim.
float MapFade(const MapView& view, float px, float py);
// The size factor of markers, icons, dots and the arrow.
float ZoomFactor(float zoom);
// The navigation view's rectangle for a window of w x h pixels.
MapView NavigationRect(float windowW, float windowH);
// The draw scale of the navigation view.
float NavigationScale(float windowW, float windowH, float zoom);

// The process-wide zoom target and spring.
struct ZoomSpring {
  float target = 0;
  float velocity = 0;
  uint32_t lastMs = 0;
};
ZoomSpring& MiniMapZoomSpring();
// The target step of the zoom buttons and the wheel.
void ZoomBy(float& current, float step);
// One spring step at time nowMs (milliseconds).
void StepZoom(float& current, uint32_t nowMs);

// The icon cell of an NPC type in the icon atlas (5 for a type not listed).
int NpcIconOf(int monsterType);

}  // namespace qx::ui::map
