// The loose pieces of breaking rock, walls, gates, skin shells and golems
// that tumble or bounce over the ground, the falling boulders and stones of
// the map modules, and the statue pieces that drop to a fixed floor.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterDebrisPieces();

}  // namespace qx::world::effects
