// The names of a world's terrain files and a look at them before the world
// is entered: a warp into a world whose files are missing or damaged keeps
// the hero in the world it is in instead of ending the game.
#pragma once

#include <string>

namespace qx::world {

// The file number of the attribute file the world reads (the siege world
// during its battle and the Riruraz fortress in its variants have their own).
int WorldAttributeFileNumber(int world, int number);
// The light picture of the world's folder ("TerrainLight.jpg" or a variant's).
const char* WorldLightFileName(int world);

// The first of the world's mapping, attribute, object, height and light
// files that is missing or fails the checks its reader makes when the world
// is entered (the data path, as the load names it); empty when all pass.
// Reads the files only: the current world stays as it is.
std::string FindUnreadableWorldFile(int world);

}  // namespace qx::world
