// The summoning class's visuals: the ring on the summoner's wrist, the
// spirits that orbit its head while its book is worn, the turning circles of
// a cast, and the three summoned creatures: the one that charges its target
// and bursts into rock, the one that throws knives and breaks the ground,
// and the one that raises a storm with a hub of energy beams.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterSummonerEffects();

}  // namespace qx::world::effects
