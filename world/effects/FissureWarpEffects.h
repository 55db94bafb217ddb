// The earthquake that opens a fissure in the ground (its flares, its dark
// shadow, its stones and its burning bones), the guild guard aura that sits
// on a bone of its owner and throws sparks, the short growing flash of a
// tree's attack, and the slowly turning, colour-pulsing warp portals.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterFissureWarpEffects();

}  // namespace qx::world::effects
