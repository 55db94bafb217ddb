/*
 * Loads a client's connection record and custom data pack from a temporary game folder and follows
 * their contents to the tables that use them. Load() reads the deployment keys, the record and
 * then the pack; along the way it fills the stack, wing and jewel tables and the world's feature
 * block. ApplyCustomTables() and ApplyConnectSettings() are separate later steps that need a
 * successful load. The failure tests check four outlets together: the returned false, one dialog,
 * the log line and FailedPath(). Many of the tables are process-wide, so what one test loads can
 * still be there in the next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/CustomDataKeys.h"
#include "app/DataFileHelpers.h"
#include "assets/CustomItemAssets.h"
#include "assets/InventoryItem.h"
#include "assets/MonsterManager.h"
#include "net/ConnectSettings.h"
#include "net/LoginValues.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/TextConversion.h"
#include "tools/writers/ConnectRecordWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "world/CustomFollowers.h"
#include "world/items/ItemBytes.h"
#include "world/items/ItemStackTable.h"
#include "world/ItemWings.h"
#include "world/JewelOfAction.h"
#include "world/PetCustomItems.h"
#include "world/WorldFeatureRecord.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::client {
namespace {

using test::CustomDataPackWriter;
using test::PackSection;

// Follows the full path in the dialog, both for a missing file and for one that was refused.
constexpr char16_t kMissingOrInvalid[] = u" - não encontrado ou inválido!";

// Starts from a folder that loads without errors, so a test writes just the file it is about.
class ClientCustomDataLoaderTest : public ::testing::Test {
 protected:
  ClientCustomDataLoaderTest() {
    test::WriteMinimalGameFolder(folder_.Path());
    // The folder differs from test to test while the cache belongs to the process, so old lookups
    // have to go.
    data::ClearPathCache();
    // The writers encode with this same mask, so it has to be in place before a file is decoded.
    SetXorMask3(test::TestXorMask3());
    platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The record is a singleton; without the reset an earlier test's accepted record would still
    // count.
    ConnectionRecord::Instance().Reset();
  }
  ~ClientCustomDataLoaderTest() override {
    // Runs before the members are destroyed: the log is closed while its folder still exists, and
    // the dialog service is withdrawn before dialogs_ goes.
    ClientLogClose();
    platform::SetUserDialogService(nullptr);
  }
  // A pack without entries, encoded with the test keys. Tests chain their own rows onto it.
  static CustomDataPackWriter Pack() { return CustomDataPackWriter(test::TestXorMask3(), test::TestPackKey()); }
  void WritePack(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile("Data/av-code45.pak", bytes);
    data::ClearPathCache();
  }
  void WriteRecord(const test::ConnectRecordFields& fields) {
    folder_.WriteFile("Data/Local/Connect.msil",
                      test::WriteConnectRecordFile(fields, test::TestXorMask3(), test::TestConnectRecordKey()));
  }
  // Dialogs name the real path on disk, whereas the log lines use the game's relative form with
  // backslashes.
  std::u16string MissingText(const char* relative) const {
    return platform::Utf8ToWide(folder_.PathOf(relative)) + kMissingOrInvalid;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  ClientCustomData data_;
};

TEST_F(ClientCustomDataLoaderTest, SampleFolderLoadsTheRecordAndThePack) {
  // Fields not set here keep the writer's defaults, which make an acceptable record.
  test::ConnectRecordFields fields;
  fields.title = "Za2 Test";
  fields.screenshotFormat = "Shot-%04d.jpg";
  fields.titleSuffix = "Season 1";
  WriteRecord(fields);
  ASSERT_TRUE(data_.Load()) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(data_.TitleText(), "Za2 Test");
  EXPECT_EQ(data_.TitleWide(), u"Za2 Test");
  EXPECT_EQ(data_.ScreenshotNameFormat(), "Shot-%04d.jpg");
  EXPECT_EQ(data_.FullTitle(), "Za2 Test Season 1");
  EXPECT_TRUE(ConnectionRecord::Instance().IsAccepted());
  // Worked out from the same fields by the test writer, so the loader's derivation is checked
  // against a second one.
  const std::array<uint8_t, 2> check = test::ExpectedCheckBytes(fields, test::TestCheckSeed());
  EXPECT_EQ(data_.StreamKey(), check) << "the stream key is the record's derived check value";
  EXPECT_EQ(data_.FailedPath(), "");
}

TEST_F(ClientCustomDataLoaderTest, StackableRulesComeFromThePacksLastSectionAndABrokenTableEmptiesThem) {
  CustomDataPackWriter pack = Pack();
  // The rule reads type 300, level 2, at most 9 in a pile.
  test::AddSampleStackableRules(pack).StackableRule(300, 2, 9, 0, 0, 0);
  WritePack(pack.Bytes());
  ASSERT_TRUE(data_.Load()) << Log();
  const std::vector<world::StackableItemRule>& rules = world::ItemStackTable::Rules();
  // The sample's rules, in their order, then the one added here.
  ASSERT_GE(rules.size(), 3u);
  // An item type is its group times 512 plus its index, so this is index 0 of group 14, type 7168.
  EXPECT_EQ(rules[0].itemType, 14 * 512);
  EXPECT_EQ(rules.back().itemType, 300);
  EXPECT_EQ(rules.back().itemLevel, 2);
  EXPECT_EQ(rules.back().maxCount, 9);

  std::vector<uint8_t> cut = pack.Bytes();
  // The stack rules end the pack, so losing 3 bytes damages that section alone. The first load has
  // filled the table, which makes its emptiness afterwards proof that the failed load cleared it.
  cut.resize(cut.size() - 3);
  WritePack(cut);
  EXPECT_FALSE(data_.Load());
  EXPECT_NE(Log().find("section \"stackable items\" does not fit"), std::string::npos) << Log();
  EXPECT_TRUE(world::ItemStackTable::Rules().empty()) << "no rule of undecoded bytes is kept";
}

// Every pile the sample hero carries (potions and jewels, whose durability is
// their count) has a stack rule that shows the count in its inventory cell,
// as the item hot-key bar shows it.
TEST_F(ClientCustomDataLoaderTest, EveryPileOfTheSampleHerosBagShowsItsCountByTheSamplePacksRules) {
  WritePack(test::SampleCustomDataPack().Bytes());
  ASSERT_TRUE(data_.Load()) << Log();
  int piles = 0;
  for (const test::InventoryRecord& record : test::SampleHeroInventory()) {
    const assets::ITEM item = world::ItemFromBytes(record.item.data());
    // Group 14 covers the types 7168 to 7679. A durability of 1 or less is a single item and needs
    // no count.
    if (item.Type / 512 != 14 || item.Durability <= 1) continue;
    ++piles;
    EXPECT_TRUE(world::ItemStackTable::ShowsCount(&item))
        << "slot " << record.position << ": type " << item.Type << ", " << int(item.Durability) << " in the pile";
  }
  // Keeps the loop from passing without having checked anything, should the sample bag change.
  EXPECT_GE(piles, 3) << "the healing potions, the jewels and the mana potions";
}

TEST_F(ClientCustomDataLoaderTest, WingEntriesAndJewelRulesReachTheirTables) {
  test::WingEntryRow wing;
  wing.type = 6700;
  wing.values[0] = 5;   // defence per level
  wing.values[19] = 1;  // drawing class
  test::JewelRuleRow jewel;
  jewel.jewelType = 7200;
  jewel.allowWeapons = 1;
  WritePack(Pack().Wing(wing).JewelRule(jewel).Bytes());
  // Load() alone delivers these two sections; ApplyCustomTables() is not needed for them.
  ASSERT_TRUE(data_.Load()) << Log();
  // The pack's rows are added to the built-in ones and do not replace them, so both kinds must be
  // found.
  const world::CustomWingEntry* entry = world::CGMItemWings::GetInstance().FindWing(6700);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->defensePerLevel, 5);
  EXPECT_EQ(entry->effectClass, 1);
  EXPECT_NE(world::CGMItemWings::GetInstance().FindWing(6324), nullptr) << "the built-in wings follow the pack's";
  EXPECT_TRUE(world::CGMJewelOfAction::GetInstance().IsJewelOfAction(7200));
  EXPECT_TRUE(world::CGMJewelOfAction::GetInstance().IsJewelOfAction(7416)) << "the built-in rule is appended";
}

TEST_F(ClientCustomDataLoaderTest, FullTitleIsEmptyWithoutASuffixEvenWithATitle) {
  test::ConnectRecordFields fields;
  fields.title = "Za2";
  WriteRecord(fields);
  ASSERT_TRUE(data_.Load());
  EXPECT_EQ(data_.TitleText(), "Za2");
  // The full title is the title, a space and the suffix, but without a suffix it stays empty and
  // does not fall back to the title.
  EXPECT_EQ(data_.FullTitle(), "");
}

TEST_F(ClientCustomDataLoaderTest, SceneVariantsAreAlways4AndTheBlockReachesTheWorldRecord) {
  // The pack asks for 0 and 2 in bytes 45 and 46, and both must read 4. Byte 16 shows that an
  // ordinary byte passes through unchanged.
  WritePack(Pack().FeatureByte(45, 0).FeatureByte(46, 2).FeatureByte(16, 3).Bytes());
  ASSERT_TRUE(data_.Load()) << Log();
  EXPECT_EQ(data_.FeatureByte(45), 4);
  EXPECT_EQ(data_.FeatureByte(46), 4);
  EXPECT_EQ(data_.Mode16(), 3);
  // The world's copy holds these bytes 224 further on, so byte 16 is found at 240 and byte 45 at
  // 269. It must already contain the forced 4, not the pack's 0.
  EXPECT_EQ(world::GetClientFeatureBlock()[224 + 16], 3);
  EXPECT_EQ(world::GetClientFeatureBlock()[224 + 45], 4);
}

TEST_F(ClientCustomDataLoaderTest, MissingConnectionRecordNamesItsPathAndStopsBeforeThePack) {
  std::remove(folder_.PathOf("Data/Local/Connect.msil").c_str());
  data::ClearPathCache();
  EXPECT_FALSE(data_.Load());
  // A single box also shows that loading stopped here, since a problem with the pack would have
  // added its own.
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, MissingText("Data/Local/Connect.msil"));
  EXPECT_EQ(dialogs_.boxes[0].caption, u"");
  EXPECT_EQ(dialogs_.boxes[0].kind, platform::kDialogError);
  EXPECT_EQ(data_.FailedPath(), folder_.PathOf("Data/Local/Connect.msil"));
}

TEST_F(ClientCustomDataLoaderTest, RefusedConnectionRecordIsReportedLikeAMissingOne) {
  test::ConnectRecordFields fields;
  // Port 0 counts as an empty required field. The player sees the same text as for a missing file;
  // the log alone gives the reason.
  fields.port = 0;
  WriteRecord(fields);
  EXPECT_FALSE(data_.Load());
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, MissingText("Data/Local/Connect.msil"));
  EXPECT_NE(Log().find("[CONNECT] Data\\Local\\Connect.msil: a required field is empty"), std::string::npos);
}

TEST_F(ClientCustomDataLoaderTest, MissingPackIsNamedOnceAndBecomesTheFailedPath) {
  std::remove(folder_.PathOf("Data/av-code45.pak").c_str());
  data::ClearPathCache();
  EXPECT_FALSE(data_.Load());
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, MissingText("Data/av-code45.pak"));
  EXPECT_EQ(data_.FailedPath(), folder_.PathOf("Data/av-code45.pak"));
}

TEST_F(ClientCustomDataLoaderTest, PackWithABadCheckValueOnlyWarnsOfCorruption) {
  const std::vector<uint8_t> good = Pack().Bytes();
  // The check value is the pack's first four bytes, least significant first: 78 56 34 12 would be
  // 0x12345678. The top byte is widened before the shift because a value of 0x80 or more moved up
  // by 24 would not fit a signed int.
  const uint32_t stored = good[0] | good[1] << 8 | good[2] << 16 | static_cast<uint32_t>(good[3]) << 24;
  // One more than the right value is wrong for certain, even where the addition wraps to 0, and
  // the rest of the pack stays intact.
  WritePack(Pack().CheckValue(stored + 1).Bytes());
  EXPECT_FALSE(data_.Load());
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  // Corruption has its own text with the relative path, its own caption and the warning kind, so
  // it can be told from a missing or unfitting pack. Load() fails all the same.
  EXPECT_EQ(dialogs_.boxes[0].text, u"Data\\av-code45.pak - Arquivo corrompido.");
  EXPECT_EQ(dialogs_.boxes[0].caption, u"RazOveradave");
  EXPECT_EQ(dialogs_.boxes[0].kind, platform::kDialogWarning);
  EXPECT_EQ(data_.FailedPath(), folder_.PathOf("Data/av-code45.pak"));
}

TEST_F(ClientCustomDataLoaderTest, BytesAfterTheRecordOrThePackAreLoggedAsIgnored) {
  std::vector<uint8_t> record =
      test::WriteConnectRecordFile(test::ConnectRecordFields{}, test::TestXorMask3(), test::TestConnectRecordKey());
  // Surplus bytes are tolerated and counted in the log, while missing bytes make a load fail. The
  // 3 and 5 differ so that each log line can be matched to its file.
  record.insert(record.end(), {1, 2, 3});
  folder_.WriteFile("Data/Local/Connect.msil", record);
  std::vector<uint8_t> pack = Pack().Bytes();
  pack.insert(pack.end(), 5, 0xEE);
  WritePack(pack);
  ASSERT_TRUE(data_.Load()) << Log();
  EXPECT_NE(Log().find("[CONNECT] Data\\Local\\Connect.msil: 3 bytes after the record are ignored\r\n"),
            std::string::npos)
      << Log();
  EXPECT_NE(Log().find("[CUSTOMDATA] Data\\av-code45.pak: 5 bytes after the last section are ignored\r\n"),
            std::string::npos)
      << Log();
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(ClientCustomDataLoaderTest, MissingDeploymentKeysStopTheLoadWithTheirName) {
  test::IniWriter ini;
  // The file exists and has its mask, but the [CustomData] section is left out, so the load stops
  // at the deployment settings and reports that file instead of the record.
  ini.Section("Data").Key("XorMask3", "0x5E,0xA3,0x17");
  folder_.WriteText("Data/Custom/deployment.ini", ini.Text());
  data::ClearPathCache();
  EXPECT_FALSE(data_.Load());
  EXPECT_NE(Log().find("[DEPLOY] Data\\Custom\\deployment.ini: [CustomData] ConnectRecordKey is missing"),
            std::string::npos)
      << Log();
  EXPECT_EQ(data_.FailedPath(), folder_.PathOf("Data/Custom/deployment.ini"));
  EXPECT_EQ(dialogs_.boxes.size(), 1u);
}

// Packs that do not fit are refused whole: the start stops with the pack's name.
struct BadPackCase {
  // The log text names the section that did not fit, which tells apart cases whose dialog is the
  // same.
  const char* name;
  std::vector<uint8_t> bytes;
  const char* logText;
};

// keep must not exceed the current size, as resize would then add zero bytes instead of cutting.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// Two kinds of damage: files cut short at a chosen point, and counts that promise more records
// than the file holds. Cuts are measured from the end or against an empty pack, so they depend on
// the section order. An empty pack ends in two 4-byte counts, render group links and then
// stackable items, so dropping 4 bytes hits the latter and dropping 8 the former.
std::vector<BadPackCase> BadPacks() {
  const auto pack = [] { return CustomDataPackWriter(test::TestXorMask3(), test::TestPackKey()); };
  const std::vector<uint8_t> withItems = pack().Item(1, -1, 0, 0, 1.0f, "a.bmd", "").Bytes();
  const size_t full = withItems.size();
  return {
      {"CutInsideTheFeatureBlock", Truncated(pack().Bytes(), 100), "shorter than its feature block"},
      {"CutBeforeTheFirstSection", Truncated(pack().Bytes(), 312), "section \"custom maps\" does not fit"},
      {"CutInsideTheCustomItems", Truncated(withItems, full - 100 - 10),
       "section \"custom items\" does not fit"},
      {"CutBeforeTheLastSection", Truncated(pack().Bytes(), pack().Bytes().size() - 4),
       "section \"stackable items\" does not fit"},
      {"CutBeforeTheRenderGroupLinks", Truncated(pack().Bytes(), pack().Bytes().size() - 8),
       "section \"render group links\" does not fit"},
      {"StackableTableEndsInsideItsRecords",
       Truncated(pack().StackableRule(7168, -1, 20, 1, 1, 0).Bytes(), pack().Bytes().size() + 6),
       "section \"stackable items\" does not fit"},
      {"StackableCountBeyondTheFile", pack().ClaimCount(PackSection::kStackableItems, 2).Bytes(),
       "section \"stackable items\" does not fit"},
      {"CustomItemCountBeyondTheFile", pack().ClaimCount(PackSection::kItems, 3).Bytes(),
       "section \"custom items\" does not fit"},
      {"HugeMonsterCount", pack().ClaimCount(PackSection::kMonsters, 0xFFFFFFFFu).Bytes(),
       "section \"custom monsters\" does not fit"},
      {"OwnerSectionCountBeyondTheFile", pack().ClaimCount(PackSection::kCustomMaps, 1000).Bytes(),
       "section \"custom maps\" does not fit"},
  };
}

class BadPackTest : public ClientCustomDataLoaderTest, public ::testing::WithParamInterface<BadPackCase> {};

TEST_P(BadPackTest, IsRefusedWithThePacksName) {
  WritePack(GetParam().bytes);
  EXPECT_FALSE(data_.Load());
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, MissingText("Data/av-code45.pak"));
  EXPECT_NE(Log().find(GetParam().logText), std::string::npos) << Log();
  // A section that decoded well before the faulty one must not stay behind either.
  EXPECT_TRUE(data_.Items().empty()) << "nothing of a refused pack is kept";
}

INSTANTIATE_TEST_SUITE_P(Packs, BadPackTest, ::testing::ValuesIn(BadPacks()), test::CaseName());

TEST_F(ClientCustomDataLoaderTest, ApplyConnectSettingsCopiesTheAcceptedRecordIntoTheLoginValues) {
  test::ConnectRecordFields fields;
  fields.serverAddress = "198.51.100.20";
  fields.port = 44406;
  WriteRecord(fields);
  // ApplyConnectSettings takes no arguments and works from the shared objects, so the shared
  // custom data is loaded here, not the fixture's data_.
  ASSERT_TRUE(GetClientCustomData().Load());
  network::ApplyConnectSettings();
  const network::LoginValues& login = network::GetLoginValues();
  ASSERT_NE(login.serverAddress, nullptr);
  EXPECT_STREQ(login.serverAddress, "198.51.100.20");
  EXPECT_EQ(login.port, 44406);
  EXPECT_EQ(login.versionTag, ConnectionRecord::Instance().VersionTag());
  EXPECT_EQ(std::string(login.serial.begin(), login.serial.end()), fields.serial);
}

TEST_F(ClientCustomDataLoaderTest, ApplyConnectSettingsFallsBackToTheCustomDataCopy) {
  ASSERT_TRUE(GetClientCustomData().Load());
  // Resetting after the load leaves the record unaccepted, while the custom data still holds the
  // values it took from it.
  ConnectionRecord::Instance().Reset();
  network::ApplyConnectSettings();
  const network::LoginValues& login = network::GetLoginValues();
  EXPECT_STREQ(login.serverAddress, test::SampleConnectRecord().serverAddress.c_str());
  EXPECT_EQ(login.port, test::SampleConnectRecord().port);
  const std::string& version = test::SampleConnectRecord().version;
  // The tag is the version with characters shifted: position 0 gains 1, and tag position 4 is
  // version character 6 plus 5. A '5' there, code 53, becomes 58, a colon. The version therefore
  // needs at least seven characters.
  EXPECT_EQ(login.versionTag[0], version[0] + 1);
  EXPECT_EQ(login.versionTag[4], version[6] + 5);
}

// Empties the process-wide pet, follower and item tables first, because the test below checks
// exact counts.
class ApplyCustomTablesTest : public ClientCustomDataLoaderTest {
 protected:
  ApplyCustomTablesTest() {
    world::GetPetCustomItems().Clear();
    world::ClearCustomFollowers();
    assets::ClearCustomItemAssets();
  }
};

TEST_F(ApplyCustomTablesTest, ItemsBecomePetsOrFollowersByKindAndInvalidOnesAreSkipped) {
  CustomDataPackWriter pack = Pack();
  // The third value is the kind, and it decides where an item goes: 0 and 8 become pets, 5 a
  // follower, and 9 registers a model and nothing more. The type -1 sits in the middle to show
  // that later items are still handled.
  pack.Item(10, -1, 0, 0, 1.5f, "PetA.bmd", "")   // pet, action 3
      .Item(11, -1, 8, 0, 2.0f, "PetB.bmd", "")   // pet, action 8
      .Item(-1, -1, 0, 0, 1.0f, "Skip.bmd", "")   // invalid: no type
      .Item(12, -1, 5, 0, 0.5f, "Follow.bmd", "") // follower
      .Item(13, -1, 9, 0, 1.0f, "Plain.bmd", "")  // model only
      .ItemTexture(30000, "tex1.jpg", 1, 2)
      .ItemTexture(-1, "gap.jpg", 0, 0)
      .ItemTexture(30002, "tex3.jpg", 0, 0)
      .Records(PackSection::kRenderGroups, std::vector<uint8_t>(80, 1), 2)
      .Records(PackSection::kRenderGroupLinks, std::vector<uint8_t>(8, 2), 1)
      .Records(PackSection::kMonsters, std::vector<uint8_t>(144, 3), 1);
  WritePack(pack.Bytes());
  ASSERT_TRUE(data_.Load()) << Log();
  // Load() has decoded these sections but kept them in data_; this call hands them to the tables
  // checked below.
  data_.ApplyCustomTables();

  const auto& models = assets::RegisteredCustomItemModels();
  ASSERT_EQ(models.size(), 4u) << "the invalid record is skipped, the pass goes on";
  // A model number is the item type plus 1304, so type 10 gives 1314 and the follower's type 12
  // gives 1316.
  EXPECT_EQ(models[0].modelNumber, 10 + 1304);
  EXPECT_EQ(models[0].modelFolder, "Data\\Item\\");
  EXPECT_EQ(models[0].modelFile, "PetA.bmd");
  EXPECT_EQ(models[3].modelFile, "Plain.bmd");

  const auto& pets = world::GetPetCustomItems();
  EXPECT_EQ(pets.ItemTypes().size(), 4u);
  ASSERT_EQ(pets.Behaviours().size(), 2u);
  EXPECT_EQ(pets.Behaviours()[0].action, 3);
  EXPECT_FLOAT_EQ(pets.Behaviours()[0].scale, 1.5f);
  EXPECT_FLOAT_EQ(pets.Behaviours()[0].parameters[1], 0.5f);
  EXPECT_EQ(pets.Behaviours()[1].action, 8);

  ASSERT_EQ(world::CustomFollowerTable().size(), 1u);
  const world::CustomFollowerEntry* follower = world::FindCustomFollower(12);
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->modelNumber, 12 + 1304);
  EXPECT_EQ(follower->kind, 5);

  const auto& textures = assets::RegisteredCustomItemTextures();
  // Unlike the item pass, this one ends at the -1, so the valid 30002 behind it is not registered.
  ASSERT_EQ(textures.size(), 1u) << "the texture pass stops at the first invalid record";
  EXPECT_EQ(textures[0].path, "Item\\Texture\\tex1.jpg");
  EXPECT_EQ(textures[0].filter, 1);
  EXPECT_EQ(textures[0].wrapMode, 2);

  EXPECT_EQ(world::CGMRenderGroupMesh::GetInstance().BuiltGroupCount(), 2u);
  EXPECT_EQ(world::CGMRenderGroupMesh::GetInstance().LinkCount(), 1u);
  EXPECT_EQ(assets::CGMMonsterMng::GetInstance().CustomMonsterCount(), 1u);
  // Groups and links are emptied once handed over, so a second call would find none to pass on.
  // The monsters stay in data_.
  EXPECT_EQ(data_.RenderGroups().Count(), 0u) << "released after the hand-over";
  EXPECT_EQ(data_.RenderGroupLinks().Count(), 0u);
  EXPECT_EQ(data_.CustomMonsters().Count(), 1u);
}

}  // namespace
}  // namespace qx::client
