// The item table read from Item.bmd fixtures: fields, failures, lookups out
// of range, the earring names and the Monk weapons the load registers.
#include "world/character/ItemAttributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ConfigCache.h"
#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/StartupLoadServices.h"
#include "world/items/ItemAddOptionInfo.h"
#include "world/items/MonkSystem.h"
#include "world/items/RecordTableReader.h"
#include "world/items/SocketItemMgr.h"

namespace qx::world {
namespace item_table_test {

// The same file in two spellings: the loader gets this one and repeats it in its message boxes,
// while the temporary folder is written to with forward slashes.
constexpr const char* kPath = "Data\\Local\\Eng\\Item.bmd";
constexpr const char* kFile = "Data/Local/Eng/Item.bmd";

// Gives each test a temporary game folder, recorded dialogs and quit requests, and a log in that
// folder. The item table, the Monk weapons and the checksum key are global, so the constructor
// sets them to a known state and the destructor resets them.
class ItemTableTest : public ::testing::Test {
 protected:
  ItemTableTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    // With the key already set here, a test that wants it looked up in the deployment file must
    // call ForgetItemTableKey first.
    SetItemTableKey(test::kTestItemTableKey);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    CGMItemMng::GetInstance().Clear();
    GetMonkSystem().Reset();
  }
  ~ItemTableTest() override {
    // This body runs before the members are destroyed, so the log is closed while its folder still
    // exists and the dialog service is unset before dialogs_ goes away.
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    CGMItemMng::GetInstance().Clear();
    GetMonkSystem().Reset();
    ForgetItemTableKey();
    clientconfig::ClearConfigIntCache();
  }
  void Write(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(kFile, bytes);
    // Drops remembered path lookups, so the next Load looks for the file that was just written.
    client::data::ClearPathCache();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // One box with text and its caption, one quit with the start-up failure code.
  void ExpectQuitWith(const std::string& text, const std::u16string& caption) {
    // A failed ASSERT leaves this helper but not the calling test. It is needed before the first
    // box is indexed.
    ASSERT_EQ(dialogs_.boxes.size(), 1u) << Log();
    EXPECT_EQ(dialogs_.boxes[0].text, client::platform::Utf8ToWide(text));
    EXPECT_EQ(dialogs_.boxes[0].caption, caption);
    ASSERT_EQ(app_.quitRequests.size(), 1u);
    EXPECT_EQ(app_.quitRequests[0], 1);
    EXPECT_NE(Log().find("Item.bmd"), std::string::npos) << "the log names the file: " << Log();
  }
  // Refers to the live table, so a held reference shows later loads and clears and can be written
  // through.
  static ITEM_ATTRIBUTE& At(int type) { return CGMItemMng::GetInstance().GetItemAttribute(type); }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
};

TEST_F(ItemTableTest, WrittenFieldsReadBackAtTheirTypes) {
  test::ItemTableRow row;
  // A type is its group times 512 plus its index, so this is index 3 of group 7, type 3587.
  row.type = 7 * 512 + 3;
  row.name = "Elmo de Bronze";
  row.kind1 = 6;
  row.kind = 15;
  row.kind3 = 2;
  row.twoHand = 1;
  row.level = 230;
  row.slot = 2;
  row.skill = 44;
  row.cellWidth = 2;
  row.cellHeight = 3;
  row.damageMin = 11;
  // The two bytes differ, so reading them in the wrong order would give 0x3412.
  row.damageMax = 0x1234;
  row.blocking = 9;
  row.defense = 300;
  row.magicDefense = 301;
  row.auxByte1 = 0xA1;
  row.auxByte2 = 0xA2;
  row.durability = 70;
  row.magicPower = 555;
  row.requireStrength = 101;
  row.requireDexterity = 102;
  row.requireEnergy = 103;
  row.requireVitality = 104;
  row.requireCharisma = 105;
  row.requireLevel = 380;
  row.value = 77;
  row.zen = 0x01020304;
  row.ancientBonusStat = 5;
  // Zeros between the values make a shift by one slot visible: entry 6 would read 0 instead of 4.
  row.requireClass = {1, 0, 2, 0, 3, 0, 4, 0, 1, 0, 2, 0, 3, 0, 9};
  row.auxValue = 0xBEEF;
  Write(test::WriteItemTableFile({row}));
  CGMItemMng::GetInstance().Load(kPath);

  EXPECT_TRUE(dialogs_.boxes.empty()) << Log();
  EXPECT_TRUE(app_.quitRequests.empty());
  const ITEM_ATTRIBUTE& a = At(row.type);
  EXPECT_STREQ(a.Name, "Elmo de Bronze");
  EXPECT_EQ(a.Kind1, 6);
  EXPECT_EQ(a.Kind, 15);
  EXPECT_EQ(a.Kind3, 2);
  EXPECT_EQ(a.TwoHand, 1);
  EXPECT_EQ(a.Level, 230);
  EXPECT_EQ(a.Slot, 2);
  EXPECT_EQ(a.Skill, 44);
  EXPECT_EQ(a.CellWidth, 2);
  EXPECT_EQ(a.CellHeight, 3);
  // A cell measures 20 pixels in the normal size and 30 in the large one, so 2 by 3 cells give 40
  // by 60 and 60 by 90.
  EXPECT_FLOAT_EQ(a.GetPixelWidth(), 40.0f);
  EXPECT_FLOAT_EQ(a.GetPixelHeight(), 60.0f);
  EXPECT_FLOAT_EQ(a.GetLargeWidth(), 60.0f);
  EXPECT_FLOAT_EQ(a.GetLargeHeight(), 90.0f);
  EXPECT_EQ(a.DamageMin, 11);
  EXPECT_EQ(a.DamageMax, 0x1234);
  EXPECT_EQ(a.SuccessfulBlocking, 9);
  EXPECT_EQ(a.Defense, 300);
  EXPECT_EQ(a.MagicDefense, 301);
  EXPECT_EQ(a.AuxByte1, 0xA1);
  EXPECT_EQ(a.AuxByte2, 0xA2);
  EXPECT_EQ(a.Durability, 70);
  EXPECT_EQ(a.MagicPower, 555);
  EXPECT_EQ(a.RequireStrength, 101);
  EXPECT_EQ(a.RequireDexterity, 102);
  EXPECT_EQ(a.RequireEnergy, 103);
  EXPECT_EQ(a.RequireVitality, 104);
  EXPECT_EQ(a.RequireCharisma, 105);
  EXPECT_EQ(a.RequireLevel, 380);
  EXPECT_EQ(a.Value, 77);
  EXPECT_EQ(a.Zen, 0x01020304u);
  EXPECT_EQ(a.AncientBonusStat, 5);
  EXPECT_EQ(a.RequireClass[6], 4);
  EXPECT_EQ(a.RequireClass[14], 9);
  EXPECT_EQ(a.AuxValue, 0xBEEF);
  EXPECT_TRUE(a.IsSocketItem());
  EXPECT_TRUE(a.IsClassCode(6));
  CGMItemMng& items = CGMItemMng::GetInstance();
  // The class code comes from Kind1, the one field set to 6 above.
  EXPECT_EQ(items.GetItemClassCode(row.type), 6);
  EXPECT_EQ(items.GetItemKind(row.type), 15);
  EXPECT_EQ(items.GetItemKind3(row.type), 2);
  EXPECT_FALSE(items.IsLuckyItem(row.type));

  // The record round-trips byte for byte, the unnamed bytes included.
  std::vector<uint8_t> record = test::WriteItemTableRecord(row);
  // Bytes 71 and 139 belong to no named field, so they get values of their own here. A writer that
  // left them out would fail the memcmp below.
  record[71] = 0x71;
  record[139] = 0x39;
  ITEM_ATTRIBUTE read;
  ReadItemAttributeRecord(record.data(), read);
  uint8_t back[kItemAttributeRecordSize];
  WriteItemAttributeRecord(read, back);
  EXPECT_EQ(std::memcmp(back, record.data(), kItemAttributeRecordSize), 0);
}

TEST_F(ItemTableTest, ABadFileLeavesTheTableEmptyShowsItsBoxAndEndsTheClient) {
  const std::vector<uint8_t> good = test::WriteItemTableFile({{.type = 1, .name = "Espada"}}, 10);
  std::vector<uint8_t> flipped = good;
  // One changed bit in the stored bytes is enough to make the checksum disagree.
  flipped[5] ^= 0x40;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string box;
    std::u16string caption;
  };
  // The message depends on the kind of damage. Files of 4 and 100 bytes are shorter than one
  // 140-byte record and are reported by their size, a file of whole records with a wrong checksum
  // counts as corrupt, and one cut inside a record names both problems. Letters outside ASCII are
  // spelled as UTF-8 bytes, so the texts do not depend on the source encoding.
  const Case cases[] = {
      {"empty file", {}, std::string(kPath) + " - Arquivo vazio.", u"RazOveradave"},
      {"only a checksum's worth", {1, 2, 3, 4},
       std::string(kPath) + " - Arquivo incompleto: 4 bytes, nenhum registro inteiro.", u"RazOveradave"},
      {"less than one record", std::vector<uint8_t>(100, 0),
       std::string(kPath) + " - Arquivo incompleto: 100 bytes, nenhum registro inteiro.", u"RazOveradave"},
      {"one stored byte changed", flipped,
       std::string(kPath) + " - Arquivo corrompido: o valor de verifica\xC3\xA7\xC3\xA3o n\xC3\xA3o confere.",
       u"RazOveradave"},
      {"cut inside a record", std::vector<uint8_t>(good.begin(), good.end() - 5),
       std::string(kPath) + " - Arquivo incompleto: " + std::to_string(good.size() - 5) +
           " bytes n\xC3\xA3o formam registros inteiros; o valor de verifica\xC3\xA7\xC3\xA3o n\xC3\xA3o confere.",
       u"RazOveradave"},
      {"checksum of another key", test::WriteItemTableFile({}, 10, test::kTestItemTableKey ^ 1),
       std::string(kPath) + " - Arquivo corrompido: o valor de verifica\xC3\xA7\xC3\xA3o n\xC3\xA3o confere.",
       u"RazOveradave"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // ExpectQuitWith wants exactly one box and one quit request, so those of the previous case are
    // dropped.
    dialogs_.boxes.clear();
    app_.quitRequests.clear();
    Write(k.bytes);
    CGMItemMng::GetInstance().Load(kPath);
    ExpectQuitWith(k.box, k.caption);
    EXPECT_EQ(At(1).Name[0], '\0') << "nothing is loaded";
    EXPECT_EQ(At(6600).Name[0], '\0') << "the earring step does not run";
  }
}

TEST_F(ItemTableTest, AMissingFileEndsTheClientNamingIt) {
  // Nothing was written, so the temporary folder has no such file. This failure has an empty
  // caption, unlike those of a damaged file.
  CGMItemMng::GetInstance().Load(kPath);
  ExpectQuitWith(std::string(kPath) + " - Arquivo n\xC3\xA3o encontrado.", u"");
  EXPECT_EQ(At(6600).Name[0], '\0');
}

TEST_F(ItemTableTest, AMissingChecksumKeyEndsTheClient) {
  // Without a key in memory the loader turns to deployment.ini, which in this test gives none.
  ForgetItemTableKey();
  folder_.WriteText("Data/Custom/deployment.ini", test::DeploymentIniWithEntry("ItemTableKey", nullptr));
  // The table itself is good, so the missing key is the reason to quit. Write also clears the path
  // cache once both files exist.
  Write(test::WriteItemTableFile({{.type = 1, .name = "Espada"}}, 10));
  CGMItemMng::GetInstance().Load(kPath);
  ExpectQuitWith(std::string(kPath) + " - sem chave de verifica\xC3\xA7\xC3\xA3o em Data\\Custom\\deployment.ini.",
                 u"RazOveradave");
  // The log names the missing entry, which the box text leaves out.
  EXPECT_NE(Log().find("ItemTableKey"), std::string::npos) << Log();
  EXPECT_EQ(At(1).Name[0], '\0');
}

TEST_F(ItemTableTest, TheChecksumKeyComesFromTheDeploymentFile) {
  ForgetItemTableKey();
  folder_.WriteText("Data/Custom/deployment.ini", test::DeploymentIniText());
  client::data::ClearPathCache();
  Write(test::WriteItemTableFile({{.type = 1, .name = "Espada"}}, 10));
  CGMItemMng::GetInstance().Load(kPath);
  EXPECT_TRUE(app_.quitRequests.empty()) << Log();
  EXPECT_STREQ(At(1).Name, "Espada");
  // The key that was read stays set after the load, and it equals the one the table was written
  // with.
  EXPECT_EQ(GetItemTableKey(), test::kTestItemTableKey);
}

TEST_F(ItemTableTest, OutOfRangeTypesShareOneEmptyRecord) {
  ITEM_ATTRIBUTE& first = At(-1);
  first.CellWidth = 4;  // a careless caller writes into it
  // One below the range of 0 to 8191, one above it, and the largest 16-bit value. Each of these
  // lookups resets the shared record, so its contents last just until the next lookup out of
  // range.
  for (int type : {-1, 8192, 65535}) {
    SCOPED_TRACE(type);
    ITEM_ATTRIBUTE& empty = At(type);
    EXPECT_EQ(&empty, &first);
    EXPECT_EQ(empty.Slot, 255);
    EXPECT_EQ(empty.CellWidth, 0) << "emptied again on every lookup";
    EXPECT_EQ(empty.Name[0], '\0');
  }
  EXPECT_EQ(At(8191).Slot, 255) << "an unloaded slot is an empty record too";
}

TEST_F(ItemTableTest, OnlyAFullTableNamesTheEmptyEarrings) {
  test::ItemTableRow named;
  named.type = 6593;
  named.name = "Brinco Antigo";
  // Without a count the writer makes a full table, which is what lets the earring step run.
  Write(test::WriteItemTableFile({named}));
  CGMItemMng::GetInstance().Load(kPath);
  EXPECT_STREQ(At(6593).Name, "Brinco Antigo") << "a name read stays";
  // A left earring goes to slot 16 and a right one to 15. Level and required level get the same
  // number, here 137.
  EXPECT_STREQ(At(6600).Name, "Earring of Extreme Cold (Left)");
  EXPECT_EQ(At(6600).Slot, 16);
  EXPECT_EQ(At(6600).Level, 137);
  EXPECT_EQ(At(6600).RequireLevel, 137);
  EXPECT_STREQ(At(6601).Name, "Earring of Wrath (Right)");
  EXPECT_EQ(At(6601).Slot, 15);
  EXPECT_EQ(At(6601).Level, 67);
  EXPECT_EQ(At(6601).CellWidth, 1);
  EXPECT_EQ(At(6601).CellHeight, 1);
  EXPECT_EQ(At(6601).Durability, 50);
  EXPECT_EQ(At(6601).RequireClass[14], 1);
  EXPECT_STREQ(At(6608).Name, "Earring of Extreme Cold (Right)");

  // Names filled in by the first load could otherwise still be there and hide the result.
  CGMItemMng::GetInstance().Clear();
  // 6700 records include type 6600, so its empty name shows that the step was skipped and not that
  // the record was missing.
  Write(test::WriteItemTableFile({}, 6700));
  CGMItemMng::GetInstance().Load(kPath);
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_EQ(At(6600).Name[0], '\0') << "a table of 6700 records is not full";

  CGMItemMng::GetInstance().Clear();
  // 8194 records end at type 8193, two past the last slot. The load accepts the size without a
  // quit request.
  Write(test::WriteItemTableFile({{.type = 8193, .name = "Extra"}}, 8194));
  CGMItemMng::GetInstance().Load(kPath);
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_EQ(At(6600).Name[0], '\0') << "nor is one of 8194: extra records are read and ignored";
}

// Four rows of the same kind differ in group and index, and of these just types 50 and 51 may
// register.
TEST_F(ItemTableTest, MonkWeaponsRegisterInBothLookupModes) {
  test::ItemTableRow a;
  a.type = 50;
  a.kind = 3;
  test::ItemTableRow b = a;
  b.type = 51;
  test::ItemTableRow tooLow = a;  // below index 36: not a registered weapon
  tooLow.type = 20;
  test::ItemTableRow otherGroup = a;  // group 1: not a Monk weapon
  otherGroup.type = 512 + 50;
  // 1024 records cover groups 0 and 1, so the row of type 562 is in the file and is turned down
  // for its group.
  Write(test::WriteItemTableFile({a, b, tooLow, otherGroup}, 1024));
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    clientconfig::ClearConfigIntCache();
    // Put straight into the cache, so the test needs no settings file. It comes before Reset and
    // Load so that both run under the mode being tried.
    clientconfig::GetConfigIntCache()["FPS|MonkLookup"] = mode;
    GetMonkSystem().Reset();
    CGMItemMng::GetInstance().Load(kPath);
    CMonkSystem& monk = GetMonkSystem();
    // The seven entries include more than the two rows from the file. Those two take consecutive
    // pairs of numbers: 1704 and 1705, then 1706 and 1707.
    ASSERT_EQ(monk.Weapons().size(), 7u);
    EXPECT_EQ(monk.Weapons().at(1354).left, 1704);
    EXPECT_EQ(monk.Weapons().at(1354).right, 1705);
    EXPECT_EQ(monk.Weapons().at(1355).left, 1706);
    EXPECT_EQ(monk.Weapons().at(1355).right, 1707);
    EXPECT_TRUE(monk.IsMonkWeaponIndex(50));
    EXPECT_TRUE(monk.IsMonkWeaponIndex(51));
    EXPECT_FALSE(monk.IsMonkWeaponIndex(20));
    // Goes backwards from a hand's number to its weapon: 1707 is the right one of 1355.
    EXPECT_EQ(monk.MapId(1707), 1355);
    // A second load has to reuse the entries; a newly given pair would move the left number of
    // 1355 away from 1706.
    CGMItemMng::GetInstance().Load(kPath);
    EXPECT_EQ(monk.Weapons().size(), 7u) << "loading again registers nothing new";
    EXPECT_EQ(monk.Weapons().at(1355).left, 1706);
  }
}

TEST_F(ItemTableTest, TheStartUpLoadReadsTheItemTableItsAddOptionsAndTheSocketOptions) {
  Write(test::WriteItemTableFile({{.type = 1, .name = "Espada"}}));
  // The last value, 60, is the duration read back below.
  folder_.WriteFile("Data/Local/ItemAddOption.bmd", test::WriteItemAddOptionTable({{7168, 1, 40, 0, 0, 60}}));
  folder_.WriteFile("Data/Local/Eng/SocketItem.bmd",
                    test::WriteSocketItemTable({{0, 3, 0, 1, "Fogo", 1, {1, 2, 3, 4, 5}, {}}}));
  // The two files above did not go through Write, so the path cache is cleared by hand before they
  // are looked up.
  client::data::ClearPathCache();
  // The interface is used as it is, so its own default loading runs and not an override.
  IStartupLoadServices defaults;
  defaults.LoadNeighbourTable(NeighbourTable::kItemNames, kPath);
  // The path has a doubled backslash and must still reach the file written under Data/Local/Eng.
  defaults.LoadNeighbourTable(NeighbourTable::kSocketItems, "Data\\Local\\Eng\\\\SocketItem.bmd");
  defaults.LoadNeighbourTable(NeighbourTable::kQuests, "Data\\Local\\Eng\\Quest.bmd");  // not read here yet
  EXPECT_TRUE(app_.quitRequests.empty()) << Log();
  EXPECT_STREQ(At(1).Name, "Espada");
  EXPECT_EQ(GetItemAddOptionInfo().Entry(7168).duration, 60u);
  EXPECT_EQ(GetSocketItemMgr().GetSocketOptionName(0, 3), "Fogo");
  // The fixture does not reset the socket options, so they are dropped here to keep them out of
  // later tests.
  GetSocketItemMgr().Clear();
}

}  // namespace item_table_test
}  // namespace qx::world
