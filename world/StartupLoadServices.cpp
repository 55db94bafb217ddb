/*
 * Supplies the built-in start-up load steps: seasonal models, textures and sounds, the robe cloth
 * layout, ring and monk assets, and the data tables of neighbouring systems. Most methods forward
 * to the manager that owns the data, so little state is kept here beyond one pointer to a
 * registered replacement. Callers reach the steps through GetStartupLoadServices, which prefers
 * the registered object and otherwise falls back to the built-in one. The hero may not exist yet
 * when these steps run, so the methods that use it allow for null.
 */
#include "world/StartupLoadServices.h"

#include <cstdint>
#include <initializer_list>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/PhysicsCloth.h"
#include "world/MonsterModelTables.h"
#include "world/character/CharacterActions.h"
#include "world/character/GridPathFinder.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ChangeRingManager.h"
#include "world/items/ItemAddOptionInfo.h"
#include "world/items/MonkSystem.h"
#include "world/items/MixRecipeMgr.h"
#include "world/items/SetItemOptions.h"
#include "world/items/SocketItemMgr.h"
#include "world/session/ClassicQuests.h"
#include "world/session/MoveCommandData.h"

namespace qx::world {

namespace {

constexpr int kChristmasMagicBoxModel = 8523;  // potion 51

// The grid that CreateClothFromModelMesh lays on a mesh: bone 17, 5 columns by 8 rows, 45 wide and
// 85 high.
constexpr int kRobeClothBone = 17;
constexpr int kRobeClothColumns = 5;
constexpr int kRobeClothRows = 8;
constexpr float kRobeClothWidth = 45.0f;
constexpr float kRobeClothHeight = 85.0f;
constexpr uint32_t kRobeClothFlags = 5122;

// Returns a reference to the pointer itself, so the setter can assign through it. As a
// function-local static it is initialised on first use, whatever the order in which other files'
// globals are built; null means nothing is registered.
IStartupLoadServices*& StartupLoadServicesSlot() {
  static IStartupLoadServices* services = nullptr;
  return services;
}

// Consecutive event models from a folder, each with its textures.
void LoadEventModels(int first, const char* folder, const char* textures, std::initializer_list<const char*> names) {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  int model = first;
  for (const char* name : names) {
    manager.OpenModel(model, folder, name, -1);
    manager.LoadModelTextures(model, textures, kGlRepeat, kGlNearest, true);
    // The number advances whatever the load did, so a missing file leaves a gap instead of
    // shifting the later models onto wrong numbers.
    ++model;
  }
}

}  // namespace

void IStartupLoadServices::LoadChristmasTextures() {
  // LoadBitmap takes the filter before the wrap mode, the reverse of LoadModelTextures below.
  assets::LoadBitmap("Effect\\snowseff01.jpg", 32309, kGlLinear, kGlClampToEdge, true);
  assets::LoadBitmap("Effect\\snowseff02.jpg", 32310, kGlLinear, kGlClampToEdge, true);
}

void IStartupLoadServices::LoadChristmasMagicBoxModel() {
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  manager.OpenModel(kChristmasMagicBoxModel, "Data\\Item\\", "MagicBox", 2);
  manager.LoadModelTextures(kChristmasMagicBoxModel, "Item\\", kGlRepeat, kGlNearest, true);
}

void IStartupLoadServices::LoadChristmasModels() {
  // The list order fixes the model numbers: ten names from 313 give "xmassanta" 313 and
  // "xmaseyangbal" 322. The New Year models begin at 323, so an eleventh name here would collide
  // with them.
  LoadEventModels(313, "Data\\Skill\\", "Skill\\",
                  {"xmassanta", "xmassnowman", "xmassaum", "santa", "ring", "xmaseicehart", "xmasebox", "xmasecandy",
                   "xmasetree", "xmaseyangbal"});
}

void IStartupLoadServices::LoadNewYearModels() {
  // Seven names take 323 to 329, from "sulbeksulki" to "sulgold". Inserting a name in the middle
  // would renumber those after it.
  LoadEventModels(323, "Data\\Monster\\", "Monster\\",
                  {"sulbeksulki", "sulcandy", "sulgreengochu", "sulredgochu", "sulpeg", "sulyutnulre", "sulgold"});
}

void IStartupLoadServices::LoadChristmasSounds() {
  // The sounds are addressed by number, so the order of these calls does not matter; together they
  // take 728 to 731, and the New Year sound follows at 732.
  audio::LoadSoundEffect(730, "Data\\Sound\\xmasjumpsnowman.wav", 1, 0);
  audio::LoadSoundEffect(729, "Data\\Sound\\xmasjumpsasum.wav", 1, 0);
  audio::LoadSoundEffect(728, "Data\\Sound\\xmasjumpsanta.wav", 1, 0);
  audio::LoadSoundEffect(731, "Data\\Sound\\xmasturn.wav", 1, 0);
}

void IStartupLoadServices::LoadNewYearSounds() { audio::LoadSoundEffect(732, "Data\\Sound\\newyeardie.wav", 1, 0); }

void IStartupLoadServices::LoadUmbrellaMonsterSounds() {
  audio::LoadSoundEffect(890, "Data\\Sound\\UmbMon_Walk01.wav", 1, 0);
  audio::LoadSoundEffect(891, "Data\\Sound\\UmbMon_Walk02.wav", 1, 0);
  audio::LoadSoundEffect(892, "Data\\Sound\\UmbMon_Damage01.wav", 1, 0);
  audio::LoadSoundEffect(893, "Data\\Sound\\UmbMon_Dead.wav", 1, 0);
}

void IStartupLoadServices::SetHeroAttackSpeed() {
  // Before a character exists the file's speeds stand; the hero's creation sets them again.
  if (Hero != nullptr) SetCharacterAttackSpeed(*Hero);
}

void IStartupLoadServices::CreateClothFromModelMesh(int model, int mesh) {
  // Only the layout lasts: the cloth itself goes with this scope.
  CPhysicsClothMesh cloth;
  // The owner is the hero's object, or null while there is no hero. The model number goes in
  // separately as the last argument, so the mesh is named by model and mesh index and not through
  // the owner.
  cloth.CreateGridOnMesh(Hero != nullptr ? &Hero->Object : nullptr, mesh, kRobeClothBone, 0.0f, 0.0f, 0.0f,
                         kRobeClothColumns, kRobeClothRows, kRobeClothWidth, kRobeClothHeight, assets::BITMAP_PANTS_G_SOUL,
                         assets::BITMAP_PANTS_G_SOUL, kRobeClothFlags, model);
}

// The ring and monk steps have separate calls for models and textures, so the caller sets their
// order.
void IStartupLoadServices::LoadRingModels() { GetChangeRingManager().LoadRingModels(); }
void IStartupLoadServices::LoadRingTextures() { GetChangeRingManager().LoadRingTextures(); }
void IStartupLoadServices::LoadMonkModels() { GetMonkSystem().LoadModels(); }
void IStartupLoadServices::LoadMonkModelTextures() { GetMonkSystem().LoadModelTextures(); }

// Hands the path to the system that owns the table. No result is returned, so a caller cannot
// learn from here whether the file was read.
void IStartupLoadServices::LoadNeighbourTable(NeighbourTable table, const std::string& path) {
  switch (table) {
    case NeighbourTable::kItemNames:
      CGMItemMng::GetInstance().Load(path);
      // The add options of the item types come with the item table.
      GetItemAddOptionInfo().Load();
      break;
    case NeighbourTable::kSocketItems:
      GetSocketItemMgr().LoadSocketOptionFile(path);
      break;
    case NeighbourTable::kItemSetOptions:
      // Set options, set types and ancient sets all go into the same set-option object, through a
      // different loader for each file.
      GetSetItemOption().LoadSetOptionFile(path);
      break;
    case NeighbourTable::kItemSetTypes:
      GetSetItemOption().LoadSetTypeFile(path);
      break;
    case NeighbourTable::kAncientSets:
      // The optional file comes last; the built-in sets are laid over everything.
      GetSetItemOption().LoadAncientSetFile(path);
      // This must stay after the file load, since running it earlier would let the file's entries
      // land on top of the built-in sets.
      GetSetItemOption().ApplyBuiltInSets();
      break;
    case NeighbourTable::kMoveCommands:
      // A missing or short file is not reported: the warp list shows what was read.
      CMoveCommandData::LoadFile(path);
      break;
    case NeighbourTable::kMixRecipes:
      GetMixRecipeMgr().OpenRecipeFile(path);
      break;
    case NeighbourTable::kQuests:
      // The answer is ignored: a missing or short table leaves quests without entries.
      CSQuest::Instance().LoadQuestFile(path);
      break;
    // A table value without a case is ignored, and its path is not opened.
    default:
      break;
  }
}

void IStartupLoadServices::ResetPathFinderGrid() { GetGridPathFinder().Init(); }

// The slot is read on each call, so a later registration takes effect at the next call. References
// obtained earlier still point to the previous object and should not be kept across a change.
IStartupLoadServices& GetStartupLoadServices() {
  static IStartupLoadServices builtIn;
  IStartupLoadServices* registered = StartupLoadServicesSlot();
  return registered != nullptr ? *registered : builtIn;
}

// Stores the bare pointer without taking ownership: the object must stay alive while registered,
// and its owner should pass null before destroying it. Null brings the built-in services back.
void SetStartupLoadServices(IStartupLoadServices* services) { StartupLoadServicesSlot() = services; }
bool StartupLoadServicesRegistered() { return StartupLoadServicesSlot() != nullptr; }

}  // namespace qx::world
