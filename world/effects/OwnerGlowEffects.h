// Decorations of an owner, usually a character: sparkles that rise from
// random points of its body, skulls that circle it, a light held on one of
// its bones, rings of sprites around a bone, a flash in front of it, a glow
// that lasts while the owner has certain buffs, and auras that renew
// themselves while their owner lives.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterOwnerGlowEffects();

}  // namespace qx::world::effects
