/*
 * Keeps one bounding rectangle for the whole program, grown by each noted part until
 * ForgetHeroPlateArea clears it.
 */
#include "ui/HeroPlateArea.h"

#include <algorithm>

namespace qx::ui {

namespace {

struct PlateArea {
  bool noted = false;
  float left = 0, top = 0, right = 0, bottom = 0;
};

PlateArea& Area() {
  static PlateArea area;
  return area;
}

}  // namespace

void ForgetHeroPlateArea() { Area() = PlateArea{}; }

void NoteHeroPlatePart(float x, float y, float width, float height) {
  // Written as a negated test so that a NaN size is dropped along with zero and negative ones.
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  PlateArea& a = Area();
  if (!a.noted) {
    // The first part sets the rectangle outright; taking the minimum with the initial zeros would
    // stretch it to the screen's corner.
    a = {true, x, y, x + width, y + height};
    return;
  }
  a.left = std::min(a.left, x);
  a.top = std::min(a.top, y);
  a.right = std::max(a.right, x + width);
  a.bottom = std::max(a.bottom, y + height);
}

bool HeroPlateArea(float& left, float& top, float& right, float& bottom) {
  const PlateArea& a = Area();
  if (!a.noted) return false;
  left = a.left;
  top = a.top;
  right = a.right;
  bottom = a.bottom;
  return true;
}

}  // namespace qx::ui
