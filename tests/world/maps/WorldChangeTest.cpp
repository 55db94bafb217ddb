// A world change on generated Data trees: what each step reads and in which
// order (every opened data path is recorded), the services it asks, the
// folders per world with and without Data/Maps, the siege and Riruraz file
// choice, the map registry's turn for worlds without a block, and the pools
// left empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/GamePathResolver.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/SingleMapProcess.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/maps/CustomMapFixture.h"
#include "text/GlobalText.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainFiles.h"
#include "world/creatures/BoidPool.h"
#include "world/effects/Weather.h"
#include "world/fx/DamagePoints.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"
#include "world/maps/MapClasses.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/SiegeState.h"
#include "world/maps/WorldChangeServices.h"
#include "world/maps/WorldFileCheck.h"

namespace qx::world {
namespace {

namespace fs = std::filesystem;

// Each service call is stored as text with its argument, so a test can compare the whole sequence
// at once and see both a wrong order and an extra call.
class RecordingWorldChange final : public IWorldChangeServices {
 public:
  void BeginLoadPhase(const char* phase) override { calls.push_back(std::string("Begin ") + phase); }
  void EndLoadPhase() override { calls.push_back("End"); }
  void ClearHealthBars() override { calls.push_back("ClearHealthBars"); }
  void RemoveShopTitlesButHero() override { calls.push_back("RemoveShopTitlesButHero"); }
  void ResetDirection() override { calls.push_back("ResetDirection"); }
  void ResetReravorState() override { calls.push_back("ResetReravorState"); }
  void SetupSiegeWorldObjects() override { calls.push_back("SetupSiegeWorldObjects"); }
  bool RuzoruTerrainSetup(int world) override {
    calls.push_back("RuzoruTerrainSetup " + std::to_string(world));
    return ruzoruTerrain;
  }
  void SetMiniMapWorld(const std::string& number) override { calls.push_back("SetMiniMapWorld " + number); }
  void ReturnFreedHeap() override { calls.push_back("ReturnFreedHeap"); }

  std::vector<std::string> calls;
  // The answer given to RuzoruTerrainSetup. With true, the tile and weather textures of the world
  // must not be loaded.
  bool ruzoruTerrain = false;
};

// Counts how often the registry asks the map for its assets. The count is never reset, so an
// unchanged number after another Enter means that the map was not asked.
class AssetProbeMap final : public BaseMap {
 public:
  bool LoadAssets() override {
    ++loads;
    return true;
  }
  int loads = 0;
};

// Each test runs on a generated folder with the dialogs, services, log and file reporter replaced.
// Enter performs the change, and the tests then read what it did from opened_, services_.calls,
// the boxes and the log.
class WorldChangeTest : public ::testing::Test {
 protected:
  WorldChangeTest() : app_(test::AppSlot::kRegister) {
    testing::ResetTerrainState(5);
    client::platform::SetUserDialogService(&dialogs_);
    // The log goes into the temporary folder, where Log() reads it back.
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    text::SetGlobalText(kBadAttributeFileText, "Arquivo de atributos danificado.");
    SetWorldChangeServices(&services_);
    // The reporter captures this and appends to opened_. It must be removed before the fixture
    // goes away, which the destructor does.
    client::data::SetLoadingFileReporter([this](const std::string& path) { opened_.push_back(path); });
    // The mini map is told of a new world only in the main scene, so the other scene has to be
    // chosen by the test that needs it.
    client::CurrentSceneId = client::kSceneMainGame;
  }
  ~WorldChangeTest() override {
    // An entered world keeps its object models; the tests after this one start without them.
    GetMapManager().ClearWorldResources();
    ResetSiegeState();
    ResetRirUrazState();
    client::CurrentSceneId = client::kSceneNone;
    client::data::SetLoadingFileReporter(nullptr);
    SetWorldChangeServices(nullptr);
    g_MapProcess.reset();
    testing::LoadCustomMapRows({});
    GetMapManager().WorldActive = -1;
    // The log file lies inside the temporary folder. Closing it here, before the members are
    // destroyed, means that the folder is not removed around an open file.
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    text::ClearGlobalTexts();
    testing::ResetTerrainState(0);
  }

