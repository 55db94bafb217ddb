/*
 * Loads a monster model the first time its type is asked for, then fits it out from the per-type
 * tables. OpenMonsterModel checks the number and the record, opens the file and, only when meshes
 * came in, runs textures, action tuning, and last sounds, head bone and extra bitmaps. The state
 * lives in the shared model records, whose action and mesh counts also tell a filled model from an
 * untouched one.
 */
#include "world/MonsterModels.h"

#include <algorithm>

#include "assets/BitmapLoading.h"
#include "assets/BMD.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "world/MonsterModelTables.h"
#include "world/RuntimeSystems.h"
#include "world/WorldFolders.h"

namespace qx::world {
namespace {

constexpr int kIceGiantType = 147;
constexpr int kIceGiantParts = 6;
constexpr int kBalrogType = 27;  // the one type whose model streams a mesh
constexpr int kDefaultSpeedActions = 7;
constexpr int kFactorActions = 6;
constexpr int kStopAction = 6;

int ModelOfType(int type) { return kMonsterModelBase + type; }

// The folder relative to "Data\" the type's own textures come from; empty
// when they come from a map folder instead.
std::string TextureFolderOf(int type) {
  // The map active at the first load decides: while the record stays filled OpenMonsterModel
  // returns early, so a later map change does not pick the folder anew.
  const CMapManager& maps = GetMapManager();
  if ((type == 70 || type == 71 || type == 72) && (maps.IsChaosCastleWorld(-1) || maps.WorldActive == 190))
    return "Npc\\";
  if (type == 74 && maps.IsSiegeWorld(-1)) return {};
  return "Monster\\";
}

void LoadTextures(int type, int m) {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  const std::string folder = TextureFolderOf(type);
  if (folder.empty()) {
    LoadModelTexturesFromMapFolder(m, "Object31\\", kGlRepeat, kGlLinear);
    return;
  }
  manager.LoadModelTextures(m, folder, kGlRepeat, kGlNearest, true);
  if (type != kIceGiantType) return;
  // The number is part of the base name, hence -1 as file number: k = 1 opens "icegiantpart_1"
  // into MODEL_ICE_GIANT_PART1, k = 6 "icegiantpart_6" five models further on.
  for (int k = 1; k <= kIceGiantParts; ++k) {
    const int part = assets::MODEL_ICE_GIANT_PART1 + k - 1;
    manager.OpenModel(part, "Data\\Monster\\", "icegiantpart_" + std::to_string(k), -1);
    manager.LoadModelTextures(part, "Monster\\", kGlRepeat, kGlNearest, true);
  }
}

// Only actions the model has are written: a short action array stays short.
void SetSpeed(assets::BMD& model, int action, float speed) {
  if (assets::ModelAction* a = model.GetAction(action)) a->PlaySpeed = speed;
}
void SetStop(assets::BMD& model, int action) {
  if (assets::ModelAction* a = model.GetAction(action)) a->HoldLastKey = 1;
}

void TuneActions(int type, assets::BMD& model) {
  if (model.NumActions <= 0 || model.Actions.empty()) return;
  for (int a = 0; a < kDefaultSpeedActions; ++a) SetSpeed(model, a, kDefaultMonsterSpeeds[static_cast<size_t>(a)]);
  SetStop(model, kStopAction);
  // The factor scales in place, so it must come after the defaults and before the type's own row,
  // whose speeds are final. A factor of 2 would take action 1 from 0.2 to 0.4 and leave action 6
  // at 0.55.
  const float factor = MonsterSpeedFactor(type);
  if (factor != 1.0f)
    for (int a = 0; a < kFactorActions; ++a)
      if (assets::ModelAction* action = model.GetAction(a)) action->PlaySpeed *= factor;
  if (const MonsterSpeedRow* row = FindMonsterSpeedRow(type))
    for (const ActionSpeed& s : row->speeds) SetSpeed(model, s.action, s.speed);
  const auto stops = MonsterStopOnActionOneTypes();
  if (std::find(stops.begin(), stops.end(), type) != stops.end()) SetStop(model, 1);
}

void SetSlots(int model, const SoundSlots& s) {
  SetModelSounds(model, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]);
}

void LoadExtraTextures(int type, bool beforeSounds) {
  // The filter goes before the wrap here, the reverse of the model texture calls; both are ints,
  // so a swap would compile unnoticed.
  for (const MonsterExtraTexture& t : MonsterExtraTextures())
    if (t.type == type && t.beforeSounds == beforeSounds)
      assets::LoadBitmap(t.file, t.index, t.filter, t.wrap, true, false);
}

void SetSoundsAndExtras(int type, assets::BMD& model) {
  LoadExtraTextures(type, true);
  const MonsterSoundRow* sounds = FindMonsterSoundRow(type);
  if (sounds != nullptr) {
    for (const SoundFile& f : sounds->files)
      audio::LoadSoundEffect(f.id, "Data\\Sound\\" + f.file, sounds->voices, sounds->flag);
    if (sounds->setsSlots) {
      SetSlots(ModelOfType(type), sounds->slots);
      if (sounds->alsoType >= 0) SetSlots(ModelOfType(sounds->alsoType), sounds->alsoSlots);
    }
  }
  // Unlike its slots, the second type's head bone does not depend on setsSlots, but it does need a
  // head bone row for the first type.
  if (const MonsterHeadBoneRow* head = FindMonsterHeadBone(type)) {
    model.HeadBone = head->bone;
    if (sounds != nullptr && sounds->alsoType >= 0)
      if (assets::BMD* other = assets::GetModel(ModelOfType(sounds->alsoType))) other->HeadBone = head->bone;
  }
  if (type == kBalrogType) model.StreamMesh = 1;
  LoadExtraTextures(type, false);
}

}  // namespace

