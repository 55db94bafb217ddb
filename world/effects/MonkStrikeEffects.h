// The monk's melee blows drawn with model effects that follow the caster's
// skeleton: the wolf heads that burst from the fist, the two stamp dummies
// that drive a pillar of force into the ground and throw rocks up at the
// target, the shock waves that run out from the caster, the ring under them,
// and the dragon kick and dragon lower dummies.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMonkStrikeEffects();

}  // namespace qx::world::effects
