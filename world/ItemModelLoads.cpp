/*
 * Opens the item models in one pass and loads their textures in another. Both passes walk a row
 * table first, then the ring and monk helpers, then the lucky-item sets, whose model numbers come
 * from the same function so that the two passes agree. The model pass ends with the mesh flags,
 * the texture pass with the fixed item textures.
 */
#include "world/ItemModelLoads.h"

#include <string>

#include "assets/ModelManager.h"
#include "world/StartupLoadServices.h"
#include "world/StartupLoadTables.h"
#include "world/StartupTextureLoads.h"

namespace qx::world {

namespace {

constexpr int kRingsDoneModel = 7969;      // helper 9: the transformation rings follow
constexpr int kMagicBoxAfterModel = 8572;  // potion 100: the Christmas magic box follows
constexpr const char* kLuckyPartNames[5] = {"new_Helm", "new_Armor", "new_Pant", "new_Glove", "new_Boot"};

struct MeshFlagRow {
  int model;
  int mesh;
};
constexpr MeshFlagRow kItemMeshFlags[] = {{2840, 1}, {1314, 1}, {3870, 2}, {2334, 1}, {9531, 1}};

const TextureLoadRow kCapeTextureRows[] = {
    {32480, "Item\\NCcape.tga", kGlLinear, kGlRepeat, true, kPlainLoad},
    {32481, "Item\\monk_manto01.TGA", kGlLinear, kGlRepeat, true, kPlainLoad},
    {32482, "Item\\monke_manto.TGA", kGlLinear, kGlRepeat, true, kPlainLoad},
};

std::string LuckyItemFolder(const std::string& base, int n) { return base + std::to_string(n) + "\\"; }

}  // namespace

// Set 62, kind 1 gives 5400 + 62 = 5462. The callers must test for -1 before using the result as a
// model number.
int LuckyItemModel(int n, int kind) {
  if ((n == 71 && kind == 0) || (n == 72 && kind == 3)) return -1;
  return kPartGroupModelBase[kind] + n;
}

void LoadItemModels() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  IStartupLoadServices& services = GetStartupLoadServices();
  for (const ModelLoadRow& row : ItemModelRows()) {
    manager.OpenModel(row.model, row.folder, row.baseName, row.number);
    // The ring and magic box helpers run in the middle of the table, right after their marker row
    // is opened, so moving or dropping that row moves or drops the helper call too.
    if (row.model == kRingsDoneModel) services.LoadRingModels();
    if (row.model == kMagicBoxAfterModel) services.LoadChristmasMagicBoxModel();
  }
  LoadTextureRows(kCapeTextureRows, "");
  services.LoadMonkModels();
  for (int n = kLuckyItemFirst; n <= kLuckyItemLast; ++n) {
    for (int kind = 0; kind < 5; ++kind) {
      const int model = LuckyItemModel(n, kind);
      if (model < 0) continue;
      // The file number counts from 1: set 62 opens number 1 and set 72 number 11.
      manager.LoadModel(model, LuckyItemFolder("Data\\Player\\LuckyItem\\", n), kLuckyPartNames[kind], n - 61);
    }
  }
  // Runs last because the meshes come from models opened above; a mesh that is not found is
  // skipped.
  for (const MeshFlagRow& flag : kItemMeshFlags) {
    if (assets::ModelMesh* mesh = manager.GetModelMesh(flag.model, flag.mesh)) mesh->ChromeOff = 1;
  }
}

void LoadItemModelTextures() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  IStartupLoadServices& services = GetStartupLoadServices();
  for (const ModelTextureRow& row : ItemModelTextureRows()) {
    // Texture folders are given without the leading Data folder that the model folders carry, as
    // the lucky-item paths below show.
    manager.LoadModelTextures(row.model, row.folder, kGlRepeat, kGlNearest, true);
  }
  services.LoadRingTextures();
  services.LoadMonkModelTextures();
  for (int n = kLuckyItemFirst; n <= kLuckyItemLast; ++n) {
    for (int kind = 0; kind < 5; ++kind) {
      const int model = LuckyItemModel(n, kind);
      if (model >= 0)
        manager.LoadModelTextures(model, LuckyItemFolder("Player\\LuckyItem\\", n), kGlRepeat, kGlNearest, true);
    }
  }
  LoadTextureRows(ItemFixedTextureRows(), "");
}

}  // namespace qx::world
