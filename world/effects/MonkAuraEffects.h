// The monk's aura and ranged effects: the wind force whirls around the
// caster while a monk buff lasts and their mirror, the burning mark on a
// targeted monster, the volcano that erupts under a target and throws
// burning stones, the phoenix shot (a charge on the caster that launches
// three homing fire birds), the whirl sparks and model, the multi-shot
// glows and the event cloud several monk skills use.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMonkAuraEffects();

}  // namespace qx::world::effects
