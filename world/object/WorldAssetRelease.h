// The release of one world's models and sounds before another is loaded, and
// the asset paths of the per-map folders: textures whose first folder is an
// object or world folder are loaded from that map's folder, and models are
// opened from a map's data folder.
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {

// The loaded monster models 777..1176 and 9984..11007 and the sound ids
// 210..449 and 758..787.
void ReleaseWorldAssetsA();
// The loaded NPC models 1177..1294 and the sound ids 160..209.
void ReleaseWorldAssetsB();

// LoadBitmap of the path, with a first folder "Object..." or "World..." (any
// case) redirected into that map's texture folder. Every other path, and one
// whose first folder does not fit the folder room, loads unchanged.
void LoadMapBitmap(const std::string& path, int32_t index, int filter, int wrap, bool reportFailure = true,
                   bool fullPath = false);
// Opens model index from the data folder the map folder name resolves to.
void OpenMapModel(int index, const std::string& folder, const std::string& name, int number);

}  // namespace qx::world
