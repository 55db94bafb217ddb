/*
 * Loads the player at startup in two passes, models first and textures second. The model pass
 * opens the body, walks the class parts by computed id and the equipment parts by table row, then
 * sets bones, action speeds and stop flags on the body. The texture pass walks the same part ids
 * again, so a part added to the shared walk or to the table is picked up by both. Missing class
 * part files are only logged, while a body with meshes requests a quit.
 */
#include "world/PlayerModelLoads.h"

#include <string>

#include "app/ExitPaths.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "world/StartupLoadServices.h"
#include "world/StartupLoadTables.h"
#include "world/StartupTextureLoads.h"
#include "world/character/CharacterClasses.h"

namespace qx::world {

namespace {

// Indexed by kind, so the order must match the helm-to-boots order that ClassPartModel counts in.
constexpr const char* kClassPartNames[5] = {"HelmClass", "ArmorClass", "PantClass", "GloveClass", "BootClass"};
// The pants ids in the part rows start at 5912, and 5912 + 18 = 5930, the row whose file number is
// 19.
constexpr int kClothModel = 5930;  // pants of set 18
constexpr int kClothMesh = 2;
constexpr int kHeadFollowBones[2] = {6, 13};

// Step 1 has no digit in its name: kind 0 gives "HelmClass" at step 1 and "HelmClass3" at step 3.
// The class number is passed on separately.
std::string ClassPartBaseName(int kind, int step) {
  std::string name = kClassPartNames[kind];
  if (step > 1) name += std::to_string(step);
  return name;
}

// Both load passes use this walk, which keeps their model sets equal. A class without step-2 parts
// gets 15 visits instead of 20.
template <typename Visit>
void ForEachClassPart(Visit visit) {
  for (int c = 1; c <= 15; ++c) {
    for (int step = 1; step <= 4; ++step) {
      if (step == 2 && !ClassHasSecondStepParts(c)) continue;
      for (int kind = 0; kind < 5; ++kind) visit(ClassPartModel(kind, step, c), kind, step, c);
    }
  }
}

}  // namespace

// Each kind takes 60 ids, 4 steps of 15 classes. Kind 2, step 3, class 4 gives 120 + 30 + 3 = 153
// past MODEL_BODY_HELM; the last offset is 240 + 45 + 14 = 299. Arguments are not range checked,
// and a class of 16 would land on class 1 of the next step.
int ClassPartModel(int kind, int step, int classNumber) {
  return assets::MODEL_BODY_HELM + 60 * kind + 15 * (step - 1) + (classNumber - 1);
}

// The character manager counts classes from 0, hence the minus one.
bool ClassHasSecondStepParts(int classNumber) { return !CCharacterManager::IsThreeStageClass(classNumber - 1); }

void LoadPlayerModels() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  IStartupLoadServices& services = GetStartupLoadServices();
  manager.OpenModel(assets::MODEL_PLAYER, "Data\\Player\\", "Player", -1);
  assets::BMD* body = manager.GetPlayerModel();
  // The body supplies bones and actions while the parts supply the meshes, so any mesh in it
  // counts as the wrong file. A null body skips this check.
  if (body != nullptr && body->NumMeshs > 0) {
    ClientLogWrite("Player.bmd file error.\r\n");
    // A body that cannot carry the parts is a failed start, not a normal end.
    client::RequestQuitWithMessage("Player.bmd file error!!!", u"", 0, kPlayerModelErrorExitCode);
  }
  // A class without its parts of a step stands without a body where it
  // wears no item (an evolved hero wears his step's): the missing ones of
  // the first step are named in one line, those of the later steps in another.
  std::string missing[2];
  ForEachClassPart([&](int model, int kind, int step, int c) {
    manager.OpenModel(model, "Data\\Player\\", ClassPartBaseName(kind, step), c);
    // The name is built from the same base name and number as the open call, so the log names the
    // file that was asked for. The check comes after the open and does not stop the loop.
    const std::string file = assets::ModelFileName(ClassPartBaseName(kind, step), c);
    if (!client::data::GetDataFileSystem().Exists("Data\\Player\\" + file)) missing[step == 1 ? 0 : 1] += " " + file;
  });
  if (!missing[0].empty())
    ClientLogWrite("[Models] first-step class parts missing from Data\\Player:%s\r\n", missing[0].c_str());
  if (!missing[1].empty())
    ClientLogWrite("[Models] evolved-step class parts missing from Data\\Player:%s\r\n", missing[1].c_str());
  for (const ModelLoadRow& row : PlayerPartModelRows())
    manager.OpenModel(row.model, row.folder, row.baseName, row.number);
  // Must follow the part rows, because the cloth is made from a mesh of a model that they open.
  services.CreateClothFromModelMesh(kClothModel, kClothMesh);
  manager.OpenModel(assets::MODEL_SHADOW_BODY, "Data\\Player\\", "Shadow", 1);
  if (body != nullptr) {
    body->HeadBone = kPlayerHeadBone;
    body->HeadFollowBones[0] = kHeadFollowBones[0];
    body->HeadFollowBones[1] = kHeadFollowBones[1];
  }
  // Actions without a row are not touched here.
  for (const ActionSpeedRow& row : PlayerActionSpeedRows()) manager.GetPlayerAction(row.action)->PlaySpeed = row.speed;
  for (int action : PlayerStopActions()) manager.GetPlayerAction(action)->HoldLastKey = 1;
  // Runs after the table speeds, so a speed set here is not overwritten by them.
  services.SetHeroAttackSpeed();
  manager.OpenModel(assets::MODEL_GM_CHARACTER, "Data\\Skill\\", "youngza", -1);
}

void LoadPlayerTextures() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  // The folder is given without the "Data\\" prefix that the model paths carry. Model textures
  // repeat, unlike the image rows, which clamp to the edge.
  auto textures = [&](int model, const char* folder) {
    manager.LoadModelTextures(model, folder, kGlRepeat, kGlNearest, true);
  };
  LoadTextureRows(PlayerSkinImageRows(), "");
  ForEachClassPart([&](int model, int, int, int) { textures(model, "Player\\"); });
  for (const ModelLoadRow& row : PlayerPartModelRows()) textures(row.model, "Player\\");
  textures(assets::MODEL_SHADOW_BODY, "Player\\");
  LoadTextureRows(PlayerRobeImageRows(), "");
  LoadTextureRows(PlayerInventoryImageRows(), "");
  LoadTextureRows(PlayerItemImageRows(), "");
  textures(assets::MODEL_GM_CHARACTER, "Skill\\");
}

}  // namespace qx::world
