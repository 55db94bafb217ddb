#include "ui/WorldOverlayPlaces.h"

#include <algorithm>

namespace qx::ui {

namespace {

// A frame draws a few dozen bars; a pass that never forgets (a test, a scene
// without the world's overlays) keeps at most this many.
constexpr size_t kBarLimit = 1024;

struct Places {
  bool heroNoted = false;
  float left = 0, top = 0, right = 0, bottom = 0;
  std::vector<DrawnLifeBar> bars;
};

Places& State() {
  static Places places;
  return places;
}

}  // namespace

void ForgetWorldOverlayPlaces() {
  Places& s = State();
  s.heroNoted = false;
  s.bars.clear();
}

void NoteHeroPart(float x, float y, float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  Places& a = State();
  if (!a.heroNoted) {
    a.heroNoted = true;
    a.left = x;
    a.top = y;
    a.right = x + width;
    a.bottom = y + height;
    return;
  }
  a.left = std::min(a.left, x);
  a.top = std::min(a.top, y);
  a.right = std::max(a.right, x + width);
  a.bottom = std::max(a.bottom, y + height);
}

bool HeroArea(float& left, float& top, float& right, float& bottom) {
  const Places& a = State();
  if (!a.heroNoted) return false;
  left = a.left;
  top = a.top;
  right = a.right;
  bottom = a.bottom;
  return true;
}

void NoteLifeBarDrawn(const DrawnLifeBar& bar) {
  if (bar.width <= 0 || bar.height <= 0) return;
  std::vector<DrawnLifeBar>& bars = State().bars;
  if (bars.size() >= kBarLimit) bars.erase(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(kBarLimit / 2));
  bars.push_back(bar);
}

const std::vector<DrawnLifeBar>& LifeBarsDrawn() { return State().bars; }

}  // namespace qx::ui
