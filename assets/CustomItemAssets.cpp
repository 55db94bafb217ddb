#include "assets/CustomItemAssets.h"

#include <cstring>

namespace qx::assets {

namespace {

std::vector<RegisteredItemModel>& Models() {
  static std::vector<RegisteredItemModel> models;
  return models;
}

std::vector<RegisteredItemTexture>& Textures() {
  static std::vector<RegisteredItemTexture> textures;
  return textures;
}

template <size_t N>
std::string TextOf(const std::array<char, N>& field) {
  return std::string(field.data(), strnlen(field.data(), N));
}

}  // namespace

void RegisterCustomItemModel(const qx::client::CustomItem& item) {
  if (!item.IsValid()) return;
  Models().push_back({item.itemType + kCustomItemModelBase, "Data\\Item\\", TextOf(item.modelFile), "Item\\"});
}

void LoadCustomItemTexture(const qx::client::CustomItemTexture& texture) {
  if (!texture.IsValid()) return;
  Textures().push_back(
      {texture.textureNumber, "Item\\Texture\\" + TextOf(texture.fileName), texture.filter, texture.wrapMode});
}

const std::vector<RegisteredItemModel>& RegisteredCustomItemModels() { return Models(); }

const std::vector<RegisteredItemTexture>& RegisteredCustomItemTextures() { return Textures(); }

void ClearCustomItemAssets() {
  Models().clear();
  Textures().clear();
}

}  // namespace qx::assets
