#include "tools/sample/SamplePlaceWorlds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/writers/SiegeHudPictureWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/sample/SampleEarring.h"
#include "tools/sample/SampleModelEffects.h"
#include "tools/sample/SampleWingEffects.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MapNameImageWriter.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tools/sample/SampleFigures.h"
#include "tools/sample/SampleWorldContent.h"
#include "world/MonsterModelTables.h"
#include "world/NpcModelTables.h"
#include "world/maps/WorldSoundLists.h"

namespace qx::sample {

namespace {

constexpr int kCreatureActionCount = 8;
constexpr const char* kFortGateTexture = "SampleFortGate.jpg";
constexpr const char* kPlaceMonsterTexture = "SamplePlaceBeast.jpg";
constexpr const char* kPlaceNpcTexture = "SamplePlaceNpc.jpg";
// The lake map's own banner image, named by its custom map record.
constexpr const char* kSampleLakeTitleImage = "lake_title.tga";

bool IsMonsterModel(int model) {
  return model >= world::kMonsterModelBase && model < world::kMonsterModelBase + world::kMonsterTypeCount;
}

// The places' monsters are the valley's beast in their own colours, their
// NPCs the valley's smith in another coat.
test::ModelSpec Recoloured(test::ModelSpec spec, const char* texture) {
  for (test::ModelSpecMesh& mesh : spec.meshes) mesh.textureName = texture;
  return spec;
}

void WritePlaceModels(const std::filesystem::path& root, const test::SamplePlace& place) {
  for (const test::SamplePlaceMonster& monster : place.monsters) {
    // The valley's beast keeps the valley's own figure.
    if (monster.type == test::kSampleMonsterType) continue;
    const std::string file = SamplePlaceModelFile(monster.model);
    if (file.empty()) continue;
    if (monster.type == test::kSampleFortGateType) {
      WriteModel(root, file, SampleFortGateSpec());
    } else if (IsMonsterModel(monster.model)) {
      WriteModel(root, file, Recoloured(SampleMonsterSpec(), kPlaceMonsterTexture));
    } else {
      WriteModel(root, file, Recoloured(SampleNpcSpec(), kPlaceNpcTexture));
    }
  }
}

// The sound lists each place's world registers as it loads: a short tone for
// every file, so the ambience, steps, blows and deaths are heard.
struct PlaceSounds {
  int world;
  std::span<const world::world_sounds::SoundRow> rows;
};
const PlaceSounds kPlaceSounds[] = {
    {test::kSampleFortWorld, world::world_sounds::kFortressSounds},
    {test::kSampleRuzoruWorld, world::world_sounds::kRuzoruSounds},
    {test::kSampleTownWorld, world::world_sounds::kWorld51Sounds},
    {test::kSampleTempleWorld, world::world_sounds::kCursedTempleSounds},
    {test::kSampleReravorWorld, world::world_sounds::kWorld37Sounds},
    {test::kSampleRelicsWorld, world::world_sounds::kWorld38Sounds},
    {test::kSampleWorld31, world::world_sounds::kWorld31Sounds},
    {test::kSampleSiegeWorld, world::world_sounds::kSiegeSounds},
};

void WritePlaceSounds(const std::filesystem::path& root, int world) {
  double frequency = 260.0;
  for (const PlaceSounds& list : kPlaceSounds) {
    if (list.world != world) continue;
    for (const world::world_sounds::SoundRow& row : list.rows) {
      std::string file = row.file;
      std::replace(file.begin(), file.end(), '\\', '/');
      test::WavSpec spec;
      spec.sampleRate = 22050;
      spec.samples = test::SineSamples(2600, 1, frequency, 22050, 4000);
      test::WriteFileUnder(root, file, test::WriteWav(spec));
      frequency += 15.0;
    }
  }
}

}  // namespace

test::ModelSpec SampleFortGateSpec() {
  const Skeleton skeleton = {{"Root", -1, {0.0f, 0.0f, 0.0f}}};
  // The towers either side, their tops, the wall over the doorway and its
  // lintel, and the closed doors (the fort shows it at 1.25 times this).
  const std::vector<FigureBox> boxes = {
      {0, {-160.0f, -40.0f, 0.0f}, {-95.0f, 40.0f, 260.0f}, 0},
      {0, {95.0f, -40.0f, 0.0f}, {160.0f, 40.0f, 260.0f}, 0},
      {0, {-170.0f, -50.0f, 260.0f}, {-85.0f, 50.0f, 280.0f}, 2},
      {0, {85.0f, -50.0f, 260.0f}, {170.0f, 50.0f, 280.0f}, 2},
      {0, {-95.0f, -25.0f, 160.0f}, {95.0f, 25.0f, 235.0f}, 1},
      {0, {-95.0f, -30.0f, 145.0f}, {95.0f, 30.0f, 160.0f}, 3},
      {0, {-90.0f, -12.0f, 0.0f}, {-2.0f, 12.0f, 145.0f}, 3},
      {0, {2.0f, -12.0f, 0.0f}, {90.0f, 12.0f, 145.0f}, 3},
  };
  return FigureModel("FortGate", skeleton, {BoxMesh(boxes, kFortGateTexture, 0)},
                     std::vector<FigureAction>(kCreatureActionCount, FigureAction{{RestPose(skeleton)}}));
}

std::string SamplePlaceModelFile(int model) {
  if (IsMonsterModel(model)) return test::MonsterModelPath(model - world::kMonsterModelBase);
  const world::NpcModelRow* row = world::FindNpcModelRow(model);
  if (row == nullptr || row->step != world::NpcStep::kOpen) return {};
  std::string folder = row->dataFolder != nullptr ? row->dataFolder : "";
  std::replace(folder.begin(), folder.end(), '\\', '/');
  char name[64];
  if (row->number < 0) std::snprintf(name, sizeof(name), "%s.bmd", row->baseName);
  else std::snprintf(name, sizeof(name), "%s%02d.bmd", row->baseName, row->number);
  return folder + name;
}

namespace {

// The title images of the map-name banner ([HUD] MapTitle 0): the valley's
// in both its seasons (world 1 and world 0, where Sigrun enters) and each
// place's built-in file, and the lake map's own from its record.
void WriteSampleMapNameImages(const std::filesystem::path& root) {
  struct TitleImage {
    const char* file;
    std::array<uint8_t, 3> colour;
  };
  constexpr TitleImage kTitleImages[] = {
      {"lorencia.tga", {170, 110, 50}},       {"dungeun.tga", {90, 110, 170}},
      {"EmpireGuardian.tga", {170, 60, 50}},
      {"Ruzoru.tga", {40, 120, 170}},         {"Greenhollow.tga", {70, 150, 70}},
      {"IllusionTemple.tga", {130, 80, 160}}, {"didize.tga", {150, 120, 70}},
      {"ordeal.tga", {110, 90, 130}},         {"SwampOfCalmness.tga", {60, 110, 90}},
      {"loren.tga", {160, 140, 90}},          {kSampleLakeTitleImage, {60, 150, 180}},
      {"bloodcastle.tga", {170, 40, 40}},
  };
  for (const TitleImage& image : kTitleImages) test::WriteMapNameImage(root, "Por", image.file, image.colour);
}

// Another monster of the places has the type with another name.
bool SharesTypeUnderAnotherName(const test::SamplePlaceMonster& monster) {
  for (const test::SamplePlace& place : test::SamplePlaces())
    for (const test::SamplePlaceMonster& other : place.monsters)
      if (other.type == monster.type && other.name != nullptr && std::string_view(other.name) != monster.name)
        return true;
  return false;
}

}  // namespace

test::CustomDataPackWriter SamplePlacesCustomDataPack() {
  // The custom maps' records, in the pack beside the minimal folder's own.
  test::CustomDataPackWriter pack = test::SampleCustomDataPack();
  for (const test::SamplePlace& place : test::SamplePlaces())
    if (place.baseWorld != -1) pack.CustomMap(place.world, place.baseWorld, place.nameText, 0, kSampleLakeTitleImage);
  // NPCs of one figure and type with names of their own (the castle's gate
  // keeper and its siege guard) are named by their cell: the type's row of
  // the names table holds the first one's name.
  for (const test::SamplePlace& place : test::SamplePlaces())
    for (const test::SamplePlaceMonster& monster : place.monsters)
      if (monster.name != nullptr && SharesTypeUnderAnotherName(monster))
        pack.Name(monster.type, monster.x, monster.y, monster.name);
  // Sparks fly from the smith's hammer; Rival's wing and the hero's earring
  // are custom items.
  AddSampleModelEffects(pack);
  AddSampleSparkWing(pack);
  AddSampleEarring(pack);
  return pack;
}

void WriteSampleModernPlatesPack(const std::filesystem::path& root) {
  test::CustomDataPackWriter pack = SamplePlacesCustomDataPack();
  pack.FeatureByte(39, 1);
  test::WriteFileUnder(root, "Data/av-code45.pak", pack.Bytes());
}

void WriteSamplePlaceWorlds(const std::filesystem::path& root) {
  std::vector<test::MoveCommandRow> rows = test::SampleMoveCommands();
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    test::WriteSampleWorld(root, place.world, place.fileNumber);
    rows.push_back({place.destination, place.name, place.requiredLevel, 0, place.destination, place.secondName});
  }
  test::WriteFileUnder(root, "Data/Local/Por/movereq.bmd", test::WriteMoveCommandFile(rows, test::TestXorMask3()));
  WriteSampleMapNameImages(root);
  test::WriteFileUnder(root, "Data/av-code45.pak", SamplePlacesCustomDataPack().Bytes());
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    WritePlaceModels(root, place);
    WritePlaceSounds(root, place.world);
  }
  // The Ruzoru worlds' water pictures and the sky creature they send over
  // the hero now and then (monster model 33).
  WritePalette(root, "Data/Object25/", "water2.jpg", {{{40, 90, 150}, {30, 70, 130}, {70, 130, 180}, {20, 50, 100}}});
  test::WriteFileUnder(root, test::WrappedTexturePath("Data/Object25/water1.tga"),
                       test::SmallWrappedTexture("water1.tga"));
  WriteModel(root, test::MonsterModelPath(33), Recoloured(SampleMonsterSpec(), kPlaceMonsterTexture));
  // World 31's boss pictures.
  WritePalette(root, "Data/Monster/", "bossmap1_R.jpg", {{{150, 60, 40}, {110, 40, 30}, {190, 90, 60}, {70, 30, 20}}});
  test::WriteFileUnder(root, test::WrappedTexturePath("Data/Monster/bosswing.tga"),
                       test::SmallWrappedTexture("bosswing.tga"));
  // The siege world's two map pictures.
  WritePalette(root, "Data/World31/", "Map1.jpg", {{{120, 110, 90}, {90, 80, 60}, {150, 140, 120}, {60, 50, 40}}});
  WritePalette(root, "Data/World31/", "Map2.jpg", {{{100, 90, 80}, {70, 60, 50}, {130, 120, 100}, {50, 40, 30}}});
  // The siege HUD's frames, icons and buttons around that map.
  test::WriteSiegeHudPictures(root);
  // While the battle runs the siege world reads its battle terrain and light
  // (the demo server's battle runs): the same as its own here.
  const std::filesystem::path siegeFolder = root / "Data" / "World31";
  std::filesystem::copy_file(siegeFolder / "EncTerrain31.att", siegeFolder / "EncTerrain312.att",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(siegeFolder / "TerrainLight.OZJ", siegeFolder / "TerrainLight2.OZJ",
                             std::filesystem::copy_options::overwrite_existing);
  // The marsh's smoke and the shadows' glows.
  test::WriteFileUnder(root, test::WrappedTexturePath("Data/Effect/Map_Smoke2.tga"),
                       test::SmallWrappedTexture("Map_Smoke2.tga"));
  WritePalette(root, "Data/Monster/", "red_shadows.jpg", {{{170, 40, 40}, {120, 30, 30}, {210, 80, 70}, {80, 20, 20}}});
  WritePalette(root, "Data/Monster/", "blue_shadows.jpg", {{{40, 60, 170}, {30, 40, 120}, {80, 110, 210}, {20, 25, 80}}});
  WritePalette(root, "Data/Monster/", "green_shadows.jpg", {{{40, 150, 60}, {30, 110, 40}, {90, 200, 100}, {20, 70, 30}}});
  // The relic world's entry device glows, read as the world loads.
  for (const char* name : {"khs_kan2gate001.jpg", "khs_kan2gate003.jpg", "khs_kan2gate004.jpg"})
    WritePalette(root, "Data/Npc/", name, {{{90, 150, 200}, {60, 110, 160}, {200, 190, 120}, {40, 70, 110}}});
  // The temples' ghost glows and torch fire.
  WritePalette(root, "Data/Effect/", "ghosteffect01.jpg", {{{60, 90, 120}, {40, 70, 100}, {90, 130, 160}, {20, 40, 60}}});
  WritePalette(root, "Data/Effect/", "ghosteffect02.jpg", {{{80, 60, 120}, {60, 40, 100}, {120, 90, 160}, {30, 20, 60}}});
  WritePalette(root, "Data/Effect/", "torchfire.jpg", {{{255, 170, 60}, {230, 110, 30}, {255, 220, 120}, {160, 60, 20}}});
  // The fort's weather overlay and the town's and regions' smoke.
  WritePalette(root, "Data/Effect/", "Map_Smoke1.jpg", {{{90, 90, 100}, {70, 70, 80}, {110, 110, 120}, {60, 60, 70}}});
  WritePalette(root, "Data/Monster/", kFortGateTexture,
               {{{120, 110, 100}, {80, 72, 66}, {160, 150, 135}, {170, 30, 35}}});
  WritePalette(root, "Data/Monster/", kPlaceMonsterTexture,
               {{{60, 70, 140}, {30, 35, 80}, {210, 190, 90}, {230, 230, 240}}});
  WritePalette(root, "Data/Npc/", kPlaceNpcTexture, {{{40, 110, 90}, {25, 70, 60}, {220, 200, 160}, {90, 60, 40}}});
  // The lake map's pictures, under the custom lake world's own folders.
  const std::string lakeObjects = "Data/Object" + std::to_string(test::kSampleLakeWorld + 1) + "/";
  for (const char* name : {"hstreeuniversalD01_R.jpg", "hswindattributeA02_R.jpg", "hswindattributeB02_R.jpg",
                           "hswindattributeC01_R.jpg", "hswindattributeC02_R.jpg", "hsicestatuesA04_R.jpg"})
    WritePalette(root, lakeObjects, name, {{{150, 190, 220}, {110, 150, 190}, {200, 225, 240}, {70, 100, 140}}});
  const std::string lakeWorld = "Data/World" + std::to_string(test::kSampleLakeWorld + 1) + "/";
  WritePalette(root, lakeWorld, "cubemap_up.jpg", {{{170, 200, 230}, {140, 175, 215}, {210, 230, 245}, {110, 140, 180}}});
  WritePalette(root, lakeWorld, "TileBright.jpg", {{{220, 230, 240}, {190, 205, 220}, {240, 245, 250}, {160, 175, 195}}});
  WritePalette(root, "Data/Effect/", "Chrome09.jpg", {{{200, 210, 230}, {150, 160, 190}, {240, 240, 250}, {90, 100, 130}}});
  // The fort's track, when ffmpeg can make it.
  if (!test::FfmpegProgram().empty())
    test::WriteToneMp3((root / "Data" / "Music" / "ImperialGuardianFort.mp3").string(), 3.0, 196.0);
}

}  // namespace qx::sample
