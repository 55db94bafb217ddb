// The sword-wielding boss's five swords and its flame stroke: held for a
// moment, thrown along keyframed paths that leave blur trails, sparks and
// fading copies, launched in arcs that strike the target, and taken back
// into the boss's hands, each role creating the next.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterBossSwordEffects();

}  // namespace qx::world::effects