  // Returns the result of the load. The recorded paths and calls are cleared first, so what a test
  // reads afterwards belongs to this entry alone, even when it enters several worlds in turn.
  bool Enter(int world) {
    opened_.clear();
    services_.calls.clear();
    // Tests write, rename and remove files between entries. Without this, paths resolved earlier
    // could be answered from the cache and not from the disk.
    client::data::ClearPathCache();
    // The active world is stored before the load, in the same order as the caller of the load does
    // it.
    GetMapManager().WorldActive = world;
    return GetMapManager().LoadTerrainFiles(world);
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  std::u16string OnlyBox() const { return dialogs_.boxes.size() == 1 ? dialogs_.boxes[0].text : u"<not one box>"; }
  // Where the first opened path containing the text stands; -1 when none did.
  long At(const std::string& text) const {
    for (size_t i = 0; i < opened_.size(); ++i)
      if (opened_[i].find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
  // Counts the opened paths that contain the text, so a short fragment can match several files.
  // The tests compare such counts with each other and do not expect a fixed number.
  size_t CountOf(const std::string& text) const {
    return static_cast<size_t>(std::count_if(opened_.begin(), opened_.end(), [&](const std::string& p) {
      return p.find(text) != std::string::npos;
    }));
  }
  std::string Opened() const {
    std::string all;
    for (const std::string& p : opened_) all += p + "\n";
    return all;
  }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  RecordingWorldChange services_;
  std::vector<std::string> opened_;
};

TEST_F(WorldChangeTest, TheStepsRunInTheirOrder) {
  // World 1 keeps its files under number 2, so World2 and Object2 are its own folders, while
  // Object8 in the list below is shared.
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  ASSERT_TRUE(Enter(1)) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty()) << Log();
  // The comparison is exact. End closes the phase before the heap is returned, and the terrain
  // setup gets the world number 1 while the mini map gets the file number 2.
  EXPECT_EQ(services_.calls,
            (std::vector<std::string>{"Begin WorldMap", "ClearHealthBars",
                                      "RemoveShopTitlesButHero", "ResetDirection", "ResetReravorState",
                                      "SetupSiegeWorldObjects", "RuzoruTerrainSetup 1", "SetMiniMapWorld 2",
                                      "End", "ReturnFreedHeap"}));
  // The assets, then mapping, camera, attributes, objects, height, light,
  // tiles and weather.
  const std::vector<std::string> order = {"Object8\\drop01",        "Object2\\DungeonStone01.bmd",
                                          "Object8\\wt00",          "Object8\\light01",
                                          "Object2\\Object01.bmd",  "World2\\EncTerrain2.map",
                                          "World2\\EncTerrain2.att", "World2\\EncTerrain2.obj",
                                          "World2\\TerrainHeight",  "World2\\TerrainLight",
                                          "World2\\TileGrass01",    "World2\\leaf01"};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    // At gives -1 for a path that was not opened, and -1 is lower than any position. Without this
    // check a skipped step would pass the order check below.
    EXPECT_GE(At(order[i]), 0) << order[i] << " was not opened\n" << Opened();
    EXPECT_LT(At(order[i]), At(order[i + 1])) << order[i] << " before " << order[i + 1] << "\n" << Opened();
  }
  // Equal counts for the first and the last picture show that neither was loaded more often than
  // the other, whatever number of paths one load reports.
  EXPECT_EQ(CountOf("Object8\\wt00"), CountOf("Object8\\wt31")) << "the water pictures once each";
  EXPECT_GE(At("World1\\rain01"), 0) << "the shared rain";
  EXPECT_GE(At("World10\\rain03"), 0);
}

TEST_F(WorldChangeTest, TheCharacterSceneKeepsItsCharactersAndTheMiniMapIsOnlyToldInTheMainScene) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  // The scene is the only difference from the test of the step order, where the same world does
  // tell the mini map.
  client::CurrentSceneId = client::kSceneCharacterSelect;
  ASSERT_TRUE(Enter(1)) << Log();
  EXPECT_EQ(std::count(services_.calls.begin(), services_.calls.end(), "SetMiniMapWorld 2"), 0);
}

TEST_F(WorldChangeTest, ARuzoruTerrainTakesThePlaceOfTheTileAndWeatherTextures) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  // This switch is the only difference from the test of the step order, where both textures are
  // opened.
  services_.ruzoruTerrain = true;
  ASSERT_TRUE(Enter(1)) << Log();
  EXPECT_EQ(At("TileGrass01"), -1) << Opened();
  EXPECT_EQ(At("leaf01"), -1);
}

TEST_F(WorldChangeTest, NoPoolRecordIsLiveAfterAWorldChange) {
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  // One record in each pool is marked live by hand, at differing places away from the start, so
  // clearing only the first slot of a pool would not pass.
  fx::Sprite(3).Live = true;
  fx::Particle(7).Live = true;
  fx::Point(2).Live = true;
  BoidPool()[4].Live = 1;
  CritterPool()[9].Live = 1;
  effects::WeatherSlot(5).Live = true;
  // The object dies at the end of the test. A reference kept in InteractiveObjects would then
  // point to nothing valid, which is the state a real world change has to prevent.
  OBJECT stale;
  InteractiveObjects[150] = {1, &stale};
  ASSERT_TRUE(Enter(1)) << Log();
  EXPECT_FALSE(fx::Sprite(3).Live);
  EXPECT_FALSE(fx::Particle(7).Live);
  EXPECT_FALSE(fx::Point(2).Live);
  EXPECT_FALSE(BoidPool()[4].Live) << "no bird of the old world flies on";
  EXPECT_FALSE(CritterPool()[9].Live);
  EXPECT_FALSE(effects::WeatherSlot(5).Live);
  EXPECT_EQ(InteractiveObjects[150].Object, nullptr) << "no reference to an object of the old world is kept";
}

// Each world's mapping file, as the box of a world whose files are missing
// names it.
struct FolderCase {
  const char* name;
  int world;
  // When true, an empty Data/Maps/World1 folder exists before the load. The mapping file is
  // missing there too, and the box must still name the plain Data folder.
  bool mapsRoot;
  const char* mapping;
};

class WorldFolderTest : public WorldChangeTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(WorldFolderTest, TheMappingFileComesFromTheWorldsFolder) {
  const FolderCase& c = GetParam();
  if (c.mapsRoot) fs::create_directories(folder_.PathOf("Data/Maps/World1"));
  opened_.clear();
  client::data::ClearPathCache();
  // The caller stores the world before it asks for the load.
  GetMapManager().WorldActive = c.world;
  // No world files are written in this test, so the load has to stop at the mapping file, and the
  // message shows which folder was chosen.
  EXPECT_FALSE(GetMapManager().LoadTerrainFiles(c.world));
  // The missing pictures of the asset load have their own boxes; one box tells of the world.
  std::vector<std::u16string> worldBoxes;
  for (const auto& box : dialogs_.boxes)
    if (box.text.find(u"arquivo n\u00E3o encontrado") != std::u16string::npos) worldBoxes.push_back(box.text);
  // Exactly one box may speak of a file that was not found, and its text must be the complete
  // message with the path written with backslashes.
  EXPECT_EQ(worldBoxes, std::vector<std::u16string>{
                            client::platform::Utf8ToWide(std::string(c.mapping) + " - arquivo não encontrado.")});
  EXPECT_TRUE(Log().find(std::string(c.mapping) + " - arquivo não encontrado.\r\n") != std::string::npos) << Log();
  // (a required model the asset load misses asks for its own quit)
  ASSERT_FALSE(app_.quitRequests.empty());
  EXPECT_NE(app_.quitRequests.back(), 0) << "a world that cannot be read is a failed run";
}

// World 60 shows the general rule, a folder number one above the world. The worlds 32, 14, 53 and
// 50 read the folder of another world: 32 uses World10, the number that belongs to world 9.
INSTANTIATE_TEST_SUITE_P(
    Worlds, WorldFolderTest,
    ::testing::Values(FolderCase{"World32IsWorld9", 32, false, "Data\\World10\\EncTerrain10.map"},
                      FolderCase{"BloodCastle", 14, false, "Data\\World12\\EncTerrain12.map"},
                      FolderCase{"ChaosCastle", 53, false, "Data\\World19\\EncTerrain19.map"},
                      FolderCase{"CursedTemple", 50, false, "Data\\World47\\EncTerrain47.map"},
                      FolderCase{"World60", 60, false, "Data\\World61\\EncTerrain61.map"},
                      FolderCase{"MapsWithoutTheMapping", 0, true, "Data\\World1\\EncTerrain1.map"}),
    qx::test::CaseName());

TEST_F(WorldChangeTest, TheMapsLayoutIsFoundInAnyCase) {
  test::WriteSampleWorld(folder_.Path(), 1, 2, true);
  // Both folders are renamed to lower case before the world is entered. On a file system that
  // tells case apart, the load finds them only by ignoring case.
  fs::rename(folder_.PathOf("Data/Maps"), folder_.PathOf("Data/maps"));
  fs::rename(folder_.PathOf("Data/maps/World2"), folder_.PathOf("Data/maps/world2"));
  ASSERT_TRUE(Enter(1)) << Log();
  // The recorded path keeps the spelling that was asked for, not the one on disk. The -1 below
  // shows that the plain Data\World2 folder was not used in its place.
  EXPECT_GE(At("Maps\\World2\\EncTerrain2.att"), 0) << Opened();
  EXPECT_GE(At("Maps\\Object8\\drop01"), 0) << Opened();
  EXPECT_EQ(At("Data\\World2\\"), -1) << Opened();
}

// The siege and Riruraz worlds read the attribute and light files of their state.
struct StateFileCase {
  const char* name;
  int world;
  bool siege;
  uint8_t variant;
  const char* attributes;
  const char* light;
};

// Runs each state against a generated world that holds the plain files and copies under the names
// the state should pick, so only the choice of names is tested.
class StateFileTest : public WorldChangeTest, public ::testing::WithParamInterface<StateFileCase> {};

TEST_P(StateFileTest, TheStateChoosesTheFiles) {
  const StateFileCase& c = GetParam();
  const int number = c.world + 1;
  test::WriteSampleWorld(folder_.Path(), c.world, number);
  const std::string folder = "Data/World" + std::to_string(number) + "/";
  const std::string stem = folder + "EncTerrain" + std::to_string(number);
  // The last four characters, ".jpg", are cut off because the file on disk has the extension OZJ:
  // TerrainLight2.jpg is looked for as TerrainLight2.
  const std::string light = std::string(c.light).substr(0, std::string(c.light).size() - 4);
  // World 30 has number 31, and the battle adds a 2, which gives EncTerrain312.att. The copy is
  // skipped when the state uses the plain name, because copying a file onto itself fails.
  if (stem + ".att" != folder + c.attributes) fs::copy_file(folder_.PathOf(stem + ".att"), folder_.PathOf(folder + c.attributes));
  if (light != "TerrainLight")
    fs::copy_file(folder_.PathOf(folder + "TerrainLight.OZJ"), folder_.PathOf(folder + light + ".OZJ"));
  // Told before the world is entered: only the state is kept.
  SetSiegeBattleState(c.siege);
  SetRirUrazState(c.variant, 3);
  ASSERT_TRUE(Enter(c.world)) << Log();
  EXPECT_GE(At(c.attributes), 0) << Opened();
  EXPECT_GE(At("\\" + light), 0) << Opened();
}

INSTANTIATE_TEST_SUITE_P(
    States, StateFileTest,
    ::testing::Values(StateFileCase{"SiegeRuns", 30, true, 0, "EncTerrain312.att", "TerrainLight2.jpg"},
                      StateFileCase{"NoSiege", 30, false, 0, "EncTerrain31.att", "TerrainLight.jpg"},
                      StateFileCase{"RirUraz1", 34, false, 1, "EncTerrain351.att", "TerrainLight1.jpg"},
                      StateFileCase{"RirUraz2", 34, false, 2, "EncTerrain352.att", "TerrainLight2.jpg"},
                      StateFileCase{"RirUraz0", 34, false, 0, "EncTerrain35.att", "TerrainLight.jpg"}),
    qx::test::CaseName());

// A file of world 1 (folder World2) made missing or damaged: the look before
// the world is entered names it, changes nothing, and the load itself stops
// on the same file.
struct UnreadableFileCase {
  const char* name;
  const char* relative;  // under Data/World2/
  std::vector<uint8_t> (*bytes)();  // nullptr: the file is removed
  // The path that both the look and the load must name. It is kept apart from relative because the
  // two can differ, as in the row for the missing light.
  const char* named;
};

// The payload is wrapped correctly but holds only 1000 bytes, so it is the length that has to be
// refused.
std::vector<uint8_t> CutMapping() { return test::WrapTerrainPayload("MAP", 1, std::vector<uint8_t>(1000, 0)); }
// The cells are the ones a good file for this world would have. Only the header differs, so the
// refusal can only come from there.
std::vector<uint8_t> BadAttributeHeader() {
  test::TerrainAttributeSpec spec;
  spec.cells = test::CheckedAttributeCells(1);
  spec.header = {0x01, 0xFF, 0xFF};
  return test::WrapTerrainPayload("ATT", 1, test::TerrainAttributePayload(spec));
}
std::vector<uint8_t> AttributeCellOutOfRange() {
  test::TerrainAttributeSpec spec;
  spec.cells = test::CheckedAttributeCells(1);
  // One bad value stands far into the table, so a check of only the first cells would miss it.
  spec.cells[40000] = 0x80;
  return test::WrapTerrainPayload("ATT", 1, test::TerrainAttributePayload(spec));
}

class UnreadableWorldFileTest : public WorldChangeTest, public ::testing::WithParamInterface<UnreadableFileCase> {};

TEST_P(UnreadableWorldFileTest, TheLookNamesTheFileTheLoadWouldStopOn) {
  const UnreadableFileCase& c = GetParam();
  test::WriteSampleWorld(folder_.Path(), 1, 2);
  client::data::ClearPathCache();
  // The untouched world must pass first. Otherwise the name found later could come from a fault in
  // the sample and not from the file changed below.
  ASSERT_EQ(FindUnreadableWorldFile(1), "") << "the whole world passes";
  const std::string file = std::string("Data/World2/") + c.relative;
  if (c.bytes == nullptr) {
    fs::remove(folder_.PathOf(file));
  } else {
    folder_.WriteFile(file, c.bytes());
  }
  // The look above may have left the file's path in the cache, so a removed file could still seem
  // to be there.
  client::data::ClearPathCache();
  // World 0 differs from the world looked at, so the check below would notice if the look had
  // switched to world 1.
  GetMapManager().WorldActive = 0;
  EXPECT_EQ(FindUnreadableWorldFile(1), c.named);
  EXPECT_EQ(GetMapManager().WorldActive, 0) << "the current world stays";
  EXPECT_TRUE(app_.quitRequests.empty()) << "the look asks for no quit";
  EXPECT_TRUE(dialogs_.boxes.empty());

  // The return value is not used. The log, the quit request and the service calls below show that
  // the load stopped.
  Enter(1);
  EXPECT_NE(Log().find(c.named), std::string::npos) << "the load stops on the same file\n" << Log();
  EXPECT_FALSE(app_.quitRequests.empty());
  // The lines below read the last two calls, so the test must stop here if there are fewer.
  ASSERT_GE(services_.calls.size(), 2u);
  EXPECT_EQ(services_.calls.back(), "ReturnFreedHeap") << "the load that stopped freed the last world too";
  // The load phase is closed even when the load stops early, and the heap is returned only after
  // that.
  EXPECT_EQ(services_.calls[services_.calls.size() - 2], "End");
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableWorldFileTest,
    ::testing::Values(
        UnreadableFileCase{"MissingMapping", "EncTerrain2.map", nullptr, "Data\\World2\\EncTerrain2.map"},
        UnreadableFileCase{"ShortMapping", "EncTerrain2.map", CutMapping, "Data\\World2\\EncTerrain2.map"},
        UnreadableFileCase{"MissingAttributes", "EncTerrain2.att", nullptr, "Data\\World2\\EncTerrain2.att"},
        UnreadableFileCase{"AttributeHeader", "EncTerrain2.att", BadAttributeHeader, "Data\\World2\\EncTerrain2.att"},
        UnreadableFileCase{"AttributeCell", "EncTerrain2.att", AttributeCellOutOfRange,
                           "Data\\World2\\EncTerrain2.att"},
        UnreadableFileCase{"MissingObjects", "EncTerrain2.obj", nullptr, "Data\\World2\\EncTerrain2.obj"},
        UnreadableFileCase{"MissingHeight", "TerrainHeight.OZB", nullptr, "Data\\World2\\TerrainHeight.OZB"},
        UnreadableFileCase{"MissingLight", "TerrainLight.OZJ", nullptr, "Data\\World2\\TerrainLight.OZB"}),
    qx::test::CaseName());

// The test writes no files, so the results of Enter are not checked. The asset step comes before
// the mapping file is read, and the paths it asks for are recorded although nothing is found.
TEST_F(WorldChangeTest, AssetLoadsFollowTheWorld) {
  // World 190: the angel and the clouds, nothing of the water folder.
  Enter(190);
  EXPECT_GE(At("Angel"), 0) << Opened();
  EXPECT_GE(At("clouds"), 0);
  EXPECT_EQ(At("Object8"), -1) << Opened();
  dialogs_.boxes.clear();
  // World 7 loads its water pictures once, in its block; world 67 has the
  // same block and then the pictures of every world again.
  Enter(7);
  const size_t once = CountOf("Object8\\wt00");
  // Without this check the comparison for world 67 would also hold when neither world asked for
  // the picture, since twice zero is zero.
  EXPECT_GT(once, 0u) << Opened();
  Enter(67);
  EXPECT_EQ(CountOf("Object8\\wt00"), 2 * once) << Opened();
  EXPECT_GE(At("Object8\\Fish02.bmd"), 0);
  // World 12 reads its objects from Object12, world 60 from Object61.
  Enter(12);
  EXPECT_GE(At("Object12\\Object01.bmd"), 0) << Opened();
  EXPECT_GE(At("Object12\\Crow01.bmd"), 0);
  Enter(60);
  EXPECT_GE(At("Object61\\Object01.bmd"), 0) << Opened();
}

// The probe is registered for world 200 alone and its count only grows. It must reach 1 there and
// stay at 1 for world 1 and world 64.
TEST_F(WorldChangeTest, WorldsWithoutABlockHandTheirAssetsToTheirMap) {
  testing::LoadCustomMapRows({{200, 91}});
  auto probe = std::make_shared<AssetProbeMap>();
  g_MapProcess = testing::SingleMapProcess(probe, {200});
  Enter(200);
  EXPECT_EQ(probe->loads, 1);
  Enter(1);
  EXPECT_EQ(probe->loads, 1) << "world 1 has a block of its own";
  Enter(64);
  EXPECT_EQ(probe->loads, 1) << "the registry asks only the maps of the current world";
}

// The object folder's models with the given action counts, as files of the
// world's object folder.
void WriteObjectModels(const test::TempGameFolder& folder, int fileNumber, std::initializer_list<std::pair<int, int>> models) {
  // Model indices start at 0 and file names at 1: model 11 in folder 9 becomes
  // Data/Object9/Object12.bmd, and the %02d turns model 0 into Object01.bmd.
  for (const auto& [model, actions] : models) {
    char name[64];
    std::snprintf(name, sizeof(name), "Data/Object%d/Object%02d.bmd", fileNumber, model + 1);
    folder.WriteFile(name, test::MonsterModelBytes(actions, "object.jpg"));
  }
}

TEST_F(WorldChangeTest, TheModelAdjustmentsTouchOnlyWhatTheModelsHave) {
  // World 8 reads its objects from folder 9. Model 14 is written as a control that loads like the
  // others but must keep its stream mesh of 255.
  WriteObjectModels(folder_, 9, {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {73, 1}, {75, 1}, {79, 1}});
  Enter(8);
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (int model : {11, 12, 13, 73, 75, 79}) {
    // A model that was not loaded would make the stream mesh below say nothing about the
    // adjustment, so the test stops here in that case.
    ASSERT_TRUE(models.TableRecord(model)->Loaded) << model;
    EXPECT_EQ(models.TableRecord(model)->StreamMesh, 0) << model;
  }
  EXPECT_EQ(models.TableRecord(14)->StreamMesh, 255) << "other models keep theirs";

  // World 57's model 17 has two actions here: the speeds of actions 2 and 3
  // have nowhere to go and are not written.
  WriteObjectModels(folder_, 58, {{16, 2}, {17, 2}, {68, 1}});
  Enter(57);
  const assets::BMD* seventeen = models.TableRecord(17);
  ASSERT_TRUE(seventeen->Loaded);
  // The size confirms that the file really gave two actions and that the adjustment did not
  // enlarge the list. It also guards the two reads below.
  ASSERT_EQ(seventeen->Actions.size(), 2u);
  EXPECT_FLOAT_EQ(seventeen->Actions[0].PlaySpeed, 0.8f);
  EXPECT_FLOAT_EQ(seventeen->Actions[1].PlaySpeed, 0.8f);
  EXPECT_FLOAT_EQ(models.TableRecord(68)->Actions[0].PlaySpeed, 0.05f);
  // The bounds entry must be missing from the log as well, so writing to an action that does not
  // exist is not even tried.
  EXPECT_EQ(Log().find("[ACTIONBOUNDS]"), std::string::npos) << Log();
}

}  // namespace
}  // namespace qx::world
