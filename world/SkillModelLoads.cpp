/*
 * Runs a table of load steps, where a row's op selects the action and decides which of its other
 * fields are read. Opening models, loading textures and adjusting actions are separate rows, so
 * the table's order carries the dependencies. The seasonal rows go through the start-up load
 * services instead of the model manager.
 */
#include "world/SkillModelLoads.h"

#include "assets/BitmapLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelManager.h"
#include "world/StartupLoadServices.h"
#include "world/StartupLoadTables.h"
#include "world/WorldFolders.h"

namespace qx::world {

namespace {

constexpr float kWarcraftActionSpeed = 0.15f;

// Action changes need a model that has actions: a missing file changes nothing.
assets::ModelAction* FirstAction(int model) {
  // Null covers both an absent record and a model without actions, so the rows that adjust an
  // action skip quietly in either case.
  assets::BMD* record = assets::CGMModelManager::GetInstance().TableRecord(model);
  if (record == nullptr || record->NumActions <= 0) return nullptr;
  return record->GetAction(0);
}

void RunSkillLoadRow(const SkillLoadRow& row) {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  switch (row.op) {
    case kSkillOpen:
      manager.OpenModel(row.number, row.folder, row.name, row.fileNumber);
      return;
    case kSkillTextures:
      manager.LoadModelTextures(row.number, row.folder, row.wrap, row.filter, true);
      return;
    case kSkillMapTextures: {
      const AssetFolderPair folder = ResolveAssetFolder(row.folder);
      // An empty folder means the rule gave no texture folder for this row, and the model's
      // textures are then left alone.
      if (!folder.relative.empty()) manager.LoadModelTextures(row.number, folder.relative, row.wrap, row.filter, true);
      return;
    }
    case kSkillBitmap:
      assets::LoadBitmap(row.name, row.number, row.filter, row.wrap, true);
      return;
    case kSkillActionSpeed:
      if (assets::ModelAction* action = FirstAction(row.number)) action->PlaySpeed = row.value;
      return;
    case kSkillClearHold:
      if (assets::ModelAction* action = FirstAction(row.number)) action->HoldLastKey = 0;
      return;
    case kSkillWarcraftAction:
      if (assets::ModelAction* action = FirstAction(row.number)) {
        // The flag and the positions go together: clearing the array alone would leave the action
        // marked as having root positions that no longer exist.
        action->HasRootPositions = 0;
        action->Positions.clear();
        action->PlaySpeed = kWarcraftActionSpeed;
      }
      return;
    case kSkillAdditiveMask:
      manager.SetAdditiveTextureMask(row.number, static_cast<uint32_t>(row.fileNumber), 0);
      return;
    case kSkillNewYearModels:
      GetStartupLoadServices().LoadNewYearModels();
      return;
    case kSkillChristmasModels:
      GetStartupLoadServices().LoadChristmasModels();
      return;
    case kSkillTexturePass:
      // Both ends are included, which makes 433 models. MODEL_CIRCLE alone is clamped at its
      // edges; the others repeat.
      for (int model = kSkillTexturePassFirst; model <= kSkillTexturePassLast; ++model) {
        const int wrap = model == assets::MODEL_CIRCLE ? kGlClampToEdge : kGlRepeat;
        manager.LoadModelTextures(model, "Skill\\", wrap, kGlNearest, true);
      }
      return;
  }
}

}  // namespace

void LoadSkillModels() {
  // A speed, hold or root-position row works on an action that must already exist, so it has to
  // stand after the row that opens its model.
  for (const SkillLoadRow& row : SkillLoadRows()) RunSkillLoadRow(row);
}

}  // namespace qx::world
