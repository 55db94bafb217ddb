// The effects that are not the result of a fight: the stone that drops into
// the water, four short markers, the glowing butterfly, the ghost light, the
// circling dragon, the thunder cloud, the flare shine and the ice heart that
// stays while its owner holds its pose.
#pragma once

#include <functional>

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterAmbientEffects();

// The water field's disturbance at a world grid cell (radius in cells,
// strength scaled by the tick factor; negative pushes the surface down).
using WaterDisturbance = std::function<void(int cellX, int cellY, int radius, float strength)>;
void SetWaterDisturbance(WaterDisturbance disturbance);

}  // namespace qx::world::effects
