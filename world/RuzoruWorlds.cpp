/*
 * Passes the world number, −1 included, straight to the map manager, which decides.
 */
#include "world/RuzoruWorlds.h"

#include "world/maps/MapManager.h"

namespace qx::world {

bool IsRuzoruWorld(int world) { return GetMapManager().IsRuzoruWorld(world); }

}  // namespace qx::world
