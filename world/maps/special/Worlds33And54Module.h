// The worlds 33 and 54 module: the ten monsters of monster models 100..105
// and their later variants (models 970..973 reuse the bones of 877..880),
// and the static objects of the two worlds (scrolling textures, ground
// lights, glowing statues, waterfalls, fog banks, butterflies and ghosts).
// Creation, the monster lights, trails, glows and mesh passes act in any
// world; the attack, action and object entries only in worlds 33 and 54.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The current world is 33 or 54.
bool IsWorld33Or54();

WorldModuleHooks Worlds33And54ModuleHooks();

}  // namespace qx::world
