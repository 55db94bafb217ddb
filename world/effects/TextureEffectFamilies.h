// The texture-numbered effect types (32040..32499) that have behaviour of
// their own, registered family by family, and the monk skill effects that
// chain into them.
#pragma once

namespace qx::world::effects {

// Registers every family's set-ups and per-frame steps with the effect pool.
void RegisterTextureEffectFamilies();

}  // namespace qx::world::effects
