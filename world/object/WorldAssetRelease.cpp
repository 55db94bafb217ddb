/*
 * Releases fixed ranges of models and sounds, both ends included, and turns map asset names into
 * real folders before passing them to the bitmap and model loaders.
 */
#include "world/object/WorldAssetRelease.h"

#include "assets/BitmapLoading.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/WorldFolders.h"

namespace qx::world {

namespace {

// Numbers without a model, or whose model is not loaded, are skipped, so a range may have gaps.
void ReleaseLoadedWorldModels(int first, int last) {
  for (int n = first; n <= last; ++n) {
    assets::BMD* model = assets::GetModel(n);
    if (model != nullptr && model->Loaded) model->Release();
  }
}

void ReleaseWorldSounds(int first, int last) {
  for (int id = first; id <= last; ++id) audio::ReleaseSoundEffect(id);
}

}  // namespace

void ReleaseWorldAssetsA() {
  ReleaseLoadedWorldModels(777, 1176);
  ReleaseLoadedWorldModels(9984, 11007);
  ReleaseWorldSounds(210, 449);
  ReleaseWorldSounds(758, 787);
}

void ReleaseWorldAssetsB() {
  ReleaseLoadedWorldModels(1177, 1294);
  ReleaseWorldSounds(160, 209);
}

void LoadMapBitmap(const std::string& path, int32_t index, int filter, int wrap, bool reportFailure, bool fullPath) {
  assets::LoadBitmap(MapWorldAssetPath(path), index, filter, wrap, reportFailure, fullPath);
}

// ResolveMapFolder fills two names, but only the data folder is needed to open a model. Both
// buffers start zeroed, so they are valid empty strings even if nothing is written.
void OpenMapModel(int index, const std::string& folder, const std::string& name, int number) {
  char dataFolder[128] = {};
  char textureFolder[64] = {};
  ResolveMapFolder(folder, dataFolder, sizeof(dataFolder), textureFolder, sizeof(textureFolder));
  assets::CGMModelManager::GetInstance().OpenModel(index, dataFolder, name, number);
}

}  // namespace qx::world
