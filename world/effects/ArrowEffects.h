// The bow and crossbow missiles: the plain arrow and its steel, thunder,
// laser, V, saw, nature, wing and bomb variants. Each starts at the shooter's
// hand, flies along its heading and ends through the missile hit test.
#pragma once

namespace qx::world::effects {

// Registers the arrows' set-ups and per-frame steps with the effect pool.
void RegisterArrowEffects();

}  // namespace qx::world::effects
