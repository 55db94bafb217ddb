// The rock monsters' death: the body pieces that fall apart and bounce, and
// the stones thrown off them, which hop like broken ice.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterRockMonsterDebris();

}  // namespace qx::world::effects
