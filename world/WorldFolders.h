// The numbered world data folders (ObjectN\ for object models and textures,
// WorldN for terrain files), found under Data\Maps\ when that layout is
// installed and under Data\ otherwise, and the rewriting of asset paths into
// whichever layout is present.
#pragma once

#include <cstddef>
#include <string>

namespace qx::world {

// A folder with its "Data\" root and relative to "Data\".
struct AssetFolderPair {
  std::string full;
  std::string relative;
};

inline constexpr size_t kMaxFullFolder = 127;
inline constexpr size_t kMaxRelativeFolder = 63;

// The number in the folder and file names of a world: the event worlds that
// share files give their group's number, any other world its number + 1.
int GetWorldFileNumber(int world);
// "World<n>" / "Object<n>\" into the buffer, cut to size - 1 characters and
// terminated; nothing for a null buffer or a size of 0 or less.
void FormatWorldFolderName(int number, char* buffer, int size);
void FormatObjectFolderName(int number, char* buffer, int size);

// True when the game path names an existing directory of the game folder
// (found case-insensitively); a path that leaves the game folder, a file, a
// missing path and every error give false.
bool DataDirectoryExists(const std::string& path);

// The terrain folder of a world file number: "Maps\World<n>" when Data\Maps
// exists and holds that world's mapping file, else "World<n>" (the mapping
// file alone decides). Into the buffer, cut to size - 1; nothing for a null
// buffer or a size of 0 or less.
void FindWorldFolder(int fileNumber, char* buffer, int size);
std::string FindWorldFolderName(int fileNumber);

// "Data\Maps\<name>" and "Maps\<name>" when that folder exists, else
// "Data\<name>" and the name; both empty for an empty name or one that would
// lead outside Data (a ".." component, a rooted or drive path).
AssetFolderPair ResolveAssetFolder(const std::string& name);
// The map manager's form of the same rule, into caller buffers of at most
// 127 and 63 characters; nothing when an output is null or a size is not
// positive.
void ResolveMapFolder(const std::string& name, char* dataFolder, int dataSize, char* textureFolder,
                      int textureSize);

// A path relative to Data\ whose first component begins with "Object" or
// "World" (any case) gets that component's relative folder in its place;
// every other path, and one whose folder would not fit its 63 characters, is
// returned unchanged.
std::string MapWorldAssetPath(const std::string& path);

}  // namespace qx::world
