// The HD texture list "Data\Interface\hd_textures.txt": texture names with a
// factor by which a texture's reported size is divided, so higher-resolution
// art takes the place of lower-resolution art without changing any layout.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx::assets {

inline constexpr const char* kHdTextureListPath = "Data\\Interface\\hd_textures.txt";
inline constexpr size_t kHdTextureListMaxBytes = 8388608;

// Lower-cased texture name -> factor 2..8.
using HdTextureList = std::map<std::string, int>;

// The entries of the file's content: "<name> <factor>" lines; comments ('#',
// '/', ';' first), malformed lines and factors outside 2..8 are skipped.
HdTextureList ParseHdTextureList(std::string_view content);

// The process's list, read on the first call only (empty when the file is
// missing, unreadable or larger than 8 MiB).
const HdTextureList& LoadHdTextureList();
// Forgets the process's list so the next call reads the file again (tests).
void ResetHdTextureList();

// The factor of a texture name in a list, 1 when it is not listed: first by
// the whole path (lower case, '/' separators, no extension), then by the bare
// file name without extension.
int GetHdTextureScale(const HdTextureList& list, std::string_view name);
// The same over the process's list.
int GetHdTextureScale(std::string_view name);

}  // namespace qx::assets
