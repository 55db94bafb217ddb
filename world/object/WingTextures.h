// The sprite textures of wing effects and item sparkles, from
// Data\Custom\Talven21Wing\: each file name is loaded once per process,
// failures included, so a missing file is never tried again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::world {

// Loads the image at a data path; the texture index, or 30000 on failure.
using WingTextureLoader = std::function<int32_t(const std::string& path)>;

// Replaces the loader (tests); an empty one restores the texture table's
// automatic numbering with linear filtering and clamped edges.
void SetWingTextureLoader(WingTextureLoader loader);
// Loads the file of the wing texture folder through the loader, uncached.
int32_t LoadWingTexture(const std::string& fileName);
// The cached texture index of a file name of the wing texture folder.
int32_t GetWingTexture(const std::string& fileName);
// Forgets the cache (tests, a texture table emptied).
void ClearWingTextureCache();

}  // namespace qx::world
