// The effects of the lightning and summoner skills: the lightning orb and its
// burst, chain lightning from a caster to a target, the rising buff auras
// with their healing threads and the sparks that run over a body, the life
// drain between a caster and a target, and the lightning shock that falls
// and cracks the ground. Most read the bones of the characters they join and
// end as soon as either side is gone.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterLightningAuraEffects();

}  // namespace qx::world::effects
