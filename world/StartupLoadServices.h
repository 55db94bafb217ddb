// What the start-up asset load asks of neighbours that are not built yet:
// the event modules, the transformation-ring and monk managers, the cloth
// layout, the server list, the table loaders of the game systems and the
// health-bar overlay. The default does the least each neighbour is known to
// load; the owners replace it, tests register a recorder.
#pragma once

#include <string>

namespace qx::world {

// The start-up data tables owned by neighbours, in the order they load.
enum class NeighbourTable {
  kItemNames,           // "%s\Item.bmd"
  kMoveCommands,        // "%s\movereq.bmd"
  kQuests,              // "%s\Quest.bmd"
  kSocketItems,         // "%s\SocketItem.bmd"
  kMixRecipes,          // "Data\Local\Mix.bmd"
  kItemSetOptions,      // "Data\Local\<language>\ItemSetOption.bmd"
  kItemSetTypes,        // "Data\Local\ItemSetType.bmd"
  kAncientSets,         // "Data\Local\Ancient21.bin"
  kQuestWords,          // "Data\Local\<language>\QuestWords.bmd"
  kMasterSkillTree,     // "Data\Local\MasterSkillTreeData.bmd"
  kMasterSkillTooltip,  // "%s\MasterSkillTooltip.bmd"
};

class IStartupLoadServices {
 public:
  virtual ~IStartupLoadServices() = default;
  // The Christmas event's snow textures 32309 and 32310.
  virtual void LoadChristmasTextures();
  // The Christmas magic box: "MagicBox" 2 as model 8523 with its textures.
  virtual void LoadChristmasMagicBoxModel();
  // The Christmas event's models 313 to 322.
  virtual void LoadChristmasModels();
  // The Christmas event's sounds 728 to 731.
  virtual void LoadChristmasSounds();
  // The New Year event's models 323 to 329.
  virtual void LoadNewYearModels();
  // The New Year event's sound 732.
  virtual void LoadNewYearSounds();
  // The umbrella monster event's sounds 890 to 893.
  virtual void LoadUmbrellaMonsterSounds();
  // The transformation rings' models (with their textures), then their textures.
  virtual void LoadRingModels();
  virtual void LoadRingTextures();
  // The monk system's class weapon models and their textures.
  virtual void LoadMonkModels();
  virtual void LoadMonkModelTextures();
  // Lays the robe's cloth grid (5 x 8 on bone 17 of the hero's object) over
  // one mesh of a model: its triangles and texture coordinates follow the grid.
  virtual void CreateClothFromModelMesh(int model, int mesh);
  // Rewrites the attack and skill speeds of the body model for the hero.
  virtual void SetHeroAttackSpeed();
  // The server list file.
  virtual void LoadServerList() {}
  // A neighbour's data table from path: the item table (with the item add
  // options) and the socket options are read by the game systems; the
  // warp list and the classic quests are read by their own tables; the
  // others wait for their owners.
  virtual void LoadNeighbourTable(NeighbourTable table, const std::string& path);
  // The health-bar overlay (built on first use) loads its skins.
  virtual void LoadHealthBarSkins() {}
  // Clears the path finder's grid (the grid path finder's buffers).
  virtual void ResetPathFinderGrid();
};

// The registered services, or the built-in default. Never null.
IStartupLoadServices& GetStartupLoadServices();
// Registers services; null restores the default. The slot does not own them.
void SetStartupLoadServices(IStartupLoadServices* services);
// True when something other than the default is registered.
bool StartupLoadServicesRegistered();

}  // namespace qx::world
