// The map manager's world change: the release of the previous world, the
// terrain files of the new one and its tile and weather textures.
#include <cstdio>
#include <string>

#include "app/DataFileFault.h"
#include "app/ExitPaths.h"
#include "app/SceneId.h"
#include "platform/ClientLogWrite.h"
#include "world/CameraPresets.h"
#include "world/CameraTour.h"
#include "world/CharacterLookup.h"
#include "world/CustomMapTable.h"
#include "world/DroppedItemSteps.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainFiles.h"
#include "world/TerrainTileTextures.h"
#include "world/WorldFolders.h"
#include "world/WorldObjectModels.h"
#include "world/character/CharacterCreation.h"
#include "world/effects/EffectPool.h"
#include "world/effects/Weather.h"
#include "world/fx/DamagePoints.h"
#include "world/fx/JointPool.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapPaths.h"
#include "world/maps/WorldChangeServices.h"
#include "world/maps/WorldFileCheck.h"
#include "world/object/WorldAssetRelease.h"
#include "world/object/WorldObjectLists.h"
#include "world/creatures/BoidPool.h"

namespace qx::world {

namespace {

// The load phase ends, and the heap the load freed goes back, on every way
// out of the world load.
class LoadPhase {
 public:
  LoadPhase() { WorldChangeServices().BeginLoadPhase("WorldMap"); }
  ~LoadPhase() {
    // Asked for again rather than kept from the constructor, so the phase ends on whichever
    // services are registered by then. The heap goes back after the phase has ended and outside
    // its span.
    IWorldChangeServices& services = WorldChangeServices();
    services.EndLoadPhase();
    services.ReturnFreedHeap();
  }
  LoadPhase(const LoadPhase&) = delete;
  LoadPhase& operator=(const LoadPhase&) = delete;
};

// The file's line goes to the log, saying whether it is missing, empty or
// damaged; the box is shown unless the file's own reader has shown one already.
void ReportDamagedFile(const std::string& path, bool boxShown) {
  // The fault is looked up from the path afterwards, so callers pass only the path their reader
  // failed on, not a reason.
  const std::string text = path + " - " + client::DataFileFaultText(client::FindDataFileFault(path)) + ".";
  if (boxShown) {
    ClientLogWrite("%s\r\n", text.c_str());
  } else {
    QuitShowingTerrainText(text, kDamagedWorldFileExitCode);
  }
}

}  // namespace

// Empties what belongs to the previous world's scenery and effects. Characters and dropped items
// are left alone; LoadTerrainFiles clears those itself, depending on the scene.
void CMapManager::ClearWorldResources() {
  ReleaseWorldObjectModels();
  ClearObjectBlocks();
  ReleaseTerrainTileTextures();
  fx::ClearSprites();
  fx::ClearParticles();
  fx::ClearJoints();
  fx::ClearPoints();
  effects::ClearEffects();
  effects::ClearWeatherParticles();
  ClearBoids();
  ClearCritters();
}

// Loads the world in WorldActive, which must be set before the call; the parameter serves only the
// test for 32. The old world is released before the first new file is opened, so a false return
// leaves no previous world to go back to. FindUnreadableWorldFile can be asked beforehand for that
// reason.
bool CMapManager::LoadTerrainFiles(int world) {
  // Must stay a named object: an unnamed temporary would be destroyed at the end of this line and
  // end the phase before the load began.
  const LoadPhase phase;
  // Has to come before WorldActive is read below, since the file number, folder, variant and
  // texture choices all follow from it.
  if (world == 32 && WorldActive == 32) WorldActive = 9;
  IWorldChangeServices& services = WorldChangeServices();

  ClearWorldResources();
  ReleaseWorldAssetsA();
  ReleaseWorldAssetsB();
  services.ClearHealthBars();
  if (client::CurrentSceneId != client::kSceneCharacterSelect) {
    ClearDroppedItems();
    // Hero may be null here; -1 then stands in for the key.
    ClearCharacters(Hero != nullptr ? Hero->Key : -1);
  }
  services.RemoveShopTitlesButHero();
  services.ResetDirection();
  services.ResetReravorState();

  LoadMapAssets();

  const int number = GetWorldFileNumber(WorldActive);
  services.SetupSiegeWorldObjects();
  const std::string folder = FindWorldFolderName(number);

  std::string mapping;
  // A path that can't be formed counts as a failed load, so both cases end in the same report.
  const int mappedWorld = FormatMapPath(mapping, "Data\\%s\\EncTerrain%d.map", folder, number) ? LoadTerrainMapping(mapping) : -1;
  if (mappedWorld == -1) {
    ReportDamagedFile(mapping, false);
    return false;
  }
  // The mapping names its world; another number tells a damaged (or misplaced) file.
  if (mappedWorld != WorldActive)
    ClientLogWrite("[TERRAIN] %s names world %d, not %d: the file may be damaged\r\n", mapping.c_str(), mappedWorld,
                   WorldActive);
  // These two worlds load a camera script in place of the folder's camera presets. Neither outcome
  // is looked at here, so the world load goes on either way.
  if (WorldActive == 73 || WorldActive == 77) {
    std::string tour;
    if (FormatMapPath(tour, "Data\\%s\\CWScript%d.cws", folder, number)) GetCameraTour().Load(tour);
  } else {
    CCameraManager::GetInstance().Load(folder);
  }
  std::string attributes;
  // Passed to the attribute reader, which can set it; ReportDamagedFile then writes only the log
  // line and no second box appears.
  bool boxShown = false;
  if (!FormatMapPath(attributes, "Data\\%s\\EncTerrain%d.att", folder, WorldAttributeFileNumber(WorldActive, number)) ||
      LoadTerrainAttribute(attributes, &boxShown) == -1) {
    ReportDamagedFile(attributes, boxShown);
    return false;
  }
  std::string objects;
  if (!FormatMapPath(objects, "Data\\%s\\EncTerrain%d.obj", folder, number) ||
      LoadWorldObjects(objects.c_str()) == -1) {
    ReportDamagedFile(objects, false);
    return false;
  }
  LoadTerrainHeightFile(folder + "\\TerrainHeight.bmp", UsesWideTerrainHeight(WorldActive));
  LoadTerrainLight(folder + "\\" + WorldLightFileName(WorldActive));
  // A true answer means the terrain object was set up, and the ordinary tile and weather textures
  // are skipped.
  if (!services.RuzoruTerrainSetup(WorldActive)) {
    LoadTileTextures(folder);
    LoadWeatherTextures(folder);
  }
  // The mini map gets the file number, which can differ from WorldActive.
  if (client::CurrentSceneId == client::kSceneMainGame) services.SetMiniMapWorld(std::to_string(number));
  return true;
}

void CMapManager::LoadTileTextures(const std::string& folder) { LoadTerrainTileTextures(folder, WorldActive); }

void CMapManager::LoadWeatherTextures(const std::string& folder) { LoadTerrainWeatherTextures(folder, WorldActive); }

}  // namespace qx::world
