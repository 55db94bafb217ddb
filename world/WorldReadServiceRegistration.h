// The world's answers to what drawing reads of it (graphics/WorldReadServices.h).
#pragma once

namespace qx::world {

// Registers the world's readers: the map manager's active world, the terrain
// height and normals, and the hero's record.
void RegisterWorldReadServices();

}  // namespace qx::world
