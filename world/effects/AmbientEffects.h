// The effects that are not the result of a fight: the stone that drops into
// the water, four short markers, the glowing butterfly, the ghost light, the
// circling dragon, the thunder cloud, the flare shine and the ice heart that
// stays while its owner holds its pose.
#pragma once

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterAmbientEffects();

}  // namespace qx::world::effects
