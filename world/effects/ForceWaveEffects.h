// The force and piercing skill waves: the darkening force wave, the spear
// thrust, the combo burst, the pet's air gust, the ring waves and the
// piercing wave that leaves rings as it slows, and the homing parts and
// flames of a piercing strike.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterForceWaveEffects();

}  // namespace qx::world::effects
