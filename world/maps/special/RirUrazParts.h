// The two halves of the Riruraz module's entries: its monsters and its
// fortress objects.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

void AddRirUrazMonsterHooks(WorldModuleHooks& hooks);
void AddRirUrazSceneryHooks(WorldModuleHooks& hooks);

}  // namespace qx::world
