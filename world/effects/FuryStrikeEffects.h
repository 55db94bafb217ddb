// The fury strike: a giant weapon that swings down in front of its user and
// smashes the ground, with the flash, sparks, ground wave and ring of crack
// pieces of the impact, the five zigzag crack lines a tick later and the
// trail of flashes it drops on the way down; and the crack pieces
// themselves, which sink into the ground as they fade.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterFuryStrikeEffects();

}  // namespace qx::world::effects
