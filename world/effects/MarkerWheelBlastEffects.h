// The effects of one boss, one user order or one skill each: the boss's
// ground crack and magic mark, the marker where the hero was sent walking,
// the whirling wheel with its ring of afterimages, and the blast that falls
// from the sky and bursts.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterMarkerWheelBlastEffects();

}  // namespace qx::world::effects
