// Skill effects that follow their owner's animation: the ground-striking
// swing that lays trails at frames between the drawn ones and climbs into a
// fire column, the sword-effect ring that throws one shock wave, the hits on
// the owner's target, and the two-stage swing that fires at given frames.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterSwingSyncEffects();

}  // namespace qx::world::effects
