// The world's answers to what drawing reads of it (graphics/WorldReadServices.h).
#pragma once

namespace qx::world {

// Registers the world's readers: the map manager's active world, the terrain
// height and normals, the hero's record and the GPU ground's environment
// and height textures.
void RegisterWorldReadServices();

}  // namespace qx::world
