// Flat and rotating magic circles and rings: the circles under characters
// that appear, level up, revive or teleport, the pulsing ground rings that
// follow their owner (the hero's own and an enemy's), the skill circles that
// grow, spin and fade, the spinning light discs and the expanding ring.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMagicRingEffects();

}  // namespace qx::world::effects
