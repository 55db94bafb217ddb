// The map manager's per-world asset load: what a world needs beyond its
// terrain (object models, roaming figures, effect textures, sounds), read
// before its terrain files; worlds without a block of their own ask the map
// registry.
#include <algorithm>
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
#include "world/maps/WorldSoundLists.h"
#include "world/MonsterModels.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLogWrite.h"
#include "world/object/WorldAssetRelease.h"
#include "world/maps/event/Reravor2ndMap.h"

namespace qx::world {

namespace {

// GL enumerants of the loads (the world floor does not include GL).
constexpr int L = 0x2601;  // linear
constexpr int N = 0x2600;  // nearest
constexpr int R = 0x2901;  // repeat
constexpr int C = 0x812F;  // clamp to edge


assets::CGMModelManager& Models() { return assets::CGMModelManager::GetInstance(); }

// A model of an object folder through the map-folder rule, its textures from
// the same folder with the mode in the loader's wrap position.
void LoadWorldModel(int model, const std::string& folder, const std::string& base, int number) {
  // Reads the model only. Keeping the textures apart lets a caller open several models first, or
  // change the texture coordinates in between as world 132 does.
  OpenMapModel(model, folder, base, number);
}

void LoadWorldModelTextures(int model, const std::string& folder, int mode) {
  const assets::BMD* record = Models().TableRecord(model);
  // Unloaded records are passed over quietly, so callers can run this across a whole range of
  // model numbers with gaps in it.
  if (record == nullptr || !record->Loaded) return;
  char dataFolder[128] = {};
  char textureFolder[64] = {};
  ResolveMapFolder(folder, dataFolder, sizeof(dataFolder), textureFolder, sizeof(textureFolder));
  Models().LoadModelTextures(model, textureFolder, mode, N, true);
}

// Most callers rely on the default mode L for the textures; world 5 passes N by loading models and
// textures in separate steps.
void ObjectModel(int model, const std::string& folder, const std::string& base, int number, int mode = L) {
  LoadWorldModel(model, folder, base, number);
  LoadWorldModelTextures(model, folder, mode);
}

// A model of a fixed folder ("Data\Npc\") with its textures from the same
// folder without "Data\" ("Npc\" for "Data\Player\").
void FixedModel(int model, const std::string& directory, const std::string& base) {
  Models().OpenModel(model, directory, base, -1);
  // Cuts the five characters of "Data\", so "Data\Npc\" becomes "Npc\". The directory must begin
  // with that prefix; a string shorter than five characters would make substr throw.
  std::string textures = directory.substr(5);
  if (directory == "Data\\Player\\") textures = "Npc\\";
  Models().LoadModelTextures(model, textures, R, N, true);
}

void Texture(const std::string& file, int slot, int filter, int wrap, bool report = true) {
  assets::LoadBitmap(file, slot, filter, wrap, report, false);
}

// Differs from Texture in going through LoadMapBitmap. The block code uses it for files of the
// object folders, and Texture for shared folders and for paths already resolved.
void MapTexture(const std::string& file, int slot, int filter, int wrap, bool report = true) {
  LoadMapBitmap(file, slot, filter, wrap, report, false);
}

void Sound(int id, const std::string& file, int pool = 1, int flag = 0) {
  audio::LoadSoundEffect(id, file, pool, flag);
}

// Here N is the number of rows, deduced from the array, and hides the filter constant N declared
// above. Passing a pointer instead of an array will not compile.
template <size_t N>
void Sounds(const world_sounds::SoundRow (&rows)[N]) {
  for (const world_sounds::SoundRow& row : rows) Sound(row.id, row.file, row.pool, row.flag);
}

// Models first..first+count-1 from a fixed folder, one base name each.
void FixedModels(int first, const std::string& directory, std::initializer_list<const char*> bases) {
  // The position in the list decides the model number, so inserting a name shifts every model
  // after it. Starting at 544, the third name becomes model 546.
  int model = first;
  for (const char* base : bases) FixedModel(model++, directory, base);
}

// The texture folder a map folder name resolves to ("Maps\World31\").
std::string TextureFolderOf(const std::string& name) {
  char dataFolder[128] = {};
  char textureFolder[64] = {};
  // Both buffers are filled, but only the texture folder is returned. Callers join a file name to
  // it and pass the result to Texture, since the folder is already resolved.
  ResolveMapFolder(name, dataFolder, sizeof(dataFolder), textureFolder, sizeof(textureFolder));
  return textureFolder;
}

void Place(int model, float x, float y, float z, float angleZ) {
  const float position[3] = {x, y, z};
  const float angle[3] = {0.0f, 0.0f, angleZ};
  // The object turns about the z axis only and has scale 1. Callers open the model before placing
  // it.
  CreateObject(model, position, angle, 1.0f);
}

// Writes the play speed only into an action the loaded model has.
void SetPlaySpeed(int model, int action, float speed) {
  assets::BMD* record = Models().TableRecord(model);
  // The index is tested against both NumActions and the size of the vector, because the two counts
  // are stored apart and the vector is what gets indexed. A model that is not loaded or an action
  // it lacks leaves everything unchanged, so speeds must be set after loading.
  if (record == nullptr || !record->Loaded || action < 0 || action >= record->NumActions ||
      static_cast<size_t>(action) >= record->Actions.size())
    return;
  record->Actions[static_cast<size_t>(action)].PlaySpeed = speed;
}

// Works on whichever action is passed, under the same guards as SetPlaySpeed; the calls in
// LoadRuzoruAssets all pass action 0.
void SetFirstActionFlag(int model, int action, uint8_t flag) {
  assets::BMD* record = Models().TableRecord(model);
  if (record == nullptr || !record->Loaded || action < 0 || action >= record->NumActions ||
      static_cast<size_t>(action) >= record->Actions.size())
    return;
  record->Actions[static_cast<size_t>(action)].HoldLastKey = flag;
}

void SetStreamMesh(int model, uint8_t mesh) {
  assets::BMD* record = Models().TableRecord(model);
  // The value is written to the model record, so it holds for all objects that use the model, not
  // for a single one.
  if (record != nullptr && record->Loaded) record->StreamMesh = mesh;
}

void WarpSet(float x, float y) {
  FixedModel(491, "Data\\Npc\\", "warp01");
  FixedModel(492, "Data\\Npc\\", "warp02");
  FixedModel(493, "Data\\Npc\\", "warp03");
  // Three models are opened but only 491 is placed in the world.
  Place(491, x, y, 0.0f, 10.0f);
}

void WaterTextures() {
  char name[32];
  // Fills slots 30338 to 30369 in file order. Numbers below ten need the leading zero: 9 gives
  // wt09.jpg and 10 gives wt10.jpg. Missing files are not reported.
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

// Each row covers a run of numbered files and an equal run of models: Grass 1 to 8 fill models 20
// to 27. Rows need not be in model order, but their runs must not overlap, or the later row would
// load over the earlier one. When extending a row, check the first model of its neighbour:
// StoneWall ends at 74 and StoneQxWall starts at 75.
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
  // A world accepted by this function goes to the map registry and never reaches LoadWorldBlock,
  // so a case added there for such a world would not run until the world is taken out of these
  // tests.
  if (world == 9 || WorldIn(world, 18, 29) || world == 32 || world == 35 || world == 36 || world == 40) return true;
  if (world == 43 || world == 44 || world == 53 || world == 54 || WorldIn(world, 59, 62) || world == 64) return true;
  if (world == 75 || world == 76 || world == 79 || WorldIn(world, 82, 131)) return true;
  // Worlds above 132 go to the registry by default. World 132 keeps its own block, and 190 is
  // finished in LoadMapAssets before this test is asked.
  return world > 132 && world != 190;
}

void LoadWorldBlockOfEvents(int world);

// The world's own block.
void LoadWorldBlock(int world) {
  // Each case returns, so only worlds without a case go on to the range test below the switch and
  // then to LoadWorldBlockOfEvents.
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
      // The five Meteo files become models 396 to 400.
      for (int i = 1; i <= 5; ++i) LoadWorldModel(395 + i, "Object6\\", "Meteo", i);
      LoadWorldModel(404, "Object6\\", "BossHead", 1);
      LoadWorldModel(405, "Object6\\", "Princess", 1);
      // Textures are read in one pass after all the models, with mode N instead of the usual L.
      // This case does not open 401 to 403; records that are not loaded are skipped.
      for (int model = 396; model <= 405; ++model) LoadWorldModelTextures(model, "Object6\\", N);
      return;
    case 6:
      ObjectModel(297, "Object7\\", "Bug", 1);
      return;
    case 7:
    case 67:
      // Files 2 to 9 become models 299 to 306.
      for (int i = 2; i <= 9; ++i) ObjectModel(297 + i, "Object8\\", "Fish", i);
      // World 7 gets its water pictures here, which is why LoadMapAssets leaves that world out of
      // its own water load.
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
  if (WorldIn(world, 11, 17) || world == 52) {
    ObjectModel(308, "Object12\\", "Crow", 1);
    Models().LoadModelTextures(437, "Monster\\", R, N, true);
    Models().LoadModelTextures(438, "Monster\\", R, N, true);
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Sound(139, "Data\\Sound\\iBloodCastle.wav");
    return;
  }
  LoadWorldBlockOfEvents(world);
}

// Shared by world 37 and world 68, which adds two textures of its own first.
void LoadWorld37Block() {
  ObjectModel(294, "Object1\\", "Butterfly", 1);
  Sounds(world_sounds::kWorld37Sounds);
}

// Model 307's texture coordinates stretched over the whole picture.
void RescaleCloudCoordinates(int model) {
  assets::BMD* record = Models().TableRecord(model);
  if (record == nullptr || !record->Loaded) return;
  // Each mesh is stretched by its own smallest and largest coordinates. With U running from 0.25
  // to 0.75, a U of 0.375 becomes (0.375 − 0.25) / 0.5 = 0.25, and the ends become 0 and 1.
  for (assets::ModelMesh& mesh : record->Meshs) {
    // The first coordinate seeds the minimum and maximum below, so an empty mesh has to be left
    // out before it is read.
    if (mesh.TexCoords.empty()) continue;
    float umin = mesh.TexCoords[0].U, umax = umin, vmin = mesh.TexCoords[0].V, vmax = vmin;
    for (const assets::ModelTexCoord& t : mesh.TexCoords) {
      umin = std::min(umin, t.U);
      umax = std::max(umax, t.U);
      vmin = std::min(vmin, t.V);
      vmax = std::max(vmax, t.V);
    }
    // A mesh with no extent along U or V would be divided by zero, so it keeps both coordinates as
    // they were. Written as a negated comparison, the test also skips a range that is not a
    // number.
    if (!(umax > umin) || !(vmax > vmin)) continue;
    for (assets::ModelTexCoord& t : mesh.TexCoords) {
      t.U = (t.U - umin) / (umax - umin);
      t.V = (t.V - vmin) / (vmax - vmin);
    }
  }
  client::graphics::Render3DBackendHolder& backend = client::graphics::GetRender3DBackendHolder();
  // The coordinates changed in memory, so buffers built from the old ones are released before a
  // new upload is queued. With no backend ready there is nothing to refresh.
  if (backend.IsReady()) {
    backend.ReleaseModelBuffers(record);
    backend.QueueModelUpload(model);
  }
}

void LoadShadowSet(int first, const std::string& prefix) {
  // The order of the parts fixes the model numbers: ankle_left is the first model and wrist_right
  // the first plus 8. World 56 loads sets at 570, 579 and 588, packed nine apart, so a tenth part
  // would run into the next set.
  static const char* const kParts[] = {"ankle_left", "ankle_right", "belt",       "chest",      "helmet",
                                       "knee_left",  "knee_right",  "wrist_left", "wrist_right"};
  int model = first;
  for (const char* part : kParts) FixedModel(model++, "Data\\Monster\\", prefix + part);
}

void LoadWorldBlockOfEvents(int world) {
  // At most one branch of this chain runs, and a world that matches none loads nothing here.
  if (world == 30) {
    const std::string folder = TextureFolderOf("World31\\");
    // Slots 32044 and 32045 are reused between worlds: smoke here, sand in worlds 8 and 55. What
    // they show depends on the world loaded, so code that draws from them must know which world it
    // serves.
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    Texture("Effect\\Map_Smoke2.tga", 32045, L, R);
    Texture(folder + "Map1.jpg", 31197, L, C);
    Texture(folder + "Map2.jpg", 31198, L, C);
    Sounds(world_sounds::kSiegeSounds);
  } else if (world == 31) {
    ObjectModel(294, "Object1\\", "Butterfly", 1);
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Monster\\bossmap1_R.jpg", 32244, L, C);
    Texture("Monster\\bosswing.tga", 32245, N, R);
    Sounds(world_sounds::kWorld31Sounds);
  } else if (world == 33) {
    ObjectModel(294, "Object1\\", "Butterfly", 1);
    ObjectModel(490, "Object34\\", "tree_eff", -1);
    ObjectModel(298, "Object9\\", "Bug", 2);
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Sounds(world_sounds::kWorld33Sounds);
  } else if (world == 34) {
    ObjectModel(500, "Object35\\", "scorpion", -1);
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    Texture("Effect\\Map_Smoke2.tga", 32045, L, R);
    Texture("Effect\\mhoujin_R.jpg", 32259, L, C);
    Texture("Effect\\Impack03.jpg", 31108, N, C);
    Texture("Logo\\chasellight.jpg", 32293, N, C);
    // The same file fills two model numbers, 402 and 403.
    FixedModel(402, "Data\\Monster\\", "arrowstusk");
    FixedModel(403, "Data\\Monster\\", "arrowstusk");
    Sounds(world_sounds::kWorld34Sounds);
  } else if (world == 37) {
    LoadWorld37Block();
  } else if (world == 38) {
    FixedModel(522, "Data\\SKill\\", "boswind");
    FixedModel(524, "Data\\Skill\\", "mayatonedo");
    MapTexture("Object39\\k_effect_01.JPG", 32302, L, C);
    Texture("Npc\\khs_kan2gate001.jpg", 32303, L, C);
    Texture("Npc\\khs_kan2gate003.jpg", 32304, L, C);
    Texture("Npc\\khs_kan2gate004.jpg", 32305, L, C);
    Sounds(world_sounds::kWorld38Sounds);
    // World 38 has its own block and so is not passed to the registry; this map's assets are
    // therefore loaded by a direct call.
    Reravor2ndMap::LoadAssets();
  } else if (world == 39) {
    Texture("Monster\\nightmare_R.jpg", 32247, L, C);
    Texture("Monster\\nightmaresward_R.jpg", 32248, L, C);
    Texture("Monster\\nightmare_cloth.tga", 32249, N, C);
    MapTexture("Object40\\maya01_R.jpg", 32357, L, C);
    MapTexture("Object40\\Mtowereffe.JPG", 32359, L, C);
    Texture("Effect\\bluering0001_R.jpg", 32363, L, C);
    Texture("Effect\\bluewave0001_R.jpg", 32364, L, C);
    FixedModel(522, "Data\\SKill\\", "boswind");
    // Nine names fill models 524 to 532, so mayastone01 is 526 and hendlight02 is 532.
    FixedModels(524, "Data\\Skill\\", {"mayatonedo", "arrowsre05", "mayastone01", "mayastone02", "mayastone03",
                                       "mayastone04", "mayastone05", "mayastonebluefire", "hendlight02"});
    Sounds(world_sounds::kWorld39Sounds);
  } else if (world == 41 || world == 42) {
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Effect\\firered.jpg", 32370, L, C);
    Texture("Effect\\FireSnuff.jpg", 32239, L, C);
    Sounds(world_sounds::kWorld42Sounds);
    // World 41 gets its own sounds on top of the list it shares with world 42.
    if (world == 41) Sounds(world_sounds::kWorld41Sounds);
  } else if (WorldIn(world, 45, 50)) {
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Effect\\clud64.jpg", 32260, L, C);
    Texture("Effect\\ghosteffect01.jpg", 31763, L, C);
    Texture("Effect\\ghosteffect02.jpg", 31764, L, C);
    Texture("Effect\\torchfire.jpg", 31765, L, C);
    Texture("Effect\\clouds2.jpg", 31766, L, C);
    ObjectModel(538, "Object47\\", "Stoneeffec", -1);
    Sounds(world_sounds::kCursedTempleSounds);
  } else if (world == 51 || world == 77 || world == 78) {
    // The pictures that differ between the three worlds come first; the clouds, the smoke and
    // model 310 below are common to all of them.
    if (world == 77) {
      const std::string folder = TextureFolderOf("World78\\");
      Texture("Logo\\New_Login_Back01.jpg", 31011, N, C);
      Texture("Logo\\New_Login_Back02.jpg", 31012, N, C);
      Texture(folder + "bg_b_05.jpg", 32045, L, R);
      Texture(folder + "bg_b_08.jpg", 32046, L, R);
      Texture("Logo\\QX-logo.tga", 31018, L, C);
      Texture("Logo\\QX-logo_g.jpg", 31019, L, C);
      for (int type : {129, 130, 131, 133, 135}) OpenMonsterModel(type);
    } else if (world == 78) {
      Texture("Logo\\sos3sky01.jpg", 31011, N, C);
      Texture("Logo\\sos3sky02.jpg", 31012, N, C);
    }
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    ObjectModel(310, "Object52\\", "sos3bi01", -1);
    // Model 311 exists only for world 51, and AdjustModels sets its play speed under the same
    // condition.
    if (world == 51) {
      ObjectModel(311, "Object52\\", "typhoonall", -1);
      FixedModels(544, "Data\\Monster\\", {"totemhead", "totembody", "totemleft", "totemright", "totemleg", "totemleg2"});
      Sounds(world_sounds::kWorld51Sounds);
    }
  } else if (world == 55) {
    MapTexture("Object9\\sand01.jpg", 32044, L, R);
    MapTexture("Object9\\sand02.jpg", 32045, L, R);
    Texture("Effect\\FireSnuff.jpg", 32239, L, C);
    ObjectModel(300, "Object56\\", "Dragon", -1);
    Place(300, 5600.0f, 23000.0f, 0.0f, 0.0f);
  } else if (world == 56) {
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    Texture("Effect\\Map_Smoke2.tga", 32045, L, R);
    Texture("Monster\\red_shadows.jpg", 32383, L, R);
    Texture("Monster\\blue_shadows.jpg", 32384, L, R);
    Texture("Monster\\green_shadows.jpg", 32385, L, R);
    LoadShadowSet(570, "shadow_pawn_7_");
    LoadShadowSet(579, "shadow_knight_7_");
    LoadShadowSet(588, "shadow_rock_7_");
    LoadShadowSet(683, "ex01shadow_rock_7_");
  } else if (world == 57 || world == 58) {
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    MapTexture("Object9\\sand02.jpg", 32045, L, R);
    Texture("Effect\\Chrome08.jpg", 32273, L, C);
    ObjectModel(538, "Object47\\", "Stoneeffec", -1);
    // Three files are opened twice to fill 491 to 496, so 494 is a second copy of warp01 with a
    // number of its own. World 57 places both 491 and 494.
    FixedModels(491, "Data\\Npc\\", {"warp01", "warp02", "warp03", "warp01", "warp02", "warp03"});
    FixedModel(523, "Data\\SKill\\", "nightmaresum");
    FixedModel(522, "Data\\SKill\\", "boswind");
    Sound(706, "Data\\Sound\\w39\\maya_hand_attack-02.wav");
    if (world == 57) {
      Place(491, 16200.0f, 8300.0f, 0.0f, 35.0f);
      Place(494, 17100.0f, 2400.0f, 0.0f, 80.0f);
    } else {
      Place(494, 16900.0f, 2400.0f, 0.0f, 85.0f);
      Place(494, 17000.0f, 2400.0f, 0.0f, 85.0f);
    }
  } else if (world == 63) {
    FixedModels(628, "Data\\Monster\\", {"pk_manhead_green", "pk_manhead_red", "assassin_dieg", "assassin_dier"});
  } else if (world == 65) {
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    MapTexture("Object9\\sand02.jpg", 32045, L, R);
    Texture("Effect\\Chrome08.jpg", 32273, L, C);
  } else if (world == 66) {
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Effect\\FireSnuff.jpg", 32239, L, C);
    Texture("Effect\\WATERFALL2.jpg", 32267, L, C);
    Texture("Effect\\clud64.jpg", 32260, L, C);
  } else if (world == 68) {
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("effect\\water.jpg", 32301, L, C);
    LoadWorld37Block();
  } else if (WorldIn(world, 69, 72)) {
    FixedModel(635, "Data\\Effect\\", "choarms_06");
    // Nine names fill 637 to 645, directly below the group that starts at 646, so this list cannot
    // grow without overwriting that group.
    FixedModels(637, "Data\\Effect\\", {"piece01_01", "piece01_02", "piece01_03", "piece01_04", "piece01_05",
                                        "piece01_06", "piece01_07", "piece01_08", "newdoor_break_01"});
    FixedModels(651, "Data\\Effect\\", {"NpcGagoil_Crack01", "NpcGagoil_Crack02", "NpcGagoil_Crack03", "NpcGagoil_Ruin"});
    FixedModels(646, "Data\\Effect\\", {"sojghmoon02", "sojghmj01", "sojghmj02", "sojghmj03"});
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Texture("Effect\\flare.jpg", 32131, L, C);
    Texture("Effect\\Map_Smoke1.jpg", 32044, L, R);
    Sounds(world_sounds::kFortressSounds);
  } else if (world == 73 || world == 74) {
    Texture("Logo\\QX-logo.tga", 31018, L, C);
    Texture("Logo\\QX-logo_g.jpg", 31019, L, C);
  } else if (world == 80 || world == 81) {
    MapTexture("Object9\\sand02.jpg", 32045, L, R);
    Texture("Effect\\clouds.jpg", 32146, L, C);
    // Ten names fill 692 to 701, right after world 56's last shadow set, which ends at 691.
    FixedModels(692, "Data\\Monster\\",
                {"condra_7_arm_left", "condra_7_arm_left_2", "condra_7_shoulder_right", "condra_7_arm_right",
                 "condra_7_arm_right_2", "condra_7_cone_left", "condra_7_cone_right", "condra_7_pelvis",
                 "condra_7_stomach", "condra_7_neck"});
    // Sixteen names fill 708 to 723.
    FixedModels(708, "Data\\Monster\\",
                {"nar_condra_7_arm_left", "nar_condra_7_arm_left_2", "nar_condra_7_shoulder_left",
                 "nar_condra_7_shoulder_right", "nar_condra_7_arm_right", "nar_condra_7_arm_right_2",
                 "nar_condra_7_arm_right_3", "nar_condra_7_cone_1", "nar_condra_7_cone_2", "nar_condra_7_cone_3",
                 "nar_condra_7_cone_4", "nar_condra_7_cone_5", "nar_condra_7_cone_6", "nar_condra_7_pelvis",
                 "nar_condra_7_stomach", "nar_condra_7_neck"});
    Sounds(world_sounds::kVashmirSounds);
  } else if (world == 132) {
    Texture("Effect\\clouds.jpg", 32146, L, C);
    // The order matters: the coordinates exist only once the model is read, and they are rescaled
    // before the textures are loaded.
    LoadWorldModel(307, "Object133\\", "cloud", -1);
    RescaleCloudCoordinates(307);
    LoadWorldModelTextures(307, "Object133\\", L);
    Texture("Effect\\cloudLight.jpg", 32147, L, C);
  }
}

// Runs for worlds 24 to 29 and 36 in addition to what the registry loads for them.
void LoadRuzoruAssets() {
  MapTexture("Object25\\water1.tga", 30256, L, R, false);
  MapTexture("Object25\\water2.jpg", 30257, N, C);
  // Eight names fill 454 to 461, so the action settings below for 459 and 460 apply to cd71f and
  // cd71g.
  FixedModels(454, "Data\\Monster\\", {"cd71a", "cd71b", "cd71c", "cd71d", "cd71e", "cd71f", "cd71g", "cd71h"});
  FixedModel(464, "Data\\Monster\\", "cundun_gone");
  FixedModel(462, "Data\\Skill\\", "dragonhead");
  FixedModel(463, "Data\\Skill\\", "phoenix");
  // These settings must follow the loads above, because the setters ignore a model that is not
  // loaded. Of the four models given the flag here, only 463 gets 1.
  SetFirstActionFlag(459, 0, 0);
  SetPlaySpeed(459, 0, 0.13f);
  SetFirstActionFlag(460, 0, 0);
  SetPlaySpeed(460, 0, 0.13f);
  SetFirstActionFlag(463, 0, 1);
  SetFirstActionFlag(464, 0, 0);
  Sounds(world_sounds::kRuzoruSounds);
}

// Must run after LoadWorldObjectModels, since the setters do nothing for models that are not
// loaded. Worlds not named here keep the values their files gave them.
void AdjustModels(int world) {
  if (world == 1) SetPlaySpeed(40, 1, 0.4f);
  if (world == 8) {
    // Mesh 0 of each of these six models becomes its stream mesh.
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

namespace {

// The world's load line: the map class that serves it, else its own block of the world code.
void LogWorldLoaded(int world) {
  const MapProcess* maps = GetMapProcess();
  // Without a map process the name stays empty, and the line then reports the world's own block.
  const std::string map = maps != nullptr ? maps->NameServing(world) : std::string();
  // The joined string is a temporary that lives until the whole call ends, so the pointer from
  // c_str stays valid while the line is written.
  ClientLogWrite("[MAPS] world %d loaded: %s\r\n", world,
                 map.empty() ? "its block of the world code" : ("served by " + map).c_str());
}

}  // namespace

// Loads in a fixed order: one shared picture, then the registry or the world's own block, then
// extras for certain ranges, the water and light pictures, and last the object models with their
// adjustments. World 190 leaves at the top and world 0 loads its object models from the table
// here.
void CMapManager::LoadMapAssets() {
  const int world = WorldActive;
  // World 190 needs only this model and one texture; it skips the water pictures, the object
  // models and the log line.
  if (world == 190) {
    FixedModel(1222, "Data\\Player\\", "Angel");
    Texture("Effect\\clouds.jpg", 32146, L, C);
    return;
  }
  MapTexture("Object8\\drop01.jpg", 32214, N, C);
  if (HasNoBlock(world)) {
    // With no map process these worlds load nothing at this step, and the shared loads below still
    // run.
    if (MapProcess* maps = GetMapProcess()) maps->LoadMapAssets();
  } else {
    LoadWorldBlock(world);
  }
  // These worlds all pass HasNoBlock, so the model, texture and sound are added after the registry
  // has done its part.
  if (WorldIn(world, 18, 23) || world == 53) {
    FixedModel(1222, "Data\\Player\\", "Angel");
    Texture("Effect\\clouds.jpg", 32146, L, C);
    Sound(153, "Data\\Sound\\iChaosCastle.wav");
  }
  if (WorldIn(world, 24, 29) || world == 36) LoadRuzoruAssets();
  if (world != 7) WaterTextures();
  MapTexture("Object8\\light01.jpg", 30376, L, R);
  // Logged before the object models are read, and ahead of the world 0 branch so that its early
  // return does not skip the line.
  LogWorldLoaded(world);
  if (world == 0) {
    for (const ClassicObjects& set : kWorld0Objects) {
      // The model number is the row's first model plus the distance from its first file: Well 3 is
      // 106 + 3 − 1 = 108.
      for (int n = set.first; n <= set.last; ++n) LoadWorldModel(set.model + n - set.first, "Object1\\", set.base, n);
    }
    // Covers the whole range of object model numbers instead of the table's rows; the gaps between
    // rows cost nothing when their records are not loaded.
    for (int model = 0; model < kWorldObjectModelCount; ++model) LoadWorldModelTextures(model, "Object1\\", L);
    return;
  }
  // The models come first because AdjustModels changes the records this call loads. World 0 has
  // returned by now and gets neither step.
  LoadWorldObjectModels(world);
  AdjustModels(world);
}

}  // namespace qx::world
