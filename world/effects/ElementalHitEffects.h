// The effect models of elemental hits: the ice block that encases a frozen
// character and its shatter, the fire of falling fireballs, meteor strikes,
// a bouncing fireball, a burning flame and a smoking comet, the poison
// cloud, the shield that rides on its owner and the blood splash.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterElementalHitEffects();

}  // namespace qx::world::effects
