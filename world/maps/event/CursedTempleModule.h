// The temple's entries in the world module chains.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

WorldModuleHooks CursedTempleModuleHooks();

}  // namespace qx::world
