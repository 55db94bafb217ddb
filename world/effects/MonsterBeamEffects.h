// Three monster skills (a shrinking beam that scorches the ground ahead, an
// animated model that lights the ground, a spirit that homes onto its target
// leaving a tail) and the lightning of a mount: sparks on its bones or around
// a point, coloured footprints that last about a second of the wall clock,
// and a burst of energy on the bones of a hit object.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMonsterBeamEffects();

}  // namespace qx::world::effects
