// One bar of the "HealthBar" document placed over a character: its anchor
// above the head projected to window pixels, the enemy or ally look, and the
// life as a width of the fill and the trailing ghost. The driver that picks
// the characters and their slots uses it once per bar and frame.
#pragma once

#include <cstdint>
#include <functional>

#include "html/RmlPanelCalls.h"

namespace qx::world {
class CHARACTER;
}

namespace qxrml {

inline constexpr const char* kHealthBarDocument = "HealthBar";
inline constexpr int kHealthBarSlots = 32;

// Where a world point lands in the window, in pixels from the top left, and
// the window's size; the client's uses the camera of the frame.
struct HealthBarProjection {
  // False when the point cannot be seen (behind the camera).
  std::function<bool(const float world[3], float& x, float& y)> project;
  int windowWidth = 0;
  int windowHeight = 0;
};

// The width text of a life: "57.3%" for 573 of 1000, "0.0%" without a maximum.
std::string HealthBarWidthText(uint64_t hp, uint64_t maxHp);

// Places bar "hb<slot>" over the character and shows it; false (nothing
// asked of the host) when the anchor is off the window.
bool PlaceHealthBar(IRmlPanelCalls& calls, const HealthBarProjection& projection, int slot,
                    const qx::world::CHARACTER& character, bool isEnemy, uint64_t hp, uint64_t maxHp);
// The same over the host and the frame's camera.
bool PlaceHealthBar(int slot, const qx::world::CHARACTER& character, bool isEnemy, uint64_t hp, uint64_t maxHp);

}  // namespace qxrml
