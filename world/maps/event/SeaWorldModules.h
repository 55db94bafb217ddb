// The entries of the Ruzoru and world-31 modules in the world module chains,
// and the Ruzoru hooks of the effect and creature code.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The hooks of the Ruzoru or world-31 module; empty for any other slot.
WorldModuleHooks SeaWorldModuleHooks(WorldModule module);

// Gives the effects the wave surface (its decals and ripples) and the
// flying creatures the Ruzoru sky flyer.
void RegisterRuzoruWorldHooks();

}  // namespace qx::world
