// Loading of the edition's custom item models and textures with the
// model manager and the texture table.
#pragma once

#include <string>
#include <vector>

#include "app/CustomDataRecords.h"
#include "assets/ModelIdsBases.h"

namespace qx::assets {

// Custom item models are model number MODEL_ITEM + the item type.

struct RegisteredItemModel {
  int modelNumber = 0;
  std::string modelFolder;    // "Data\Item\"
  std::string modelFile;
  std::string textureFolder;  // "Item\"
};

struct RegisteredItemTexture {
  int textureNumber = 0;
  std::string path;  // "Item\Texture\" + file name
  int filter = 0;
  int wrapMode = 0;
};

// The mesh textures of custom item models: repeat, nearest.
inline constexpr int kCustomItemTextureWrap = 0x2901;
inline constexpr int kCustomItemTextureFilter = 0x2600;

// The pack's model file name without one trailing ".bmd" (any case).
std::string CustomItemModelBaseName(const std::string& modelFile);
// Opens the model of a valid record (type not -1, model name not empty) from
// "Data\Item\" and loads its textures from "Item\"; an invalid record
// changes nothing.
void RegisterCustomItemModel(const qx::client::CustomItem& item);
// Loads the texture of a valid record (number not -1, name not empty) as its
// number ("Item\Texture\" + name, failures reported).
void LoadCustomItemTexture(const qx::client::CustomItemTexture& texture);

// What has been registered so far.
const std::vector<RegisteredItemModel>& RegisteredCustomItemModels();
const std::vector<RegisteredItemTexture>& RegisteredCustomItemTextures();
void ClearCustomItemAssets();

}  // namespace qx::assets
