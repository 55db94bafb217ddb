// The edition arrows (double, holy, spark, ring, dark stinger, best
// crossbow, drill and lace arrows), the feathers they shed and the piercing
// glow that rides on a piercing shot.
#pragma once

#include "world/CharacterLookup.h"

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// A piercing shot: the arrow carries a piercing glow (430) of its own and
// its hit is due at once.
void SpawnPiercingShot(OBJECT& arrow);

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterArrowFeatherEffects();

}  // namespace qx::world::effects
