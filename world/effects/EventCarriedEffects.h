// The cursed-temple event's carried holy item, protection aura and
// restraint, which live as long as their owner, and the class change-up's
// flare rain, expanding rings and light cylinder.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterEventCarriedEffects();

}  // namespace qx::world::effects
