// The ground-smashing blow: an effect before the attacker draws a line of
// cracks toward the struck point, a second one at the struck point bursts
// with spray, stones, crack models and a flash while the view shakes, and a
// monk's variant sets a dragon dummy and a red light toward its target. The
// crack and flash pieces fade on their own.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterDestructiveBlowEffects();

}  // namespace qx::world::effects
