// The edition arrows (double, holy, spark, ring, dark stinger, best
// crossbow, drill and lace arrows), the feathers they shed and the piercing
// glow that rides on a piercing shot.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterArrowFeatherEffects();

}  // namespace qx::world::effects
