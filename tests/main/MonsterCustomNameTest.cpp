// Custom NPC names come from the client custom data pack of a game folder;
// the pack's loader is the boot's, so this lives with the app tests.
#include <gtest/gtest.h>

#include <cstring>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/GameDataTables.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/Random.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/RuntimeSystems.h"
#include "world/character/MonsterCreation.h"

namespace qx::world {
namespace monster_custom_name_test {

// Answers every model and world object request of monster creation with nothing, so the tests need
// no model files. It registers itself on construction and takes itself out again on destruction,
// so an instance has to live for as long as monsters are created; the fixture holds one as a
// member.
class NoModelLoads final : public IMonsterCreationServices {
 public:
  NoModelLoads() { SetMonsterCreationServices(this); }
  ~NoModelLoads() override { SetMonsterCreationServices(nullptr); }
  void OpenMonsterModel(int) override {}
  void OpenNpcModel(int) override {}
  void OpenAngelModel() override {}
  void ApplyNpc247Config(CHARACTER&, int, int, int) override {}
  void CreateWorldObject(int, const float*, const float*, float) override {}
};

class MonsterCustomNameTest : public test::FreshPool {
 protected:
  // Order matters here: the XOR mask is set and the log opened before the pack is loaded, and the
  // loaded names take effect only through ApplyCustomTables. The fixed random seed makes the
  // random draws of creation the same in each run.
  void SetUp() override {
    FreshPool::SetUp();
    GetMapManager().WorldActive = 0;
    assets::ClearGameDataTables();
    client::SeedRandom(1);
    Hero->Object.Live = 1;
    Hero->Key = 60000;
    test::WriteMinimalGameFolder(folder_.Path());
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // A name entry is NPC type, cell x, cell y and text. The -1 stands for any y, so the first
    // entry covers the whole column x 10, while the second fits the cell 11, 21 alone.
    const auto pack = test::CustomDataPackWriter(test::TestXorMask3(), test::TestPackKey())
                          .Name(240, 10, -1, "Keeper")
                          .Name(240, 11, 21, "Other")
                          .Bytes();
    folder_.WriteFile("Data/av-code45.pak", pack);
    // A lookup remembered from before the pack was written could hide it, so the cache is emptied
    // between the write and the load.
    client::data::ClearPathCache();
    ASSERT_TRUE(client::GetClientCustomData().Load()) << folder_.ReadText("QxError.log");
    client::GetClientCustomData().ApplyCustomTables();
  }
  // The log is closed here because the temporary folder that holds it is removed later, when the
  // members are destroyed.
  void TearDown() override {
    client::GetClientCustomData().Clear();
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    assets::ClearGameDataTables();
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
  // Appends a row at Count, the table's first free place. The copy stops one byte short of the
  // field, so a longer name is cut.
  static void AddMonsterName(int type, const char* name) {
    assets::MonsterNames& t = assets::MonsterNameTable();
    assets::MONSTER_NAME_ENTRY& row = t.Rows[t.Count++];
    row.Type = static_cast<uint16_t>(type);
    std::strncpy(row.Name, name, sizeof row.Name - 1);
  }

  NoModelLoads services_;
  test::RecordingEffectSpawner spawner_;
  test::RecordingNeighbours neighbours_;
  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
};

// Type 240 at 10, 20 falls under the any-row entry, and at 11, 21 it matches exactly. At 12, 20 no
// entry has that x, so the name of the monster table stays. The last case puts type 18 on the cell
// that gave "Keeper" and still expects its table name.
TEST_F(MonsterCustomNameTest, NpcsTakeTheCustomNameListedForTheirCell) {
  AddMonsterName(240, "Storage");
  AddMonsterName(18, "Gorgon");
  EXPECT_STREQ(CreateMonster(240, 10, 20, 1)->Name, "Keeper") << "y -1 matches any row";
  EXPECT_STREQ(CreateMonster(240, 11, 21, 2)->Name, "Other");
  EXPECT_STREQ(CreateMonster(240, 12, 20, 3)->Name, "Storage") << "no custom name for the cell";
  EXPECT_STREQ(CreateMonster(18, 10, 20, 4)->Name, "Gorgon") << "monsters never take NPC names";
}

}  // namespace monster_custom_name_test
}  // namespace qx::world
