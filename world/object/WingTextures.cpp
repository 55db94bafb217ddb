/*
 * Turns wing texture file names into texture indices by prefixing the wing folder and calling a
 * replaceable loader. The loader and the cache are function-local statics, built on first use, so
 * calls made while other globals are still being initialised find them ready.
 */
#include "world/object/WingTextures.h"

#include <unordered_map>

#include "assets/GlobalBitmap.h"
#include "world/items/WingFxTable.h"

namespace qx::world {

namespace {

constexpr int kWingLinearFilter = 0x2601;
constexpr int kWingClampToEdge = 0x812F;

int32_t LoadWingTextureFromTable(const std::string& path) {
  return assets::CGlobalBitmap::GetInstance().LoadImageAutoIndex(path, kWingLinearFilter, kWingClampToEdge);
}

WingTextureLoader& WingLoaderSlot() {
  static WingTextureLoader loader = LoadWingTextureFromTable;
  return loader;
}

std::unordered_map<std::string, int32_t>& WingTextureCache() {
  static std::unordered_map<std::string, int32_t> cache;
  return cache;
}

}  // namespace

// Indices cached from the former loader stay in use until ClearWingTextureCache is called, so a
// swap alone does not reload names already asked for.
void SetWingTextureLoader(WingTextureLoader loader) {
  WingLoaderSlot() = loader ? std::move(loader) : WingTextureLoader(LoadWingTextureFromTable);
}

int32_t LoadWingTexture(const std::string& fileName) { return WingLoaderSlot()(kWingTextureFolder + fileName); }

int32_t GetWingTexture(const std::string& fileName) {
  auto& cache = WingTextureCache();
  const auto found = cache.find(fileName);
  if (found != cache.end()) return found->second;
  const int32_t index = LoadWingTexture(fileName);
  cache.emplace(fileName, index);
  return index;
}

void ClearWingTextureCache() { WingTextureCache().clear(); }

}  // namespace qx::world
