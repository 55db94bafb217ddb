// Scenery and celebration: the drifting smoke cloud, the falling ice shards
// of a blizzard, and the fireworks: the rising rocket that bursts once, its
// launcher, the five spirit bursts, the big burst and its animated sparks.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterFireworkEffects();

}  // namespace qx::world::effects
