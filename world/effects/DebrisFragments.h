// The fragments hits and explosions throw out: stones, snow lumps, bones,
// ice chips, big stones, small meteors and the boss's rock, the dungeon
// stone that drops and rolls, and the big meteors that fall from the sky and
// burst into small ones. One launch rule and one fall-and-bounce rule with
// per-subtype variants.
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterDebrisFragments();

// The hop of a chip thrown along AuxVector: gravity of VerticalSpeed, a
// tumble by the remaining life, and on the ground a damped slide and a fade.
void BounceChip(OBJECT& effect);

}  // namespace qx::world::effects
