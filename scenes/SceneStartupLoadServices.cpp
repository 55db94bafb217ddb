/*
 * Hands the scenes' share of the start-up load to the objects that own the data, choosing the
 * loader of a neighbour table by its kind.
 */
#include "scenes/SceneStartupLoadServices.h"

#include "scenes/login/ServerListManager.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/MasterSkillTreeFiles.h"
#include "ui/QuestMng.h"

namespace qx::scenes {

void SceneStartupLoadServices::LoadServerList() { CServerListManager::GetInstance().LoadServerList(); }

void SceneStartupLoadServices::LoadHealthBarSkins() { ui::hud::HealthBarOverlay::GetInstance().LoadSkins(); }

void SceneStartupLoadServices::LoadNeighbourTable(world::NeighbourTable table, const std::string& path) {
  switch (table) {
    case world::NeighbourTable::kMasterSkillTree:
      ui::hud::LoadTreeDataFile(path);
      break;
    case world::NeighbourTable::kQuestWords:
      // The quest manager reads its dialogue and progress tables with the words.
      ui::CQuestMng::Instance().LoadQuestData(path);
      break;
    case world::NeighbourTable::kMasterSkillTooltip:
      ui::hud::LoadSkillTooltipFile(path);
      break;
    default:
      // Kinds not named above must still reach the base class, or their tables would be silently
      // skipped.
      world::IStartupLoadServices::LoadNeighbourTable(table, path);
      break;
  }
}

SceneStartupLoadServices& GetSceneStartupLoadServices() {
  // Built on the first call and kept until the program exits, so a registered pointer to it stays
  // valid.
  static SceneStartupLoadServices services;
  return services;
}

}  // namespace qx::scenes
