// The map manager's per-world asset load: what a world needs beyond its
// terrain (object models, roaming figures, effect textures, sounds), read
// before its terrain files; worlds without a block of their own ask the map
// registry.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "assets/BMD.h"
#include "assets/BitmapLoading.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "world/ObjectBlocks.h"
#include "world/WorldFolders.h"
#include "world/WorldObjectModels.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/object/WorldAssetRelease.h"

namespace qx::world {

namespace {

// GL enumerants of the loads (the world floor does not include GL).
constexpr int L = 0x2601;  // linear
constexpr int N = 0x2600;  // nearest
constexpr int R = 0x2901;  // repeat
constexpr int C = 0x812F;  // clamp to edge

bool In(int world, int first, int last) { return world >= first && world <= last; }

assets::CGMModelManager& Models() { return assets::CGMModelManager::GetInstance(); }

// A model of an object folder through the map-folder rule, its textures from
// the same folder with the mode in the loader's wrap position.
void LoadWorldModel(int model, const std::string& folder, const std::string& base, int number) {
  OpenMapModel(model, folder, base, number);
}

void LoadWorldModelTextures(int model, const std::string& folder, int mode) {
  const assets::BMD* record = Models().TableRecord(model);
  if (record == nullptr || !record->Loaded) return;
  char dataFolder[128] = {};
  char textureFolder[64] = {};
  ResolveMapFolder(folder, dataFolder, sizeof(dataFolder), textureFolder, sizeof(textureFolder));
  Models().LoadModelTextures(model, textureFolder, mode, N, true);
}

void ObjectModel(int model, const std::string& folder, const std::string& base, int number, int mode = L) {
  LoadWorldModel(model, folder, base, number);
  LoadWorldModelTextures(model, folder, mode);
}

// A model of a fixed folder ("Data\Npc\") with its textures from the same
// folder without "Data\" ("Npc\" for "Data\Player\").
void FixedModel(int model, const std::string& directory, const std::string& base) {
  Models().OpenModel(model, directory, base, -1);
  std::string textures = directory.substr(5);
  if (directory == "Data\\Player\\") textures = "Npc\\";
  Models().LoadModelTextures(model, textures, R, N, true);
}

void Texture(const std::string& file, int slot, int filter, int wrap, bool report = true) {
  assets::LoadBitmap(file, slot, filter, wrap, report, false);
}

void MapTexture(const std::string& file, int slot, int filter, int wrap, bool report = true) {
  LoadMapBitmap(file, slot, filter, wrap, report, false);
}

void Sound(int id, const std::string& file, int pool = 1, int flag = 0) {
  audio::LoadSoundEffect(id, file, pool, flag);
}

void Place(int model, float x, float y, float z, float angleZ) {
  const float position[3] = {x, y, z};
  const float angle[3] = {0.0f, 0.0f, angleZ};
  CreateObject(model, position, angle, 1.0f);
}

// Writes the play speed only into an action the loaded model has.
void SetPlaySpeed(int model, int action, float speed) {
  assets::BMD* record = Models().TableRecord(model);
  if (record == nullptr || !record->Loaded || action < 0 || action >= record->NumActions ||
      static_cast<size_t>(action) >= record->Actions.size())
    return;
  record->Actions[static_cast<size_t>(action)].PlaySpeed = speed;
}

void SetStreamMesh(int model, uint8_t mesh) {
  assets::BMD* record = Models().TableRecord(model);
  if (record != nullptr && record->Loaded) record->StreamMesh = mesh;
}

void WarpSet(float x, float y) {
  FixedModel(491, "Data\\Npc\\", "warp01");
  FixedModel(492, "Data\\Npc\\", "warp02");
  FixedModel(493, "Data\\Npc\\", "warp03");
  Place(491, x, y, 0.0f, 10.0f);
}

void WaterTextures() {
  char name[32];
  for (int i = 0; i < 32; ++i) {
    std::snprintf(name, sizeof(name), i < 10 ? "Object8\\wt0%d.jpg" : "Object8\\wt%d.jpg", i);
    MapTexture(name, 30338 + i, L, R, false);
  }
}

// The classic object set of world 0: base name, first and last file
// number, first model.
struct ClassicObjects {
  const char* base;
  int first;
  int last;
  int model;
};

constexpr ClassicObjects kWorld0Objects[] = {
    {"Tree", 1, 13, 0},         {"Grass", 1, 8, 20},         {"Stone", 1, 5, 30},     {"StoneStatue", 1, 3, 40},
    {"SteelStatue", 1, 1, 43},  {"Tomb", 1, 3, 44},          {"FireLight", 1, 2, 50}, {"Bonfire", 1, 1, 52},
    {"DoungeonGate", 1, 1, 55}, {"TreasureDrum", 1, 1, 58},  {"TreasureChest", 1, 1, 59}, {"Ship", 1, 1, 60},
    {"StoneWall", 1, 6, 69},    {"StoneQxWall", 1, 4, 75},   {"SteelWall", 1, 3, 65}, {"SteelDoor", 1, 1, 68},
    {"Cannon", 1, 3, 91},       {"Light", 1, 3, 130},        {"Furniture", 1, 7, 140}, {"Beer", 1, 3, 151},
    {"Bridge", 1, 1, 80},       {"Fence", 1, 4, 81},         {"BridgeStone", 1, 1, 85}, {"StreetLight", 1, 1, 90},
    {"Curtain", 1, 1, 95},      {"Carriage", 1, 4, 98},      {"Straw", 1, 2, 102},    {"Sign", 1, 2, 96},
    {"MerchantAnimal", 1, 2, 56}, {"Waterspout", 1, 1, 105}, {"Well", 1, 4, 106},     {"Hanging", 1, 1, 110},
    {"House", 1, 5, 115},       {"Tent", 1, 1, 120},         {"Stair", 1, 1, 111},    {"HouseWall", 1, 6, 121},
    {"HouseEtc", 1, 3, 127},    {"PoseBox", 1, 1, 133},      {"Candle", 1, 1, 150},
};

// The worlds whose block is the registry's.
bool HasNoBlock(int world) {
  if (world == 9 || In(world, 18, 29) || world == 32 || world == 35 || world == 36 || world == 40) return true;
  if (world == 43 || world == 44 || world == 53 || world == 54 || In(world, 59, 62) || world == 64) return true;
  if (world == 75 || world == 76 || world == 79 || In(world, 82, 131)) return true;
  return world > 132 && world != 190;
}

// The world's own block.
void LoadWorldBlock(int world) {
  switch (world) {
    case 0:
      ObjectModel(293, "Object1\\", "Bird", 1);
      ObjectModel(298, "Object1\\", "Fish", 1);
      return;
    case 1:
    case 4:
      ObjectModel(383, "Object2\\", "DungeonStone", 1);
      ObjectModel(295, "Object2\\", "Bat", 1);
      ObjectModel(296, "Object2\\", "Rat", 1);
      return;
    case 2:
      FixedModel(1236, "Data\\Npc\\", "obj_donkey");
      FixedModel(1237, "Data\\Npc\\", "obj_flag");
      Place(1236, 19100.0f, 1600.0f, 270.0f, 0.0f);
      Place(1237, 19100.0f, 1700.0f, 270.0f, 0.0f);
      WarpSet(5350.0f, 9220.0f);
      return;
    case 3:
      ObjectModel(294, "Object1\\", "Butterfly", 1);
      WarpSet(22300.0f, 3000.0f);
      return;
    case 5:
      for (int i = 1; i <= 5; ++i) LoadWorldModel(395 + i, "Object6\\", "Meteo", i);
      LoadWorldModel(404, "Object6\\", "BossHead", 1);
      LoadWorldModel(405, "Object6\\", "Princess", 1);
      for (int model = 396; model <= 405; ++model) LoadWorldModelTextures(model, "Object6\\", N);
      return;
    case 6:
      ObjectModel(297, "Object7\\", "Bug", 1);
      return;
    case 7:
    case 67:
      for (int i = 2; i <= 9; ++i) ObjectModel(297 + i, "Object8\\", "Fish", i);
      WaterTextures();
      return;
    case 8:
      MapTexture("Object9\\sand01.jpg", 32044, L, R);
      MapTexture("Object9\\sand02.jpg", 32045, L, R);
      MapTexture("Object9\\Impack03.jpg", 32292, L, C);
      ObjectModel(298, "Object9\\", "Bug", 2);
      return;
    case 10:
      Texture("Effect\\clouds.jpg", 32146, L, C);
      Texture("Effect\\cloudLight.jpg", 32147, L, C);
      ObjectModel(307, "Object11\\", "cloud", -1);
      return;
    default:
      break;
  }
  if (In(world, 11, 17) || world == 52) {
    ObjectModel(308, "Object12\\", "Crow", 1);
    Models().LoadModelTextures(437, "Monster\\", R, N, true);
    Models().LoadModelTextures(438, "Monster\\", R, N, true);
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Sound(139, "Data\\Sound\\iBloodCastle.wav");
  }
}

void AdjustModels(int world) {
  if (world == 1) SetPlaySpeed(40, 1, 0.4f);
  if (world == 8) {
    for (int model : {11, 12, 13, 73, 75, 79}) SetStreamMesh(model, 0);
  }
  if (world == 51 || world == 77 || world == 78) {
    SetPlaySpeed(310, 0, 0.5f);
    if (world == 51) SetPlaySpeed(311, 0, 0.1f);
    return;
  }
  if (world == 57) {
    SetPlaySpeed(16, 0, 0.8f);
    SetPlaySpeed(16, 1, 0.8f);
    SetPlaySpeed(17, 0, 0.8f);
    SetPlaySpeed(17, 1, 0.8f);
    SetPlaySpeed(17, 2, 1.0f);
    SetPlaySpeed(17, 3, 1.0f);
    SetPlaySpeed(68, 0, 0.05f);
    return;
  }
  if (world == 80 || world == 81) {
    SetPlaySpeed(66, 0, 0.15f);
    SetPlaySpeed(66, 1, 0.15f);
    SetPlaySpeed(107, 0, 5.0f);
  }
}

}  // namespace

void CMapManager::LoadMapAssets() {
  const int world = WorldActive;
  if (world == 190) {
    FixedModel(1222, "Data\\Player\\", "Angel");
    Texture("Effect\\clouds.jpg", 32146, L, C);
    return;
  }
  MapTexture("Object8\\drop01.jpg", 32214, N, C);
  if (HasNoBlock(world)) {
    if (MapProcess* maps = GetMapProcess()) maps->LoadMapAssets();
  } else {
    LoadWorldBlock(world);
  }
  if (In(world, 18, 23) || world == 53) {
    FixedModel(1222, "Data\\Player\\", "Angel");
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Sound(153, "Data\\Sound\\iChaosCastle.wav");
  }
  if (world != 7) WaterTextures();
  MapTexture("Object8\\light01.jpg", 30376, L, R);
  if (world == 0) {
    for (const ClassicObjects& set : kWorld0Objects) {
      for (int n = set.first; n <= set.last; ++n) LoadWorldModel(set.model + n - set.first, "Object1\\", set.base, n);
    }
    for (int model = 0; model < kWorldObjectModelCount; ++model) LoadWorldModelTextures(model, "Object1\\", L);
    return;
  }
  LoadWorldObjectModels(world);
  AdjustModels(world);
}

}  // namespace qx::world
