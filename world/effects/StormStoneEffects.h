// The boss worlds' storms and stones: the whirlwind that chases its owner
// and bursts into clouds and its lightning and stone-rain variants, the
// turning summoning circle, the great storm around the hero, the pulsing
// star that shakes the view, the falling stones that crash into smoke, fire
// and tumbling pieces, the hand skill that drags smoke, and the dark scream
// that runs along the ground in flames and hits what it meets.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterStormStoneEffects();

}  // namespace qx::world::effects
