#include "world/SceneAssets.h"

#include "app/ClientCustomData.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "graphics/BitmapLoading.h"
#include "world/DroppedItems.h"
#include "world/LoginSceneArt.h"
#include "world/RuntimeSystems.h"
#include "world/WorldFeatureRecord.h"
#include "world/character/CharacterCreation.h"

namespace qx::world {

namespace {

constexpr int kNearest = 9728, kLinear = 9729, kClampToEdge = 33071, kRepeat = 10497;
constexpr size_t kCharacterLookByte = 270;
constexpr size_t kInformationImageByte = 243;
constexpr size_t kLoginLookByte = 269;
constexpr size_t kFirstFaceSlotByte = 224;

void Load(const char* file, int index, int filter, int wrap) {
  client::graphics::LoadBitmap(file, index, filter, wrap, true);
}

bool FaceSlotEnabled(int slot) {
  return client::GetClientCustomData().FeatureBlock()[kFirstFaceSlotByte + static_cast<size_t>(slot)] != 0;
}

void ReleaseLoadedModels(int first, int last) {
  for (int n = first; n <= last; ++n) {
    assets::BMD* model = assets::GetModel(n);
    if (model != nullptr && model->Loaded) model->Release();
  }
}

void ReleaseSounds(int first, int last) {
  for (int id = first; id <= last; ++id) audio::ReleaseSoundEffect(id);
}

void ReleaseSceneTextures() {
  for (int index = 31002; index <= 31021; ++index) ReleaseTexture(index);
  for (int index = 32176; index <= 32205; ++index) ReleaseTexture(index);
}

}  // namespace

void LoadCharacterSceneArt() {
  const auto& features = client::GetClientCustomData().FeatureBlock();
  const int look = features[kCharacterLookByte];
  if (look == 1) {
    Load("Logo\\Interface01.tga", 31010, kNearest, kRepeat);
    Load("Logo\\Interface02.tga", 31011, kNearest, kRepeat);
    Load("Logo\\Interface03.tga", 31012, kNearest, kRepeat);
    Load("Logo\\Interface04.tga", 31016, kNearest, kRepeat);
  } else if (look == 2) {
    Load("Logo\\character02_back01.jpg", 31011, kNearest, kClampToEdge);
    Load("Logo\\character02_back02.jpg", 31012, kNearest, kClampToEdge);
  }
  Load("Interface\\cha_id.tga", 31002, kNearest, kClampToEdge);
  Load("Interface\\cha_bt.tga", 31003, kNearest, kClampToEdge);
  Load("Interface\\deco.tga", 31004, kNearest, kClampToEdge);
  Load("Interface\\b_create.tga", 31005, kNearest, kClampToEdge);
  Load("Interface\\server_menu_b_all.tga", 31006, kNearest, kClampToEdge);
  Load("Interface\\b_connect.tga", 31007, kNearest, kClampToEdge);
  Load("Interface\\b_delete.tga", 31008, kNearest, kClampToEdge);
  switch (features[kInformationImageByte]) {
    case 0: Load("Interface\\character_ex.tga", 31009, kNearest, kClampToEdge); break;
    case 1: Load("Interface\\HUD\\character_ex(1).tga", 31009, kNearest, kClampToEdge); break;
    case 2: Load("Interface\\HUD\\character_ex(2).tga", 31009, kNearest, kClampToEdge); break;
    default: break;
  }
  Load("Interface\\server_ex03.tga", 31013, kNearest, kRepeat);
  Load("Interface\\server_ex01.tga", 31014, kNearest, kClampToEdge);
  Load("Interface\\server_ex02.jpg", 31015, kNearest, kRepeat);
  Load("Interface\\HUD\\CharacterSelect_I1.tga", 31017, kNearest, kClampToEdge);
  Load("Effect\\Impack03.jpg", 31108, kNearest, kClampToEdge);
  Load("Logo\\chasellight.jpg", 32293, kNearest, kClampToEdge);

  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  models.OpenModel(kCardModel, "Data\\Logo\\", "Logo", 5);
  models.LoadModelTextures(kCardModel, "Logo\\", kRepeat, kLinear, true);
  for (int i = 0; i < kFaceSlots; ++i) {
    if (!FaceSlotEnabled(i)) continue;
    models.OpenModel(kFirstFaceModel + i, "Data\\Logo\\", "NewFace", i + 1);
    models.LoadModelTextures(kFirstFaceModel + i, "Logo\\", kRepeat, kNearest, true);
  }
  for (int i = 0; i < kFaceSlots; ++i) {
    if (!FaceSlotEnabled(i)) continue;
    assets::BMD* face = assets::GetModel(kFirstFaceModel + i);
    if (face == nullptr || !face->Loaded) continue;
    if (face->Actions.size() > 0) face->Actions[0].PlaySpeed = i == 5 ? 0.25f : 0.3f;
    if (face->Actions.size() > 1) face->Actions[1].PlaySpeed = 0.3f;
  }
}

bool LoadLoginSceneAssets() { return LoadLoginSceneArt(GetClientFeatureBlock()[kLoginLookByte]); }

void ReleaseCharacterSceneArt() {
  ReleaseSceneTextures();
  GetMapManager().ClearWorldResources();
  // Every face slot the character scene may have filled, not only 0 to 6.
  for (int i = 0; i < kFaceSlots; ++i) {
    if (!FaceSlotEnabled(i)) continue;
    assets::BMD* face = assets::GetModel(kFirstFaceModel + i);
    if (face != nullptr && face->Loaded) face->Release();
  }
  ClearCharacters(-1);
}

void ReleaseWorldNpcAssets() {
  ReleaseLoadedModels(1177, 1294);
  ReleaseSounds(160, 209);
}

void ReleaseWorldMonsterAssets() {
  ReleaseLoadedModels(777, 1176);
  ReleaseLoadedModels(9984, 11007);
  ReleaseSounds(210, 449);
  ReleaseSounds(758, 787);
}

void ReleaseWorldAssets() {
  GetMapManager().ClearWorldResources();
  ReleaseWorldNpcAssets();
  ReleaseWorldMonsterAssets();
  ClearDroppedItems();
  ClearCharacters(-1);
}

void ReleaseLoginSceneArt() { ReleaseSceneArt(); }

}  // namespace qx::world
