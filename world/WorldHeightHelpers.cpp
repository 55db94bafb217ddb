/*
 * Answers from the passed values alone, keeping no state, which worlds use wide heights and how
 * high a character stands.
 */
#include "world/WorldHeightHelpers.h"

#include <algorithm>
#include <array>

namespace qx::world {

namespace {

constexpr std::array<int, 8> kWideHeightWorlds{42, 63, 66, 100, 101, 110, 111, 112};

}  // namespace

bool IsWideHeightWorld(int world, bool customMapFlag) {
  if (std::find(kWideHeightWorlds.begin(), kWideHeightWorlds.end(), world) != kWideHeightWorlds.end()) return true;
  // World 134 lies between the two ranges, so it is wide only through the custom-map flag.
  if ((world >= 122 && world <= 133) || (world >= 135 && world <= 137)) return true;
  return world > 81 && customMapFlag;
}

float GetCharacterGroundHeight(const CharacterHeightQuery& query) {
  if (query.world == -1 || query.helperModel != kFloatingHelperModel || query.safeZone != 0) {
    return query.terrainHeight;
  }
  return query.terrainHeight + ((query.world == 8 || query.world == 10) ? 90.0f : 30.0f);
}

}  // namespace qx::world
