/*
 * Follows custom monsters from their binary records to live characters. A test builds records,
 * packs them into a custom data file and loads it; the tables then go to the monster manager, and
 * a spawn looks up the type, loads its model when needed and fills in a character. Managers,
 * character pool and custom data are shared by the whole process, so the fixture resets them
 * around each test. The last tests decode and reset single records without any of this.
 */
#include "assets/CustomMonsterModels.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelManager.h"
#include "assets/MonsterManager.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/CharacterPool.h"
#include "world/character/MonsterCreation.h"

namespace qx::assets {
namespace {

using test::PackSection;

// Records hold the folder with backslashes and the file without its extension, so this and "Ogre"
// together lead to the file at kModelPath.
constexpr char kModelFolder[] = "Monster\\Custom\\";
constexpr char kModelPath[] = "Data/Monster/Custom/Ogre.bmd";
// More than seven, so that the tests can see what happens to the actions after the seventh.
constexpr int kActions = 9;

// One 144-byte custom monster record, fields at their offsets.
std::vector<uint8_t> MonsterRecord(int32_t type, int32_t kind, float scale, std::string_view name,
                                   std::string_view folder, std::string_view file) {
  // Pads with zeros to the field's width. The value must not be longer than the width, or the
  // unsigned difference wraps round to a huge fill; a value of exactly that width ends without a
  // zero.
  const auto text = [](test::ByteWriter& w, std::string_view value, size_t width) {
    w.Bytes(value).Fill(0, width - value.size());
  };
  test::ByteWriter w;
  // The second number is the stored model number. It is deliberately nonsense, as the decoder has
  // to ignore it. Four numbers of 4 bytes and texts of 32, 64 and 32 bytes make 144.
  w.U32(static_cast<uint32_t>(type)).U32(0x12345678u).U32(static_cast<uint32_t>(kind));
  w.U32(std::bit_cast<uint32_t>(scale));
  text(w, name, 32);
  text(w, folder, 64);
  text(w, file, 32);
  return w.Take();
}

std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> bytes;
  for (const auto& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

// Sets up a game folder with one model of nine actions and clears the shared pools. The destructor
// undoes it in the same process, so a test may load and spawn freely.
class CustomMonsterTest : public ::testing::Test {
 protected:
  CustomMonsterTest() {
    test::WriteMinimalGameFolder(folder_.Path());
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    test::ModelSpec spec = test::SampleModelSpec(1, 2, kActions, 3);
    spec.meshes[0].texture = 0;
    spec.meshes[0].textureName = "ogre.jpg";
    folder_.WriteFile(kModelPath, test::WritePlainModelFile(spec));
    // Comes after the files are written, so that a lookup remembered from an earlier test's folder
    // can't hide them.
    client::data::ClearPathCache();
    world::CGMCharacter::Release();
    // Takes slot 3 and marks it live, so the pool holds a hero before anything is spawned.
    world::Hero = world::GetCharacter(3);
    world::Hero->Object.Live = true;
  }
  ~CustomMonsterTest() override {
    // Model numbers are the type plus a fixed base, so types 600 to 604 use 10006 to 10010.
    // Releasing them keeps a model from one test out of the next; a new type in a test must stay
    // inside this range.
    for (int n = 10000; n < 10020; ++n)
      if (BMD* model = CGMModelManager::GetInstance().TableRecord(n)) model->Release();
    CGMMonsterMng::GetInstance().SetEntries(nullptr, 0);
    world::CGMCharacter::Release();
    world::Hero = nullptr;
    client::GetClientCustomData().Clear();
    CGlobalBitmap::GetInstance().UnloadAllImages();
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
  }

  static test::CustomDataPackWriter Pack() {
    return test::CustomDataPackWriter(test::TestXorMask3(), test::TestPackKey());
  }
  // Loads the pack through the custom data and hands its tables over.
  bool LoadPack(const std::vector<uint8_t>& pack) {
    folder_.WriteFile("Data/av-code45.pak", pack);
    client::data::ClearPathCache();
    // Load only reads the pack. The tables are handed over after it succeeds, so a refused pack
    // never reaches the managers.
    if (!client::GetClientCustomData().Load()) return false;
    client::GetClientCustomData().ApplyCustomTables();
    return true;
  }
  bool LoadMonsters(const std::vector<std::vector<uint8_t>>& records) {
    return LoadPack(Pack().Records(PackSection::kMonsters, Join(records), static_cast<uint32_t>(records.size())).Bytes());
  }
  // The action speeds a plain read of the fixture gives.
  float FileSpeed(int action) const {
    // Reads the file into a model of its own, since the one in the manager's table may already
    // have had its speeds changed.
    BMD plain;
    EXPECT_TRUE(plain.Open("Data\\Monster\\Custom\\", "Ogre.bmd"));
    return plain.Actions.at(static_cast<size_t>(action)).PlaySpeed;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  test::FakeDialogs dialogs_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  CGMMonsterMng& monsters_ = CGMMonsterMng::GetInstance();
};

TEST_F(CustomMonsterTest, KindTwoMonsterTakesItsModelSevenActionSpeedsAndName) {
  ASSERT_TRUE(LoadMonsters({MonsterRecord(600, 2, 1.5f, "Ogre", kModelFolder, "Ogre")})) << Log();

  world::CHARACTER* ogre = world::CreateCustomMonster(600, 10, 20, 77);
  ASSERT_NE(ogre, nullptr) << Log();
  EXPECT_EQ(ogre->Object.Type, 10006);
  EXPECT_EQ(ogre->Key, 77);
  EXPECT_TRUE(ogre->Object.Live);
  EXPECT_EQ(ogre->Object.Kind, 2);
  EXPECT_FLOAT_EQ(ogre->Object.Scale, 1.5f);
  EXPECT_EQ(ogre->MonsterIndex, 600);
  EXPECT_EQ(ogre->TargetIndex, 3);
  EXPECT_STREQ(ogre->Name, "Ogre");
  // The entry has no model number until the spawn loads the model; type 600 then gets 10006.
  EXPECT_EQ(monsters_.FindEntry(600)->model, 10006);
  EXPECT_TRUE(monsters_.IsKindTwo(600));

  const BMD* model = CGMModelManager::GetInstance().TableRecord(10006);
  ASSERT_EQ(model->NumActions, kActions);
  // Kind 2 replaces the speeds of the first seven actions and makes the seventh hold its last key.
  // The other two must still match the file.
  const float speeds[] = {0.25f, 0.2f, 0.34f, 0.33f, 0.33f, 0.5f, 0.55f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(model->Actions[static_cast<size_t>(i)].PlaySpeed, speeds[i]) << i;
  EXPECT_EQ(model->Actions[6].HoldLastKey, 1);
  EXPECT_FLOAT_EQ(model->Actions[7].PlaySpeed, FileSpeed(7)) << "actions past the seventh keep their speed";
  EXPECT_FLOAT_EQ(model->Actions[8].PlaySpeed, FileSpeed(8));
}

TEST_F(CustomMonsterTest, OtherKindsPlayEveryActionAtAQuarter) {
  ASSERT_TRUE(LoadMonsters({MonsterRecord(601, 1, 1.0f, "", kModelFolder, "Ogre")})) << Log();
  world::CHARACTER* monster = world::CreateCustomMonster(601, 1, 1, 5);
  ASSERT_NE(monster, nullptr);
  EXPECT_STREQ(monster->Name, "") << "an empty name keeps the character's";
  EXPECT_FALSE(monsters_.IsKindTwo(601));
  const BMD* model = CGMModelManager::GetInstance().TableRecord(10007);
  for (int i = 0; i < kActions; ++i) EXPECT_FLOAT_EQ(model->Actions[static_cast<size_t>(i)].PlaySpeed, 0.25f) << i;
}

// The name table is searched by type and position. Y 20 matches and gives "Captain"; at y 21
// nothing matches, so the record's own name is used.
TEST_F(CustomMonsterTest, KindFourTakesTheNameListedForItsPosition) {
  ASSERT_TRUE(LoadPack(Pack()
                           .Records(PackSection::kMonsters, MonsterRecord(602, 4, 1.0f, "Guard", kModelFolder, "Ogre"), 1)
                           .Name(602, -1, 20, "Captain")
                           .Bytes()))
      << Log();
  world::CHARACTER* listed = world::CreateCustomMonster(602, 5, 20, 1);
  ASSERT_NE(listed, nullptr);
  EXPECT_STREQ(listed->Name, "Captain") << "x -1 in the table matches any x";
  world::CHARACTER* elsewhere = world::CreateCustomMonster(602, 5, 21, 2);
  ASSERT_NE(elsewhere, nullptr);
  EXPECT_NE(elsewhere, listed);
  EXPECT_STREQ(elsewhere->Name, "Guard");
}

TEST_F(CustomMonsterTest, SpawnsWithoutARecordOrModelCreateNothing) {
  ASSERT_TRUE(LoadMonsters({MonsterRecord(603, 1, 1.0f, "Ghost", kModelFolder, "Missing")})) << Log();
  EXPECT_EQ(world::CreateCustomMonster(700, 1, 1, 1), nullptr) << "not a custom type";
  EXPECT_EQ(world::CreateCustomMonster(603, 1, 1, 1), nullptr) << "its model file is missing";
  // The entry stays in the table after a failed load, but still without a model.
  EXPECT_EQ(monsters_.FindEntry(603)->model, -1);
  // The model is checked before a character is taken, so a failed spawn leaves the first slot
  // free.
  EXPECT_FALSE(world::GetCharacter(0)->Object.Live);
}

TEST_F(CustomMonsterTest, AMissingModelIsTriedAgainOnTheNextSpawn) {
  ASSERT_TRUE(LoadMonsters({MonsterRecord(604, 1, 1.0f, "Late", kModelFolder, "Late")})) << Log();
  EXPECT_EQ(world::CreateCustomMonster(604, 1, 1, 1), nullptr);
  folder_.WriteFile("Data/Monster/Custom/Late.bmd", test::WritePlainModelFile(test::SampleModelSpec(1, 2, 2, 3)));
  // The failed spawn may have left the path remembered as missing. Without this the new file might
  // not be found.
  client::data::ClearPathCache();
  world::CHARACTER* late = world::CreateCustomMonster(604, 1, 1, 1);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->Object.Type, 604 + kCustomMonsterModelBase);
}

TEST_F(CustomMonsterTest, EntriesKeepOnlyRecordsInUseInOrder) {
  CustomMonster records[3];
  records[0].type = 600;
  records[0].file = {'A'};
  // A type of -1 marks an unused record. The used ones around it keep their order, and a search
  // for -1 must not find it.
  records[1].type = -1;
  records[1].file = {'B'};
  records[2].type = 601;
  records[2].file = {'C'};
  monsters_.SetEntries(records, 3);
  ASSERT_EQ(monsters_.CustomMonsterCount(), 2u);
  EXPECT_EQ(monsters_.FindEntry(600)->file[0], 'A');
  EXPECT_EQ(monsters_.FindEntry(601)->file[0], 'C');
  EXPECT_EQ(monsters_.FindEntry(-1), nullptr);
}

TEST_F(CustomMonsterTest, TruncatedMonsterSectionIsRefusedAndKeepsNoEntries) {
  const std::vector<uint8_t> two = Join({MonsterRecord(600, 2, 1.0f, "A", kModelFolder, "Ogre"),
                                         MonsterRecord(601, 2, 1.0f, "B", kModelFolder, "Ogre")});
  // The section claims three records but holds the bytes of two, so the whole load fails instead
  // of keeping the two.
  EXPECT_FALSE(LoadPack(Pack().Records(PackSection::kMonsters, two, 2).ClaimCount(PackSection::kMonsters, 3).Bytes()));
  EXPECT_NE(Log().find("custom monsters"), std::string::npos) << Log();
  EXPECT_EQ(monsters_.CustomMonsterCount(), 0u);
}

TEST_F(CustomMonsterTest, RecordCountIsBoundedByTheBytesGiven) {
  std::vector<uint8_t> bytes = MonsterRecord(600, 2, 1.0f, "A", kModelFolder, "Ogre");
  // 144 + 100 = 244 bytes hold one whole record, so one entry is kept although the count says 5.
  bytes.resize(bytes.size() + 100, 0x41);  // a cut second record
  monsters_.SetCustomMonsters(bytes.data(), bytes.size(), 5);
  EXPECT_EQ(monsters_.CustomMonsterCount(), 1u);
}

TEST(CustomMonsterRecordTest, DecodesFieldsAndEndsTextsWithAZero) {
  std::vector<uint8_t> bytes = MonsterRecord(612, 0x104, 2.5f, std::string(32, 'n'), "Monster\\", "Boss");
  const CustomMonster monster = DecodeCustomMonster(bytes.data());
  EXPECT_EQ(monster.type, 612);
  EXPECT_EQ(monster.model, -1) << "a stored model number counts for nothing until the model is loaded";
  EXPECT_EQ(monster.kind, 0x104);
  EXPECT_FLOAT_EQ(monster.scale, 2.5f);
  // All 32 bytes of the field are used, so the last one gives way to the closing zero and 31
  // remain.
  EXPECT_EQ(std::string(monster.name.data()), std::string(31, 'n'));
  EXPECT_STREQ(monster.folder.data(), "Monster\\");
  EXPECT_STREQ(monster.file.data(), "Boss");
}

TEST(CustomMonsterRecordTest, ResetEmptiesTheRecordsOfBothTables) {
  CustomMonster monster;
  monster.type = 5;
  monster.file = {'x'};
  monster.folder = {'y'};
  EXPECT_TRUE(monster.IsUsed());
  monster.Reset();
  EXPECT_FALSE(monster.IsUsed());
  EXPECT_EQ(monster.folder[0], '\0');

  MonsterNameAt name;
  name.type = 3;
  name.x = 4;
  name.name = {'z'};
  EXPECT_TRUE(name.IsUsed());
  name.Reset();
  EXPECT_FALSE(name.IsUsed());
  // Minus one and not zero, because zero could be a real coordinate, while -1 stands for any x in
  // the name table.
  EXPECT_EQ(name.x, -1);
  EXPECT_EQ(name.extra, -1);
}

}  // namespace
}  // namespace qx::assets
