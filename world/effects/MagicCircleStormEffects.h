// Ground circles and auras of skills and monster attacks, the storm with its
// lightning and rolling clouds, the laser, and the thrown stone, snowball and
// saw. The hero's own circle and storm ask the server to apply the skill to
// the characters around them.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMagicCircleStormEffects();

}  // namespace qx::world::effects
