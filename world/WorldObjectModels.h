// The map-object models of the current world: models 0 to 269 read from the
// world's Object folder ("Object01.bmd" ...) with their textures, and their
// release on a world change.
#pragma once

namespace qx::world {

inline constexpr int kWorldObjectModelCount = 270;

// Reads every model of the world's Object folder that exists; missing files
// are skipped without a word.
void LoadWorldObjectModels(int world);
void ReleaseWorldObjectModels();

}  // namespace qx::world
