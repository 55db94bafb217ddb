// Effects that follow a character's body: the casting glow of the swell of
// magic power with its hand glows and the lasting aura that renews them every
// six seconds, the flame strike's sword trail that replays the attacker's
// swing, the twinkling star on a monster's bone, the energy trace and the
// gamble arrow of the custom crossbow.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterPowerAuraEffects();

}  // namespace qx::world::effects
