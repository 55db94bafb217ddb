/*
 * Loads the client's lasting textures, models, sounds and data tables in one fixed sequence on the
 * calling thread. LoadDamageFontTextures is a separate, smaller load that brings up text drawing.
 * LoadStartupAssets runs the long one and reports a step to the loading screen between batches.
 * The language code selects the folder of the translated tables and is also passed to the second
 * texture batch and the text tables.
 */
#include "scenes/StartupAssetLoad.h"

#include <algorithm>

#include "app/ClientCustomData.h"
#include "app/Preferences.h"
#include "app/UiFonts.h"
#include "assets/GameDataTables.h"
#include "assets/MonsterSkillTable.h"
#include "platform/ClientLogWrite.h"
#include "scenes/UIMng.h"
#include "text/GlobalRenderText.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "world/ItemModelLoads.h"
#include "world/PlayerModelLoads.h"
#include "world/SkillModelLoads.h"
#include "world/StartupLoadServices.h"
#include "world/StartupTextureLoads.h"

namespace qx::scenes {

namespace {

void ReportStartupStep(int step) { CUIMng::GetInstance().SetLoadingStep(step, kStartupLoadingSteps); }

void LoadStartupDataTables(const std::string& languageCode) {
  world::IStartupLoadServices& services = world::GetStartupLoadServices();
  using world::NeighbourTable;
  // The folder ends with a backslash and the file parts begin with one: the
  // doubled separator is kept, the data files resolve it.
  const std::string folder = "Data\\Local\\" + languageCode + "\\";
  // With the code "xx", inFolder("Item.bmd") gives Data\Local\xx\\Item.bmd, while folder +
  // "QuestWords.bmd" further down gives Data\Local\xx\QuestWords.bmd with single separators.
  auto inFolder = [&](const char* file) { return folder + "\\" + file; };
  assets::LoadDialogTable(inFolder("Dialog.bmd").c_str());
  services.LoadNeighbourTable(NeighbourTable::kItemNames, inFolder("Item.bmd"));
  services.LoadNeighbourTable(NeighbourTable::kMoveCommands, inFolder("movereq.bmd"));
  assets::LoadMonsterNames(inFolder("NpcName.txt").c_str());
  assets::LoadMonsterLevels(inFolder("MonsterLevel.txt").c_str());
  services.LoadNeighbourTable(NeighbourTable::kQuests, inFolder("Quest.bmd"));
  assets::LoadSkillTable(inFolder("Skill.bmd").c_str());
  services.LoadNeighbourTable(NeighbourTable::kSocketItems, inFolder("SocketItem.bmd"));
  text::LoadTextTables(languageCode);
  // Paths written out without the folder, like this one, are the same for every language.
  services.LoadNeighbourTable(NeighbourTable::kMixRecipes, "Data\\Local\\Mix.bmd");
  // The item sets' data (CSItemOption::LoadSetData): options, types, then the ancient sets.
  services.LoadNeighbourTable(NeighbourTable::kItemSetOptions, folder + "ItemSetOption.bmd");
  services.LoadNeighbourTable(NeighbourTable::kItemSetTypes, "Data\\Local\\ItemSetType.bmd");
  services.LoadNeighbourTable(NeighbourTable::kAncientSets, "Data\\Local\\Ancient21.bin");
  services.LoadNeighbourTable(NeighbourTable::kQuestWords, folder + "QuestWords.bmd");
  assets::LoadGateTable("Data\\Gate.bmd");
  assets::LoadFilterTable("Data\\Local\\Filter.bmd");
  assets::LoadFilterNameTable("Data\\Local\\FilterName.bmd");
  assets::LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd");
  services.LoadNeighbourTable(NeighbourTable::kMasterSkillTree, "Data\\Local\\MasterSkillTreeData.bmd");
  services.LoadNeighbourTable(NeighbourTable::kMasterSkillTooltip, inFolder("MasterSkillTooltip.bmd"));
}

}  // namespace

bool LoadDamageFontTextures() {
  world::GetStartupLoadServices().ResetPathFinderGrid();
  world::LoadTextureRows(world::DamageFontTextureRows(), "");
  // The font is one pixel below the base size but at least 1: a base of 14 gives 13, and a base of
  // 1 or 0 gives 1.
  text::GlobalRenderText::GetInstance().LoadFontChain(std::max(client::UiBaseFontPx - 1, 1));
  return text::CUIRenderText::GetInstance().Create(0);
}

// The language is read at the moment of the call, so the preferences must have been loaded by
// then.
void LoadStartupAssets() { LoadStartupAssets(client::g_Preferences.LanguageCode); }

void LoadStartupAssets(const std::string& languageCode) {
  world::IStartupLoadServices& services = world::GetStartupLoadServices();
  // A step is reported once the work before it is done, so step 0 comes before any load and step
  // 11 after the last one.
  ReportStartupStep(0);
  world::LoadStartupTextureBatch1();
  ReportStartupStep(1);
  world::LoadStartupTextureBatch2(languageCode);
  ClientLogWrite("> First Load Files OK.\r\n");
  // Shares a step with the second texture batch: the gauge stays at 1 until both are done.
  world::LoadPlayerModels();
  ReportStartupStep(2);
  world::LoadPlayerTextures();
  ReportStartupStep(3);
  world::LoadItemModels();
  ReportStartupStep(4);
  world::LoadItemModelTextures();
  ReportStartupStep(5);
  client::GetClientCustomData().ApplyCustomTables();
  ReportStartupStep(6);
  world::LoadSkillModels();
  ReportStartupStep(7);
  world::LoadGameWindowTextures();
  ReportStartupStep(8);
  world::LoadGameSounds();
  ReportStartupStep(9);
  services.LoadServerList();
  // The server list and all the data tables fall between steps 9 and 10, so the gauge does not
  // move while they load.
  LoadStartupDataTables(languageCode);
  ReportStartupStep(10);
  world::LoadInterfaceSounds();
  services.LoadHealthBarSkins();
  ReportStartupStep(11);
}

}  // namespace qx::scenes
