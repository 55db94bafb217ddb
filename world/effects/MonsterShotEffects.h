// Monster attack visuals: a stone barrage whose shots fly back to its owner
// and burst into stones, a lightning storm, a blossom burst that follows a
// monster, a feather trail that rides a joint, ice and fire breath, lava
// footprints, a fire flicker, a thrown projectile, and the rings and
// bouncing gold of an umbrella monster.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMonsterShotEffects();

}  // namespace qx::world::effects
