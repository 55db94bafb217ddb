/*
 * Loads and releases the art of the character and login scenes under fixed texture and model
 * numbers, with bytes of the client feature block choosing between variants. The character scene
 * fills its textures first, then opens the enabled face models, and sets their play speeds in a
 * second pass. Its release walks the same face slots behind the same enabling bytes, so those
 * bytes must read the same at load and at release. Leaving the world clears the map manager's
 * resources before the models, dropped items and characters go.
 */
#include "world/SceneAssets.h"

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "world/DroppedItemSteps.h"
#include "world/LoginSceneArt.h"
#include "world/RuntimeSystems.h"
#include "world/WorldFeatureRecord.h"
#include "world/character/CharacterCreation.h"
#include "world/object/WorldAssetRelease.h"

namespace qx::world {

namespace {

// OpenGL's numbers for the texture filters and wrap modes. LoadSceneBitmap takes the filter before
// the wrap mode, LoadModelTextures the wrap mode before the filter; both are plain ints, so the
// compiler does not notice a swap.
constexpr int kNearest = 9728, kLinear = 9729, kClampToEdge = 33071, kRepeat = 10497;
constexpr size_t kCharacterLookByte = 270;
constexpr size_t kInformationImageByte = 243;
constexpr size_t kLoginLookByte = 269;
constexpr size_t kFirstFaceSlotByte = 224;

void LoadSceneBitmap(const char* file, int index, int filter, int wrap) {
  assets::LoadBitmap(file, index, filter, wrap, true);
}

// The slots' bytes lie in a row: slot 0 reads byte 224 and slot 14 byte 238. The slot is not
// range-checked here, so callers must stay within 0 to kFaceSlots - 1.
bool IsFaceSlotEnabled(int slot) {
  return client::GetClientCustomData().FeatureBlock()[kFirstFaceSlotByte + static_cast<size_t>(slot)] != 0;
}

}  // namespace

void LoadCharacterSceneArt() {
  const auto& features = client::GetClientCustomData().FeatureBlock();
  const int look = features[kCharacterLookByte];
  // Looks 1 and 2 both fill numbers 31011 and 31012, with different files and wrap modes. Any
  // other look loads no background here.
  if (look == 1) {
    LoadSceneBitmap("Logo\\Interface01.tga", 31010, kNearest, kRepeat);
    LoadSceneBitmap("Logo\\Interface02.tga", 31011, kNearest, kRepeat);
    LoadSceneBitmap("Logo\\Interface03.tga", 31012, kNearest, kRepeat);
    LoadSceneBitmap("Logo\\Interface04.tga", 31016, kNearest, kRepeat);
  } else if (look == 2) {
    LoadSceneBitmap("Logo\\character02_back01.jpg", 31011, kNearest, kClampToEdge);
    LoadSceneBitmap("Logo\\character02_back02.jpg", 31012, kNearest, kClampToEdge);
  }
  LoadSceneBitmap("Interface\\cha_id.tga", 31002, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\cha_bt.tga", 31003, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\deco.tga", 31004, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\b_create.tga", 31005, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\server_menu_b_all.tga", 31006, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\b_connect.tga", 31007, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\b_delete.tga", 31008, kNearest, kClampToEdge);
  // The three variants share number 31009, so whatever draws that texture need not know which was
  // chosen. Any other byte value loads nothing into it here.
  switch (features[kInformationImageByte]) {
    case 0: LoadSceneBitmap("Interface\\character_ex.tga", 31009, kNearest, kClampToEdge); break;
    case 1: LoadSceneBitmap("Interface\\HUD\\character_ex(1).tga", 31009, kNearest, kClampToEdge); break;
    case 2: LoadSceneBitmap("Interface\\HUD\\character_ex(2).tga", 31009, kNearest, kClampToEdge); break;
    default: break;
  }
  LoadSceneBitmap("Interface\\server_ex03.tga", 31013, kNearest, kRepeat);
  LoadSceneBitmap("Interface\\server_ex01.tga", 31014, kNearest, kClampToEdge);
  LoadSceneBitmap("Interface\\server_ex02.jpg", 31015, kNearest, kRepeat);
  LoadSceneBitmap("Interface\\HUD\\CharacterSelect_I1.tga", 31017, kNearest, kClampToEdge);
  LoadSceneBitmap("Effect\\Impack03.jpg", 31108, kNearest, kClampToEdge);
  LoadSceneBitmap("Logo\\chasellight.jpg", 32293, kNearest, kClampToEdge);

  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  models.OpenModel(assets::MODEL_CARD, "Data\\Logo\\", "Logo", 5);
  models.LoadModelTextures(assets::MODEL_CARD, "Logo\\", kRepeat, kLinear, true);
  // The file numbers start at 1 while the slots start at 0: slot 0 opens "NewFace" number 1 and
  // slot 14 number 15.
  for (int i = 0; i < kFaceSlots; ++i) {
    if (!IsFaceSlotEnabled(i)) continue;
    models.OpenModel(assets::MODEL_FACE + i, "Data\\Logo\\", "NewFace", i + 1);
    models.LoadModelTextures(assets::MODEL_FACE + i, "Logo\\", kRepeat, kNearest, true);
  }
  for (int i = 0; i < kFaceSlots; ++i) {
    if (!IsFaceSlotEnabled(i)) continue;
    assets::BMD* face = assets::GetModel(assets::MODEL_FACE + i);
    // An enabled slot can still lack a loaded model, for instance when its file is missing. The
    // action counts are tested as well, since a model may have fewer than two actions.
    if (face == nullptr || !face->Loaded) continue;
    if (face->Actions.size() > 0) face->Actions[0].PlaySpeed = i == 5 ? 0.25f : 0.3f;
    if (face->Actions.size() > 1) face->Actions[1].PlaySpeed = 0.3f;
  }
}

bool LoadLoginSceneAssets() { return LoadLoginSceneArt(GetClientFeatureBlock()[kLoginLookByte]); }

int LoginSceneLook() { return GetClientFeatureBlock()[kLoginLookByte]; }

void ReleaseCharacterSceneArt() {
  ReleaseSceneTextures();
  GetMapManager().ClearWorldResources();
  // Every face slot the character scene may have filled, not only 0 to 6.
  for (int i = 0; i < kFaceSlots; ++i) {
    if (!IsFaceSlotEnabled(i)) continue;
    assets::BMD* face = assets::GetModel(assets::MODEL_FACE + i);
    if (face != nullptr && face->Loaded) face->Release();
  }
  ClearCharacters(-1);
}

void ReleaseWorldAssets() {
  GetMapManager().ClearWorldResources();
  ReleaseWorldAssetsB();
  ReleaseWorldAssetsA();
  ClearDroppedItems();
  ClearCharacters(-1);
}

void ReleaseLoginSceneArt() { ReleaseSceneArt(); }

}  // namespace qx::world
