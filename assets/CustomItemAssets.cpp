/*
 * Registers the models and textures of custom items and loads them at once through the model
 * manager and the bitmap loader. Each valid entry is first added to one of two lists kept for the
 * whole run, then loaded with the same number and file name. Invalid entries are skipped without a
 * report.
 */
#include "assets/CustomItemAssets.h"

#include <cctype>
#include <cstring>

#include "assets/BitmapLoading.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"

namespace qx::assets {

namespace {

std::vector<RegisteredItemModel>& Models() {
  // Built on the first call, so registering works whatever the order of static initialisation.
  static std::vector<RegisteredItemModel> models;
  return models;
}

std::vector<RegisteredItemTexture>& Textures() {
  static std::vector<RegisteredItemTexture> textures;
  return textures;
}

template <size_t N>
std::string TextOf(const std::array<char, N>& field) {
  // The field may be full, with no terminator.
  return std::string(field.data(), strnlen(field.data(), N));
}

}  // namespace

std::string CustomItemModelBaseName(const std::string& modelFile) {
  // The pack names its models with ".bmd" while the model opener adds it.
  static constexpr char kSuffix[] = ".bmd";
  constexpr size_t kSuffixLength = sizeof(kSuffix) - 1;
  if (modelFile.size() < kSuffixLength) return modelFile;
  const size_t start = modelFile.size() - kSuffixLength;
  // The comparison ignores case, so "Sword.BMD" becomes "Sword".
  for (size_t i = 0; i < kSuffixLength; ++i) {
    if (std::tolower(static_cast<unsigned char>(modelFile[start + i])) != kSuffix[i]) return modelFile;
  }
  return modelFile.substr(0, start);
}

void RegisterCustomItemModel(const qx::client::CustomItem& item) {
  if (!item.IsValid()) return;
  const RegisteredItemModel model{item.itemType + assets::MODEL_ITEM, "Data\\Item\\", TextOf(item.modelFile),
                                  "Item\\"};
  Models().push_back(model);
  CGMModelManager& manager = CGMModelManager::GetInstance();
  // The model is opened first because the textures are then loaded for that same model number.
  manager.OpenModel(model.modelNumber, model.modelFolder, CustomItemModelBaseName(model.modelFile), -1);
  manager.LoadModelTextures(model.modelNumber, model.textureFolder, kCustomItemTextureWrap, kCustomItemTextureFilter,
                            true);
}

void LoadCustomItemTexture(const qx::client::CustomItemTexture& texture) {
  if (!texture.IsValid()) return;
  Textures().push_back(
      {texture.textureNumber, "Item\\Texture\\" + TextOf(texture.fileName), texture.filter, texture.wrapMode});
  // This reference holds until the next push_back, which may move the elements.
  const RegisteredItemTexture& loaded = Textures().back();
  LoadBitmap(loaded.path, loaded.textureNumber, loaded.filter, loaded.wrapMode, true);
}

const std::vector<RegisteredItemModel>& RegisteredCustomItemModels() { return Models(); }

const std::vector<RegisteredItemTexture>& RegisteredCustomItemTextures() { return Textures(); }

void ClearCustomItemAssets() {
  // Empties the lists only; nothing is unloaded here, and references handed out earlier see them
  // go empty.
  Models().clear();
  Textures().clear();
}

}  // namespace qx::assets
