// The entries of the three Reravor modules in the world module chains.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The hooks of the ruins (worlds 37 and 40), relics (38) or boss world (39)
// module; empty for any other slot.
WorldModuleHooks ReravorModuleHooks(WorldModule module);

}  // namespace qx::world
