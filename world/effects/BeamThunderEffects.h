// Beam and lightning attacks and the strikes drawn as joints: the beams
// drawn along their direction that report the hero's hits once at creation,
// the flares, the thunderstorm strike that crawls over its owner's body, the
// falling force blades, energy gathering into a point, the volley of flare
// joints and the shotgun blast.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterBeamThunderEffects();

}  // namespace qx::world::effects
