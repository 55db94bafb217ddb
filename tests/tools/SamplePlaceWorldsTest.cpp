// The sample folder's worlds beyond the valley as the client reads them:
// each world passes the look its load makes at the terrain files, its files
// carry its own map number, the models of its monsters open with their
// actions, and the warp list reaches it after the valley's own places.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "assets/BMD.h"
#include "platform/DataFileSystem.h"
#include "text/GlobalText.h"
#include "tools/writers/ConnectRecordWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tools/writers/SampleTexts.h"
#include "tools/writers/SamplePlaces.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/TerrainTestScene.h"
#include "tools/sample/SamplePlaceWorlds.h"
#include "tools/sample/SampleWorldContent.h"
#include "world/StartupLoadServices.h"
#include "world/TerrainFiles.h"
#include "world/WorldObjectFile.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldFileCheck.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/session/MoveCommandData.h"

namespace qx::sample {
namespace {

class SamplePlaceWorldsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test::TempGameFolder();
    WriteSampleWorldContent(folder_->Path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    world::testing::ResetTerrainState(5);
    client::data::ClearPathCache();
  }
  void TearDown() override { world::GetMapManager().WorldActive = -1; }

  static test::TempGameFolder* folder_;
};

test::TempGameFolder* SamplePlaceWorldsTest::folder_ = nullptr;

std::string Stem(const test::SamplePlace& place) {
  const std::string n = std::to_string(place.fileNumber);
  return "Data\\World" + n + "\\EncTerrain" + n;
}

TEST_F(SamplePlaceWorldsTest, EveryWorldPassesTheTerrainReadersChecksWithItsOwnMapNumber) {
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    SCOPED_TRACE(place.name);
    EXPECT_EQ(world::FindUnreadableWorldFile(place.world), "") << "the world could not be entered";
    world::GetMapManager().WorldActive = place.world;
    EXPECT_EQ(world::LoadTerrainMapping(Stem(place) + ".map"), place.world);
    EXPECT_EQ(world::LoadTerrainAttribute(Stem(place) + ".att"), place.world);
    world::WorldObjectList objects;
    ASSERT_TRUE(world::LoadScrambledWorldObjectData(Stem(place) + ".obj", objects));
    EXPECT_EQ(objects.MapNumber, place.world);
    EXPECT_GT(objects.Count, 0);
  }
}

TEST_F(SamplePlaceWorldsTest, EveryPlacesMonstersOpenWithTheirActions) {
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    for (const test::SamplePlaceMonster& monster : place.monsters) {
      const std::string path = SamplePlaceModelFile(monster.model);
      SCOPED_TRACE(std::string(place.name) + " type " + std::to_string(monster.type) + " " + path);
      ASSERT_FALSE(path.empty()) << "no file for model " << monster.model;
      auto model = std::make_unique<assets::BMD>();
      const size_t slash = path.rfind('/');
      std::string folder = path.substr(0, slash + 1);
      std::replace(folder.begin(), folder.end(), '/', '\\');
      ASSERT_TRUE(model->Open(folder, path.substr(slash + 1)));
      EXPECT_GT(model->NumMeshs, 0);
      EXPECT_GE(model->NumActions, 8) << "stand, walk, attacks, hit and death";
    }
  }
}

// The model numbers of the table are the ones the fort's roster makes its types with.
TEST_F(SamplePlaceWorldsTest, TheFortsMonstersHaveTheRostersModels) {
  for (const test::SamplePlaceMonster& monster : test::FindSamplePlace(4)->monsters) {
    const world::fort::MonsterRow* row = world::fort::FindMonsterRow(monster.type);
    ASSERT_NE(row, nullptr) << monster.type;
    EXPECT_EQ(row->model, monster.model) << monster.type;
  }
}

TEST_F(SamplePlaceWorldsTest, TheWarpListReachesEveryPlaceAfterTheValleysOwn) {
  world::CMoveCommandData::GetInstance().Clear();
  world::IStartupLoadServices defaults;
  defaults.LoadNeighbourTable(world::NeighbourTable::kMoveCommands, "Data\\Local\\Por\\movereq.bmd");
  std::vector<int> ids;
  for (const world::MoveCommandRecord& r : world::CMoveCommandData::GetInstance().GetList()) ids.push_back(r.id);
  std::vector<int> expected;
  for (const test::MoveCommandRow& row : test::SampleMoveCommands()) expected.push_back(row.id);
  for (const test::SamplePlace& place : test::SamplePlaces()) expected.push_back(place.destination);
  EXPECT_EQ(ids, expected);
  world::CMoveCommandData::GetInstance().Clear();
}

// The world a warp leads to goes by the warp's name wherever the client
// names it (the location box, the chat's entry line, the world's banner),
// and the warp list keeps each place's second name for the "/move" search.
TEST_F(SamplePlaceWorldsTest, EveryWorldIsNamedAsTheWarpThatLeadsThere) {
  test::WriteSampleTextTables(folder_->Path());
  text::LoadTextTables("Por");
  world::CMoveCommandData::GetInstance().Clear();
  world::IStartupLoadServices defaults;
  defaults.LoadNeighbourTable(world::NeighbourTable::kMoveCommands, "Data\\Local\\Por\\movereq.bmd");
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    SCOPED_TRACE(place.name);
    // A custom map is named by its record in the pack, not by the table of world names.
    if (place.baseWorld == -1) {
      EXPECT_EQ(world::GetMapManager().GetWorldName(place.world), place.name);
    }
    const world::MoveCommandRecord* row = world::CMoveCommandData::GetInstance().FindById(place.destination);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, place.name);
    EXPECT_EQ(row->secondName, place.secondName);
    EXPECT_NE(std::string(place.greeting).find(place.worldName), std::string::npos) << "the greeting names the world";
  }
  world::CMoveCommandData::GetInstance().Clear();
  text::ClearGlobalTexts();
}

}  // namespace
}  // namespace qx::sample

namespace qx::sample {
namespace {

// Two NPCs of one type with names of their own (the castle's gate keeper
// and its siege guard) each show their own name where they stand: the
// pack names them by their cell.
TEST_F(SamplePlaceWorldsTest, NpcsOfOneTypeShowTheirOwnNamesWhereTheyStand) {
  client::SetXorMask3(test::TestXorMask3());
  client::SetCustomDataKeys({test::TestConnectRecordKey(), test::TestPackKey(), test::TestCheckSeed(),
                             test::TestMachineIdKey()});
  const std::string text = folder_->ReadText("Data/av-code45.pak");
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  client::ClientCustomData data;
  std::string section;
  ASSERT_EQ(data.ReadPack(bytes.data(), bytes.size(), nullptr, section), client::PackResult::kLoaded) << section;
  const test::SamplePlace& siege = *test::FindSamplePlaceOfWorld(test::kSampleSiegeWorld);
  for (const uint16_t key : {test::kSampleGateKeeperKey, test::kSampleCastleGuardKey}) {
    const auto monster = std::find_if(siege.monsters.begin(), siege.monsters.end(),
                                      [key](const test::SamplePlaceMonster& m) { return m.key == key; });
    ASSERT_NE(monster, siege.monsters.end()) << key;
    char name[64] = {};
    ASSERT_TRUE(data.FindCustomName(monster->type, name, sizeof name, monster->x, monster->y)) << monster->name;
    EXPECT_STREQ(name, monster->name);
  }
}

}  // namespace
}  // namespace qx::sample
