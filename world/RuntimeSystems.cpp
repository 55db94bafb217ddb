#include "world/RuntimeSystems.h"

#include <cstdio>
#include <string>

#include "world/DroppedItems.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainFiles.h"
#include "world/TerrainTileTextures.h"
#include "world/WorldFolders.h"
#include "world/WorldObjectModels.h"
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
}

bool CMapManager::IsSiegeWorld(int world) const {
  return (world == -1 ? WorldActive : world) == 30;
}

bool CMapManager::IsChaosCastleWorld(int world) const {
  if (world == -1) world = WorldActive;
  return (world >= 18 && world <= 23) || world == 53;
}

namespace {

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
  return true;
}

CMapManager& GetMapManager() {
  static CMapManager manager;
  return manager;
}

void DeleteFollowerManager() {}

}  // namespace qx::world
