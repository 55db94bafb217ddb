// The archer's glowing bow auras that follow a bone of their owner, the
// shield crash that glows on its owner and throws shock waves and flames,
// two monsters' straight shots that leave glows and rings, the blade skill
// that makes its character fire arrows in several directions, and a
// monster's water rings that pulse by the wall clock and fade.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterBowShieldEffects();

}  // namespace qx::world::effects
