// The entries of the event and special world modules in the world module
// chains (the Razoz Udezov arena, the seasonal events, the Balgas worlds,
// the siege world, worlds 33/54, world 35 and the Riruraz fortress), and
// the hooks of theirs that other code asks outside the chains.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The hooks of the module's slot; the Reravor modules' for their slots.
WorldModuleHooks SpecialWorldModuleHooks(WorldModule module);

// The arena's claim on the object fall and its per-cell ground dust, and
// the siege world's knock-back of a landing catapult stone.
void InstallSpecialWorldHooks();

}  // namespace qx::world
