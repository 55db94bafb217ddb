// The castle's animated scenery (the aurora shown only during the siege and
// the bobbing gate plane) and five skill visuals: the stone rain with its
// dark shadow, the rune that grows and sinks, the javelins that circle back
// to their thrower, the arrow that ends in two lightning strikes and the
// growing blade wave that sheds sparks.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterSiegeSceneryEffects();

}  // namespace qx::world::effects
