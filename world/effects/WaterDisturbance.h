// The effects' push on a world's water surface: a ring of the given radius
// (cells) and strength (negative pushes down) around grid point (2 x, 2 y).
// Only worlds with a water wave field take it; until one registers its field
// the request goes to the registered listener only (none in the plain boot).
#pragma once

#include <functional>

namespace qx::world::effects {

using WaterDisturber = std::function<void(int cellX, int cellY, int radius, float strength)>;
// Registers the water field's receiver; null drops every request.
void SetWaterDisturber(WaterDisturber disturber);
void DisturbWater(int cellX, int cellY, int radius, float strength);

}  // namespace qx::world::effects
