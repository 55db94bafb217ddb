// Small pure rules about worlds and characters: which worlds read the wide
// height file, whether a cell word marks a safe zone, and how high above the
// ground a character stands.
#pragma once

#include <cstdint>

namespace qx::world {

// The fixed wide-height worlds, or any world above 81 whose custom-map flag is set.
bool IsWideHeightWorld(int world, bool customMapFlag);
// Bit 0 of the cell word.
inline bool IsSafeZoneAttribute(uint16_t attribute) { return (attribute & 0x01) != 0; }

// The helper item (group 13, index 3) that lifts its rider off the ground.
inline constexpr int kFloatingHelperModel = 7963;

struct CharacterHeightQuery {
  int world = -1;
  int helperModel = 0;
  uint8_t safeZone = 0;
  float terrainHeight = 0.0f;
};
// The terrain height, raised by 90 (worlds 8 and 10) or 30 for a rider of the
// floating helper outside safe zones.
float GetCharacterGroundHeight(const CharacterHeightQuery& query);

}  // namespace qx::world
