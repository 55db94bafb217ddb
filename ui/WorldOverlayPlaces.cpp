#include "ui/WorldOverlayPlaces.h"

#include <algorithm>

namespace qx::ui {

namespace {

// A frame draws a few dozen bars; a pass that never forgets (a test, a scene
// without the world's overlays) keeps at most this many.
constexpr size_t kBarLimit = 1024;

// A rectangle that grows to hold every part noted in it.
struct Area {
  bool noted = false;
  float left = 0, top = 0, right = 0, bottom = 0;
  void Add(float x, float y, float width, float height) {
    if (!noted) {
      noted = true;
      left = x;
      top = y;
      right = x + width;
      bottom = y + height;
      return;
    }
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + width);
    bottom = std::max(bottom, y + height);
  }
  bool Get(float& l, float& t, float& r, float& b) const {
    if (!noted) return false;
    l = left;
    t = top;
    r = right;
    b = bottom;
    return true;
  }
};

struct Places {
  Area hero, words;
  std::vector<DrawnLifeBar> bars;
};

Places& State() {
  static Places places;
  return places;
}

}  // namespace

void ForgetWorldOverlayPlaces() {
  Places& s = State();
  s.hero = {};
  s.words = {};
  s.bars.clear();
}

void NoteHeroPart(float x, float y, float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  State().hero.Add(x, y, width, height);
}

void NoteHeroWords(float x, float y, float width, float height) {
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  State().hero.Add(x, y, width, height);
  State().words.Add(x, y, width, height);
}

bool HeroArea(float& left, float& top, float& right, float& bottom) { return State().hero.Get(left, top, right, bottom); }

bool HeroWordsArea(float& left, float& top, float& right, float& bottom) {
  return State().words.Get(left, top, right, bottom);
}

void NoteLifeBarDrawn(const DrawnLifeBar& bar) {
  if (bar.width <= 0 || bar.height <= 0) return;
  std::vector<DrawnLifeBar>& bars = State().bars;
  if (bars.size() >= kBarLimit) bars.erase(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(kBarLimit / 2));
  bars.push_back(bar);
}

const std::vector<DrawnLifeBar>& LifeBarsDrawn() { return State().bars; }

}  // namespace qx::ui
