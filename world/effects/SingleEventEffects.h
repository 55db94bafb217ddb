// Effects that each serve one caller: the guardian defender's attack, an
// aura on its owner's bone, a monster's boulder dropper, the two halves of a
// breaking snowman, two spear effects, a staff that flies down and bursts
// into stones, the light motes and buff orbs, and the sword-force launcher.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterSingleEventEffects();

}  // namespace qx::world::effects
