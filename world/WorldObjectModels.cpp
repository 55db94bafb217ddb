/*
 * Fills the fixed range of map-object model slots from one world's Object folder and empties it
 * again. The slots belong to the shared model manager, so loading and releasing must cover the
 * same range.
 */
#include "world/WorldObjectModels.h"

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "world/WorldFolders.h"

namespace qx::world {

namespace {

constexpr int kRepeatWrap = 0x2901;
constexpr int kNearestFilter = 0x2600;

}  // namespace

void LoadWorldObjectModels(int world) {
  char name[32] = {};
  FormatObjectFolderName(GetWorldFileNumber(world), name, sizeof(name));
  // These two sizes hold the 127 and 63 characters ResolveMapFolder may write, plus the
  // terminator.
  char dataFolder[128] = {};
  char textureFolder[64] = {};
  ResolveMapFolder(name, dataFolder, sizeof(dataFolder), textureFolder, sizeof(textureFolder));
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (int i = 0; i < kWorldObjectModelCount; ++i) {
    // Slots count from 0 but files from 1: slot 0 takes number 1, slot 269 number 270.
    models.OpenModel(i, dataFolder, "Object", i + 1);
    if (assets::BMD* model = models.TableRecord(i); model != nullptr && model->Loaded)
      models.LoadModelTextures(i, textureFolder, kRepeatWrap, kNearestFilter, true);
  }
}

void ReleaseWorldObjectModels() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (int i = 0; i < kWorldObjectModelCount; ++i) {
    if (assets::BMD* model = models.TableRecord(i); model != nullptr && model->Loaded) model->Release();
  }
}

}  // namespace qx::world
