// Flat, short-lived marks: the crater that darkens the ground, the dimming
// chrome glow, the shock waves in their many forms, the swelling impact
// flash, and the two markers shown at a point the player picked (the one
// that shrinks and the one that pulses).
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterShockMarkEffects();

}  // namespace qx::world::effects