void OpenMonsterModel(int type) {
  if (type < 0 || type >= kMonsterTypeCount) {
    ClientLogWrite("OpenMonsterModel: monster type %d is outside 0 to 399, refused\r\n", type);
    return;
  }
  const int m = ModelOfType(type);
  assets::BMD* model = assets::GetModel(m);
  // A load that left both counts at 0 passes this test and is tried again on the next call.
  if (model == nullptr || model->NumActions > 0 || model->NumMeshs > 0) return;
  // File numbers start at 1: type 0 opens number 1 into model 777, type 399 number 400 into model
  // 1176.
  assets::CGMModelManager::GetInstance().OpenModel(m, "Data\\Monster\\", "Monster", type + 1);
  if (!model->Loaded || model->NumMeshs <= 0) return;
  ClientLogWrite("OpenMonsterModel(%d)\r\n", type);
  LoadTextures(type, m);
  TuneActions(type, *model);
  SetSoundsAndExtras(type, *model);
}

void SetModelSounds(int model, int16_t s0, int16_t s1, int16_t s2, int16_t s3, int16_t s4, int16_t s5, int16_t s6,
                    int16_t s7, int16_t s8, int16_t s9) {
  assets::BMD* record = assets::GetModel(model);
  if (record == nullptr) return;
  // With fewer than ten slots in BMD this would not compile; with more, the extra ones would get
  // 0, not the -1 for none.
  const int16_t values[assets::BMD::kSoundSlots] = {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9};
  std::copy(std::begin(values), std::end(values), record->Sounds);
}

void LoadModelTexturesFromMapFolder(int model, const std::string& mapFolder, int wrap, int filter) {
  const AssetFolderPair folder = ResolveAssetFolder(mapFolder);
  if (folder.relative.empty()) return;
  assets::CGMModelManager::GetInstance().LoadModelTextures(model, folder.relative, wrap, filter, true);
}

void OpenModelFromMapFolder(int model, const std::string& mapFolder, const std::string& baseName, int number) {
  // Opening takes the full path, while the texture load above takes the one relative to the data
  // folder.
  const AssetFolderPair folder = ResolveAssetFolder(mapFolder);
  if (folder.full.empty()) return;
  assets::CGMModelManager::GetInstance().OpenModel(model, folder.full, baseName, number);
}

}  // namespace qx::world
