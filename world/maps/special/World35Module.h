// The world 35 module: five monster kinds with their links, attack arrows,
// weapon trails and glows, and the world's emitter objects (smoke, fire,
// clouds and flickering lights whose own meshes stay hidden). The trails and
// the glow of model 873 serve these models in any world.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

inline constexpr int kWorld35 = 35;

// The pulsing glow at the three "Monster96" links (the Riruraz module draws it too).
void RenderMonster96Glow(OBJECT& object);

WorldModuleHooks World35ModuleHooks();

}  // namespace qx::world
