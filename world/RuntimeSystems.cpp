#include "world/RuntimeSystems.h"

#include <cstdio>
#include <string>

#include "app/PackSections.h"
#include "world/CameraPresets.h"
#include "world/CameraTour.h"
#include "text/GlobalText.h"
#include "world/CustomMapTable.h"
#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainFiles.h"
#include "world/TerrainTileTextures.h"
#include "world/WorldFolders.h"
#include "world/WorldObjectModels.h"
#include "world/effects/EffectPool.h"
#include "world/fx/DamagePoints.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"
#include "world/object/WorldObjectLists.h"

namespace qx::world {

std::shared_ptr<BuffStateSystem> g_BuffStateSystem;
std::shared_ptr<MapProcess> g_MapProcess;
std::shared_ptr<PetProcess> g_PetProcess;

bool BuffStateSystem::HandleWindowMessage(unsigned, uintptr_t, intptr_t) { return false; }

std::shared_ptr<BuffStateSystem> CreateBuffStateSystem() { return std::make_shared<BuffStateSystem>(); }
std::shared_ptr<PetProcess> CreatePetProcess() { return std::make_shared<PetProcess>(); }
std::shared_ptr<MapProcess> CreateMapProcess() { return std::make_shared<MapProcess>(); }

void CMapManager::ClearWorldResources() {
  ReleaseTerrainTileTextures();
  ClearObjectBlocks();
  ReleaseWorldObjectModels();
  fx::ClearPoints();
  fx::ClearParticles();
  fx::ClearSprites();
  effects::ClearEffects();
}

bool CMapManager::IsSiegeWorld(int world) const {
  return (world == -1 ? WorldActive : world) == 30;
}

bool CMapManager::IsChaosCastleWorld(int world) const {
  if (world == -1) world = WorldActive;
  return (world >= 18 && world <= 23) || world == 53;
}

namespace {

// The worlds whose name is a numbered text of its own (the worlds of one
// kind share theirs).
struct WorldNameText {
  int first;
  int last;
  int text;
};

constexpr WorldNameText kWorldNameTexts[] = {
    {34, 34, 1851}, {33, 33, 1850}, {37, 37, 2177}, {38, 38, 2178}, {39, 39, 2179}, {51, 51, 1853},
    {57, 57, 1855}, {58, 58, 1856}, {30, 30, 669},  {31, 31, 59},   {18, 23, 57},   {53, 53, 57},
    {36, 36, 1852}, {24, 29, 58},   {11, 17, 56},   {52, 52, 56},   {10, 10, 55},   {32, 32, 39},
    {41, 41, 1678}, {42, 42, 1679}, {45, 50, 2369}, {56, 56, 1854}, {62, 62, 2611}, {63, 63, 2686},
    {64, 64, 2703}, {65, 68, 3057}, {69, 72, 2806}, {79, 79, 3017}, {80, 81, 3285},
};

// A custom map record's display-name text; -1 for none.
constexpr size_t kCustomMapNameOffset = 8;

std::string FormatInFolder(const char* format, const char* folder, int number) {
  char path[256];
  std::snprintf(path, sizeof(path), format, folder, number);
  return path;
}

void ReportCorruptFile(const std::string& path) { QuitShowingTerrainText(path + " - arquivo corrompido."); }

}  // namespace

bool CMapManager::LoadTerrainFiles() {
  const int number = GetWorldFileNumber(WorldActive);
  char folderName[32];
  FormatWorldFolderName(number, folderName, sizeof(folderName));
  char dataFolder[128] = {};
  char folder[64] = {};
  ResolveMapFolder(folderName, dataFolder, sizeof(dataFolder), folder, sizeof(folder));

  const std::string mapping = FormatInFolder("Data\\%s\\EncTerrain%d.map", folder, number);
  if (LoadTerrainMapping(mapping) == -1) {
    ReportCorruptFile(mapping);
    return false;
  }
  const std::string attributes = FormatInFolder("Data\\%s\\EncTerrain%d.att", folder, number);
  bool quitShown = false;
  if (LoadTerrainAttribute(attributes, &quitShown) == -1) {
    // A damaged file has told the player already; one box is enough.
    if (!quitShown) ReportCorruptFile(attributes);
    return false;
  }
  LoadWorldObjectModels(WorldActive);
  const std::string objects = FormatInFolder("Data\\%s\\EncTerrain%d.obj", folder, number);
  if (LoadWorldObjects(objects.c_str()) == -1) {
    ReportCorruptFile(objects);
    return false;
  }
  // The new world's items come with its item-viewport answer.
  ClearDroppedItems();
  LoadTerrainHeightFile(std::string(folder) + "\\TerrainHeight.bmp", UsesWideTerrainHeight(WorldActive));
  LoadTerrainLight(std::string(folder) + "\\TerrainLight.jpg");
  LoadTerrainTileTextures(folder, WorldActive);
  // The tour worlds walk their camera along a tour; the others place it by a preset.
  if (WorldActive == 73 || WorldActive == 77) {
    GetCameraTour().Load(FormatInFolder("Data\\%s\\CWScript%d.cws", folder, number));
  } else {
    CCameraManager::GetInstance().Load(folder);
  }
  return true;
}

std::string CMapManager::GetWorldName(int world) const { return GetWorldName(world, text::MainTextTable()); }

std::string CMapManager::GetWorldName(int world, const text::NumberedTextTable& texts) const {
  if (world == -1) world = WorldActive;
  switch (world) {
    case 132:
      return "Ruvorud Irarev";
    case 190:
      return "Zeridi Zovidu";
    case 82:
      return "Varnel";
    case 40:
      return "Guild Garden";
    default:
      break;
  }
  for (const WorldNameText& row : kWorldNameTexts) {
    if (world >= row.first && world <= row.last) return text::GetGlobalText(texts, row.text);
  }
  if (const CustomMapTable::Record* record = CustomMapTable::Instance().Find(world)) {
    const int32_t name = client::RecordInt32(record->data(), kCustomMapNameOffset);
    if (name != -1) return text::GetGlobalText(texts, name);
  }
  return text::GetGlobalText(texts, world + 30);
}

CMapManager& GetMapManager() {
  static CMapManager manager;
  return manager;
}

void DeleteFollowerManager() {}

}  // namespace qx::world
