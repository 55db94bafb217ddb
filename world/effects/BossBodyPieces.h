// The great boss's death and skill: the body pieces that wait, fall into the
// water one after another, splash, sink and rock; the dragon heads,
// phoenixes and the giant ghost its skill releases.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterBossBodyPieces();

}  // namespace qx::world::effects
