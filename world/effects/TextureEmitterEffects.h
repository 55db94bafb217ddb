// Invisible or nearly invisible emitters: each frame they throw spark,
// energy and fire particles around their position, often light the ground,
// and then end. Among them the hero's burning area, which reports the
// characters it burns every 20 ticks and shortens its life by each report.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterTextureEmitterEffects();

}  // namespace qx::world::effects
