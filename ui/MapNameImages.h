// The title image of each world for the map-name banner: the built-in file
// names, then the custom maps' own images over them.
#pragma once

#include <map>
#include <string>

namespace qx::ui {

// The built-in title image file of a world; empty when the world has none.
std::string BuiltInMapNameImage(int world);

// World to image path under the data folder ("Local\<code>\ImgsMapName\<file>"):
// every built-in entry, then each custom map's image setting (or replacing)
// the entry of its world.
std::map<int, std::string> BuildMapNameImageTable(const std::string& languageCode);

}  // namespace qx::ui
