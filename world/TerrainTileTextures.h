// The ground tile and grass textures of a world, loaded from its folder into
// texture slots 30256 + tile and 30307 + tile when the world is entered.
#pragma once

#include <string>

namespace qx::world {

// folder is the map folder ("World1"); world the current world.
void LoadTerrainTileTextures(const std::string& folder, int world);
// The leaf and rain textures: world 132 its rain, world 190 none, the rain
// worlds (bases 95, 96, 110, 111) their own folder's rain, the others the
// fixed rain of World1 and World10.
void LoadTerrainWeatherTextures(const std::string& folder, int world);
// Frees the slots 30256 to 30374 the world load fills.
void ReleaseTerrainTileTextures();

}  // namespace qx::world
