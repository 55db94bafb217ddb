#include "world/WorldFolders.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"
#include "platform/DiskFileStatus.h"
#include "platform/GamePathResolver.h"

namespace qx::world {

namespace {

// Counts the trailing backslash too, so the folder name itself may have up to 62 characters.
constexpr size_t kMaxFirstComponent = 63;

void FormatInto(char* buffer, int size, const char* format, int number) {
  if (buffer == nullptr || size <= 0) return;
  std::snprintf(buffer, static_cast<size_t>(size), format, number);
}

std::string Cut(std::string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// A name that is joined under Data\ must stay under it.
bool StaysInsideData(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/' || name.find(':') != std::string::npos) return false;
  size_t start = 0;
  // The <= lets a name with a trailing separator, such as "Object12\", end on one empty component,
  // which passes.
  while (start <= name.size()) {
    const size_t end = name.find_first_of("\\/", start);
    const std::string component = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (component == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

// size must be at least 1, which both callers check first: with 0 the unsigned room would wrap to
// a huge value.
void CopyOut(const std::string& text, char* buffer, int size, size_t limit) {
  const size_t room = static_cast<size_t>(size) - 1;
  const size_t n = std::min({text.size(), room, limit});
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

// A group gives the number of one of its worlds: 11 to 17 and 52 give 12, which is 11 + 1. The
// group 45 to 50 follows its second world instead, 46 + 1 = 47.
int GetWorldFileNumber(int world) {
  if ((world >= 11 && world <= 17) || world == 52) return 12;
  if ((world >= 24 && world <= 29) || world == 36) return 25;
  if ((world >= 18 && world <= 23) || world == 53) return 19;
  if (world >= 45 && world <= 50) return 47;
  return world + 1;
}

void FormatWorldFolderName(int number, char* buffer, int size) { FormatInto(buffer, size, "World%d", number); }

void FormatObjectFolderName(int number, char* buffer, int size) { FormatInto(buffer, size, "Object%d\\", number); }

bool DataDirectoryExists(const std::string& path) {
  if (path.empty()) return false;
  std::string disk;
  if (!client::data::ResolveGamePath(path, disk)) return false;
  client::platform::DiskFileStatus status;
  return client::platform::ReadDiskFileStatus(disk, status) && status.directory;
}

std::string FindWorldFolderName(int fileNumber) {
  const std::string world = "World" + std::to_string(fileNumber);
  if (!DataDirectoryExists("Data\\Maps")) return world;
  // For file number 12 this is Data\Maps\World12\EncTerrain12.map.
  const std::string mapping = "Data\\Maps\\" + world + "\\EncTerrain" + std::to_string(fileNumber) + ".map";
  return client::data::DataFileExists(mapping) ? "Maps\\" + world : world;
}

void FindWorldFolder(int fileNumber, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  CopyOut(FindWorldFolderName(fileNumber), buffer, size, static_cast<size_t>(size) - 1);
}

AssetFolderPair ResolveAssetFolder(const std::string& name) {
  if (name.empty() || !StaysInsideData(name)) return {};
  const std::string mapsFolder = Cut("Data\\Maps\\" + name, 255);
  if (DataDirectoryExists(mapsFolder)) {
    return {Cut(mapsFolder, kMaxFullFolder), Cut("Maps\\" + name, kMaxRelativeFolder)};
  }
  // The fallback is not tested on disk, so a result here does not prove that the folder exists.
  return {Cut("Data\\" + name, kMaxFullFolder), Cut(name, kMaxRelativeFolder)};
}

void ResolveMapFolder(const std::string& name, char* dataFolder, int dataSize, char* textureFolder,
                      int textureSize) {
  if (dataFolder == nullptr || textureFolder == nullptr || dataSize <= 0 || textureSize <= 0) return;
  const AssetFolderPair pair = ResolveAssetFolder(name);
  CopyOut(pair.full, dataFolder, dataSize, kMaxFullFolder);
  CopyOut(pair.relative, textureFolder, textureSize, kMaxRelativeFolder);
}

std::string MapWorldAssetPath(const std::string& path) {
  if (path.empty()) return {};
  // Only a backslash ends the first component; a path written with forward slashes alone comes
  // back unchanged.
  const size_t slash = path.find('\\');
  if (slash == std::string::npos) return path;
  // A first component longer than its buffer cannot name a map folder.
  if (slash + 1 > kMaxFirstComponent) return path;
  const std::string first = path.substr(0, slash + 1);
  const std::string lower = client::graphics::ToLowerAscii(first);
  if (lower.rfind("object", 0) != 0 && lower.rfind("world", 0) != 0) return path;
  const AssetFolderPair pair = ResolveAssetFolder(first);
  // Empty when the component was refused, for example because it holds a colon.
  if (pair.relative.empty()) return path;
  // A folder cut to its room would name another folder.
  const std::string& folder = pair.relative;
  // The folder must still end in the whole component. "Maps\Object12\" ends in "Object12\" and
  // passes; a 60-character component makes 65 with "Maps\", loses its tail in the cut to 63 and
  // fails.
  if (folder.size() < first.size() || folder.compare(folder.size() - first.size(), first.size(), first) != 0)
    return path;
  return folder + path.substr(slash + 1);
}

}  // namespace qx::world
