/*
 * Writes small table files into a temporary game folder, loads them by their backslash paths and
 * compares the process-wide tables with what was written. The fixture stands in for the platform:
 * it records dialog boxes and quit requests and sends the client log to a file in the same folder.
 * Failures fall into two groups. A missing binary table, or a checksummed table that is empty or
 * damaged, must give one box and one quit, while a missing text list or a damaged table without a
 * checksum is only logged. Since the tables, keys and mask outlive a test, the fixture clears the
 * tables at both ends.
 */
#include "assets/GameDataTables.h"

#include <gtest/gtest.h>

#include "tools/writers/MonsterModelFixtures.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/MonsterManager.h"
#include "assets/MonsterSkillTable.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/SampleMonsterRecords.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::assets {
namespace game_data_tables_test {

// The loaders and the file writers must share one mask. The constructor installs this one for
// loading and the tests pass it to the writers, so a different mask on either side would turn good
// files into damaged ones.
const test::Mask3& Mask() { return test::TestXorMask3(); }

// Holds the folder, the fake platform and the log for one test. Setup and cleanup sit in the
// constructor and destructor, so the globals are put back even when an assertion ends the test
// body early.
class GameDataTablesTest : public ::testing::Test {
 protected:
  GameDataTablesTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(Mask());
    // These are the same key constants that the tests hand to the writers, so a checksum computed
    // while writing matches the one computed while loading.
    SetGameDataTableKeys(test::kTestSkillKey, test::kTestFilterNameKey);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Allocation comes before clearing because the tables need storage before they can be emptied.
    // The clearing then removes rows that an earlier test in the same process may have left.
    AllocateGameDataTables();
    ClearGameDataTables();
    ClearMonsterSkillTable();
  }
  ~GameDataTablesTest() override {
    // The destructor body runs before the members are destroyed, so the log file is closed while
    // its folder still exists and the dialog service is unset before dialogs_ goes away.
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    // The monster manager is a singleton. Without this reset it would go into the next test with
    // entries whose array was local to a finished test body.
    CGMMonsterMng::GetInstance().SetEntries(nullptr, 0);
    ClearGameDataTables();
    ClearMonsterSkillTable();
  }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(relative, bytes);
    // Tests rewrite files under paths they have already loaded. Dropping the cached paths after
    // each write makes the next load look at the folder afresh.
    client::data::ClearPathCache();
  }
  void WriteText(const std::string& relative, const std::string& text) {
    folder_.WriteText(relative, text);
    client::data::ClearPathCache();
  }
  // The log is read back while it is still open for writing, so these checks depend on each line
  // reaching the file as soon as it is logged.
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }
  // Exactly one box with text, and one quit request with the start-up failure code.
  void ExpectQuitWith(const std::string& text) {
    // The text must appear both in the log and in the box, where it is compared as wide
    // characters. A test that provokes a second failure has to empty boxes and quitRequests first,
    // because the counts must be exactly one. The ASSERT lines guard the indexing below them and
    // leave only this helper, not the calling test.
    EXPECT_TRUE(Logged(text)) << Log();
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text, client::platform::Utf8ToWide(text));
    ASSERT_EQ(app_.quitRequests.size(), 1u);
    EXPECT_EQ(app_.quitRequests[0], 1);
  }
  void ExpectNoQuit() {
    EXPECT_TRUE(dialogs_.boxes.empty());
    EXPECT_TRUE(app_.quitRequests.empty());
  }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
};

// ---- The sample folder's tables --------------------------------------------

TEST_F(GameDataTablesTest, SampleTablesLoadAsLaidOut) {
  test::WriteSampleGameDataTables(folder_.Path(), "Por");
  client::data::ClearPathCache();
  // The directory part ends in two backslashes here, so these loads also show that a doubled
  // separator still finds the file.
  LoadDialogTable("Data\\Local\\Por\\\\Dialog.bmd");
  LoadMonsterNames("Data\\Local\\Por\\\\NpcName.txt");
  // Levels are stored in rows that the name list has created, so this load must follow
  // LoadMonsterNames.
  LoadMonsterLevels("Data\\Local\\Por\\\\MonsterLevel.txt");
  LoadSkillTable("Data\\Local\\Por\\\\Skill.bmd");
  LoadGateTable("Data\\Gate.bmd");
  LoadFilterTable("Data\\Local\\Filter.bmd");
  LoadFilterNameTable("Data\\Local\\FilterName.bmd");
  LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd");
  ExpectNoQuit();
  EXPECT_EQ(Log().find("may be damaged"), std::string::npos) << "the sample tables are whole\n" << Log();
  EXPECT_EQ(Log().find("without its \"end\""), std::string::npos) << Log();

  const DialogRecord& page = DialogTable()[0];
  EXPECT_STREQ(page.Text, "Bem-vindo, viajante.");
  EXPECT_EQ(page.AnswerCount, 2);
  EXPECT_EQ(page.NextPage[0], 1);
  EXPECT_EQ(page.Action[1], 1);
  EXPECT_STREQ(page.Answers[1], "Até logo.");
  EXPECT_STREQ(DialogTable()[1].Text, "Sou o guardião desta vila.");

  EXPECT_STREQ(GetMonsterName(2), "Lobo");
  // The valley's kinds, the NPCs, each named monster type of the places once, then the built-in rows.
  std::set<int> placeTypes;
  // Places may repeat a monster type, and the set counts it once. Monsters without a name get no
  // row in the file and are left out, otherwise the expected row count would be too high.
  for (const test::SamplePlace& place : test::SamplePlaces())
    for (const test::SamplePlaceMonster& monster : place.monsters)
      if (monster.name != nullptr) placeTypes.insert(monster.type);
  const size_t fileRows = std::size(test::kSampleMonsterRecords) + std::size(test::kSampleNpcs) + placeTypes.size();
  EXPECT_EQ(MonsterNameTable().Count, fileRows + 16);
  EXPECT_STREQ(GetMonsterName(test::kSampleFortGuardType), "Guarda imperial");
  // The javelin thrower, the boss and the rabbits, which share a model, each answer to their own name.
  EXPECT_STREQ(GetMonsterName(test::kSampleMonsterType), "Coelho");
  EXPECT_STREQ(GetMonsterName(test::kSampleJavelinThrowerType), "Lanceiro");
  EXPECT_STREQ(GetMonsterName(test::kSampleBossType), "Rei dos Coelhos");
  EXPECT_EQ(MonsterNameTable().Rows[1].Level, 4);
  // Every sample NPC answers to its own name.
  for (const test::SampleNpc& npc : test::kSampleNpcs) EXPECT_STREQ(GetMonsterName(npc.type), npc.name) << npc.type;
  EXPECT_STREQ(GetMonsterName(251), "Ferreiro");
  EXPECT_STREQ(GetMonsterName(238), "Alquimista");
  // Rows are numbered from zero, so the index fileRows is the first row after those of the file.
  EXPECT_EQ(MonsterNameTable().Rows[fileRows].Type, 900) << "the built-in rows follow the file's";

  EXPECT_STREQ(SkillAttributeTable()[2].Name(), "Bola de fogo");
  EXPECT_TRUE(IsSkillUseType1(2));
  EXPECT_TRUE(IsSkillUseType3(3));
  EXPECT_FALSE(IsSkillUseType1(3));
  EXPECT_TRUE(SkillAttributeTable()[3].IsMasterSkill());

  // The valley (world 1) and its autumn copy (world 0) each have the same
  // gate, which leads a few cells west within the world it lies in.
  struct GateCase {
    const char* name;
    int entrance, exit, world;
  };
  for (const GateCase& c : {GateCase{"autumn valley", test::kSampleAutumnGateEntrance, test::kSampleAutumnGateExit, 0},
                            GateCase{"valley", test::kSampleGateEntrance, test::kSampleGateExit, 1}}) {
    // The entrance number is an index into the gate table, and Target is again an index into that
    // table. The exit can therefore be looked up as a record of its own, and its world is compared
    // to prove that the gate does not lead into the other copy of the valley.
    const GateRecord& gate = GateTable()[static_cast<size_t>(c.entrance)];
    EXPECT_EQ(gate.Kind, 1) << c.name;
    EXPECT_EQ(gate.World, c.world) << c.name;
    EXPECT_EQ(gate.X1, test::kSampleGateX1) << c.name;
    EXPECT_EQ(gate.Y2, test::kSampleGateY2) << c.name;
    EXPECT_EQ(gate.Target, c.exit) << c.name;
    EXPECT_EQ(GateTable()[static_cast<size_t>(c.exit)].World, c.world) << c.name << ": the exit is in the same world";
    EXPECT_EQ(GateTable()[static_cast<size_t>(c.exit)].X1, test::kSampleGateExitX) << c.name;
  }

  EXPECT_EQ(FilterWordList().Count, 2);
  EXPECT_STREQ(FilterWordList().Words[1], "ofensa");
  EXPECT_EQ(FilterNameList().Count, 2);
  EXPECT_STREQ(FilterNameList().Words[0], "admin");

  // Three kinds of row are told apart: one filled by a record, one whose bytes are all 0xFF, which
  // a signed field reads as -1, and one no record names, which keeps the zeros left by clearing.
  EXPECT_EQ(GetMonsterSkillRow(1)->Skills[1], 3);
  EXPECT_EQ(GetMonsterSkillRow(0)->Skills[0], -1) << "row 0 is filled with 0xFF bytes";
  EXPECT_EQ(GetMonsterSkillRow(0)->Extra, -1);
  EXPECT_EQ(GetMonsterSkillRow(5)->Skills[0], 0) << "a row no record names keeps zero skills";
}

// ---- Missing and damaged files ------------------------------------------------

TEST_F(GameDataTablesTest, MissingBinaryTablesGiveTheNotFoundLineAndOneQuit) {
  // The binary loaders share one signature, so a plain function pointer is enough to run them all
  // through the same check.
  struct Loader {
    void (*load)(const char*);
    const char* path;
  };
  const Loader loaders[] = {{LoadDialogTable, "Data\\Local\\Por\\Dialog.bmd"},
                            {LoadSkillTable, "Data\\Local\\Por\\Skill.bmd"},
                            {LoadGateTable, "Data\\Gate.bmd"},
                            {LoadFilterTable, "Data\\Local\\Filter.bmd"},
                            {LoadFilterNameTable, "Data\\Local\\FilterName.bmd"},
                            {LoadMonsterSkillTable, "Data\\Local\\MonsterSkill.bmd"}};
  for (const Loader& loader : loaders) {
    SCOPED_TRACE(loader.path);
    // ExpectQuitWith wants exactly one box and one quit request, so what the previous loader left
    // behind is removed before each round.
    dialogs_.boxes.clear();
    app_.quitRequests.clear();
    loader.load(loader.path);
    // The message begins with the path exactly as the caller passed it, not with the place where
    // the file was looked for on disk.
    ExpectQuitWith(std::string(loader.path) + " - Arquivo não encontrado.");
  }
}

TEST_F(GameDataTablesTest, MissingTextTablesAreLoggedWithoutAQuit) {
  LoadMonsterNames("Data\\Local\\Por\\NpcName.txt");
  LoadMonsterLevels("Data\\Local\\Por\\MonsterLevel.txt");
  ExpectNoQuit();
  // The built-in rows are appended only once a name file has been read, so a missing file leaves
  // the table wholly empty.
  EXPECT_EQ(MonsterNameTable().Count, 0) << "not even the built-in rows are added";
  EXPECT_TRUE(Logged("[DataTables] Data\\Local\\Por\\NpcName.txt is missing")) << Log();
  EXPECT_TRUE(Logged("[DataTables] Data\\Local\\Por\\MonsterLevel.txt is missing")) << Log();
}

// Tables without a checksum are taken as they come; what a damaged copy
// shows (a text list without its end line, answer counts past the answers,
// words that are no text, gates the wrong way round) is logged, and the
// client goes on with what was read.
class UncheckedTableTest;
// One kind of damage: write puts the file in place, load reads it, and logged is the text that
// must appear in the log. Both steps are plain function pointers, so their lambdas cannot capture
// anything and the fixture is handed to write as an argument. The class is declared ahead because
// it in turn needs this struct as its parameter type.
struct UncheckedTableCase {
  const char* name;
  void (*write)(UncheckedTableTest& test);
  void (*load)();
  const char* logged;
};
// GoogleTest finds this overload through the namespace of the struct and prints the case name
// instead of the raw bytes of the pointers.
void PrintTo(const UncheckedTableCase& c, std::ostream* os) { *os << c.name; }

// The using lines make the protected write helpers public. The lambdas in the case list are not
// members of the fixture and could not call them otherwise.
class UncheckedTableTest : public GameDataTablesTest, public ::testing::WithParamInterface<UncheckedTableCase> {
 public:
  using GameDataTablesTest::Write;
  using GameDataTablesTest::WriteText;
};

TEST_P(UncheckedTableTest, TheDamageIsLoggedAndTheClientGoesOn) {
  GetParam().write(*this);
  GetParam().load();
  // Damage in a table without a checksum must not stop the client, so a box or a quit request
  // fails the case even if the right line was logged.
  ExpectNoQuit();
  EXPECT_TRUE(Logged(GetParam().logged)) << Log();
}

// The case names become parts of test names through the last lambda, so they may hold only
// letters, digits and underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Damages, UncheckedTableTest,
    ::testing::Values(
        UncheckedTableCase{"NameListCutBeforeItsEnd",
                           [](UncheckedTableTest& fixture) {
                             // Cutting the text at the first \"end\" keeps both rows whole and
                             // drops only the closing line. That works because the names A and B
                             // do not contain the word themselves.
                             std::string text = test::WriteNpcNameText({{3, "A"}, {4, "B"}});
                             text.resize(text.find("end"));
                             fixture.WriteText("Data/NpcName.txt", text);
                           },
                           [] { LoadMonsterNames("Data\\NpcName.txt"); },
                           "[DataTables] Data\\NpcName.txt ends without its \"end\" line after 2 rows"},
        UncheckedTableCase{"EmptyLevelList",
                           [](UncheckedTableTest& fixture) {
                             // An empty text list counts as a list without its closing line after
                             // 0 rows. It is neither reported as missing nor treated like an empty
                             // checksummed file, which makes the client quit.
                             fixture.WriteText("Data/MonsterLevel.txt", "");
                           },
                           [] { LoadMonsterLevels("Data\\MonsterLevel.txt"); },
                           "[DataTables] Data\\MonsterLevel.txt ends without its \"end\" line after 0 rows"},
        UncheckedTableCase{"DialogAnswerCountPastTheAnswers",
                           [](UncheckedTableTest& fixture) {
                             test::DialogPageRow page;
                             page.text = "oi";
                             // 99 lies outside the accepted 0..10. The page is written twice, so
                             // the line must report 2 pages, and it measures them against the 200
                             // records of the whole table rather than the two that were supplied.
                             page.answerCount = 99;
                             fixture.Write("Data/Dialog.bmd",
                                                                       test::WriteDialogTable({page, page}, Mask()));
                           },
                           [] { LoadDialogTable("Data\\Dialog.bmd"); },
                           "[DataTables] Data\\Dialog.bmd: 2 of 200 pages count answers outside 0..10"},
        UncheckedTableCase{"FilterWordsThatAreNoText",
                           [](UncheckedTableTest& fixture) {
                             fixture.Write(
                                 "Data/Local/Filter.bmd", test::WriteFilterTable({"feio", std::string("\x01\x02x")}, Mask()));
                           },
                           [] { LoadFilterTable("Data\\Local\\Filter.bmd"); },
                           "[DataTables] Data\\Local\\Filter.bmd: 1 of 2 words hold control bytes"},
        UncheckedTableCase{"GateCornersTheWrongWayRound",
                           [](UncheckedTableTest& fixture) {
                             test::GateRow gate;
                             gate.kind = 1;
                             // The first corner lies at 20 and the second at 10, so the rectangle
                             // runs backwards in x. The y values are left as the row type sets
                             // them.
                             gate.x1 = 20;
                             gate.x2 = 10;
                             fixture.Write("Data/Gate.bmd", test::WriteGateTable({gate}, Mask()));
                           },
                           [] { LoadGateTable("Data\\Gate.bmd"); },
                           "[DataTables] Data\\Gate.bmd: 1 gates have their corners the wrong way round"}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(GameDataTablesTest, ChangedChecksummedByteIsCorruptAndLeavesTheTableUntouched) {
  std::vector<uint8_t> names = test::WriteFilterNameTable({"admin"}, Mask(), test::kTestFilterNameKey);
  // One flipped bit is enough to break the checksum.
  names[3] ^= 0x01;
  Write("Data/Local/FilterName.bmd", names);
  // Marks the table with values the file does not hold. If the loader copied anything before
  // checking the sum, the count 7 or the word \"kept\" would be gone afterwards.
  FilterNameList().Count = 7;
  std::strcpy(FilterNameList().Words[0], "kept");
  LoadFilterNameTable("Data\\Local\\FilterName.bmd");
  ExpectQuitWith("Data\\Local\\FilterName.bmd - Arquivo corrompido.");
  EXPECT_EQ(FilterNameList().Count, 7);
  EXPECT_STREQ(FilterNameList().Words[0], "kept");

  dialogs_.boxes.clear();
  app_.quitRequests.clear();
  std::vector<uint8_t> skills = test::WriteSkillTable({{1, "Golpe", 1, 0}}, Mask(), test::kTestSkillKey);
  skills[88 + 2] ^= 0x40;
  Write("Data/Local/Por/Skill.bmd", skills);
  LoadSkillTable("Data\\Local\\Por\\Skill.bmd");
  ExpectQuitWith("Data\\Local\\Por\\Skill.bmd - Arquivo corrompido.");
  // The file gives skill 1 the use type 1, so a true result here would mean that the damaged table
  // had been taken over.
  EXPECT_FALSE(IsSkillUseType1(1)) << "nothing of the file was copied";
}

TEST_F(GameDataTablesTest, ShortChecksummedFilesAreCorrupt) {
  std::vector<uint8_t> skills = test::WriteSkillTable({}, Mask(), test::kTestSkillKey);
  // The table is complete apart from its last byte, so a file that is short by any amount has to
  // be refused, not only one that is clearly cut.
  skills.resize(skills.size() - 1);
  Write("Data/Local/Por/Skill.bmd", skills);
  LoadSkillTable("Data\\Local\\Por\\Skill.bmd");
  ExpectQuitWith("Data\\Local\\Por\\Skill.bmd - Arquivo corrompido.");

  // An empty file is not said to be damaged.
  dialogs_.boxes.clear();
  app_.quitRequests.clear();
  Write("Data/Local/Por/Skill.bmd", {});
  LoadSkillTable("Data\\Local\\Por\\Skill.bmd");
  ExpectQuitWith("Data\\Local\\Por\\Skill.bmd - Arquivo vazio.");
}

TEST_F(GameDataTablesTest, FilterTrailerIsNotChecked) {
  // The last argument replaces the trailer with a value unrelated to the contents. FilterName.bmd
  // would be refused for a wrong sum, but this table loads with its one word.
  Write("Data/Local/Filter.bmd", test::WriteFilterTable({"feio"}, Mask(), 0xDEADBEEF));
  LoadFilterTable("Data\\Local\\Filter.bmd");
  ExpectNoQuit();
  EXPECT_EQ(FilterWordList().Count, 1);
}

TEST_F(GameDataTablesTest, FilterCountsStopAtTheFirstEmptyRecordOrTheCapacity) {
  // None of the 1000 records is empty, so only the capacity can end the count.
  Write("Data/Local/Filter.bmd", test::WriteFilterTable(std::vector<std::string>(1000, "w"), Mask()));
  LoadFilterTable("Data\\Local\\Filter.bmd");
  EXPECT_EQ(FilterWordList().Count, 1000);

  // Loading over the full table must bring the count from 1000 down to 0. The word after the empty
  // record does not count, since counting ends at the first empty one.
  Write("Data/Local/Filter.bmd", test::WriteFilterTable({"", "after"}, Mask()));
  LoadFilterTable("Data\\Local\\Filter.bmd");
  EXPECT_EQ(FilterWordList().Count, 0) << "an empty first record is an empty filter";

  // A record filled to its 20 bytes still reads as a word of 19 characters.
  Write("Data/Local/Filter.bmd", test::WriteFilterTable({std::string(20, 'x')}, Mask()));
  // Twenty characters leave no room for a terminator in the record. The loader has to end the word
  // within its own 20 bytes, or reading it would run on into the next record.
  LoadFilterTable("Data\\Local\\Filter.bmd");
  EXPECT_EQ(std::strlen(FilterWordList().Words[0]), 19u);
}

TEST_F(GameDataTablesTest, ShortRecordFilesStopAtTheirEndWithALine) {
  test::DialogPageRow page;
  page.text = "first";
  // The last argument limits the file to two records although three pages are passed, so the third
  // page never reaches the disk.
  Write("Data/Local/Por/Dialog.bmd", test::WriteDialogTable({page, page, page}, Mask(), 2));
  // Set before loading, so that record 2 can be seen to keep its old text and not be overwritten
  // with zeros or leftover buffer bytes.
  std::strcpy(DialogTable()[2].Text, "before");
  LoadDialogTable("Data\\Local\\Por\\Dialog.bmd");
  EXPECT_STREQ(DialogTable()[1].Text, "first");
  EXPECT_STREQ(DialogTable()[2].Text, "before") << "records past the end are not written";
  EXPECT_TRUE(Logged("Data\\Local\\Por\\Dialog.bmd ends after 2 of 200 records")) << Log();

  test::GateRow gate;
  gate.kind = 1;
  std::vector<uint8_t> gates = test::WriteGateTable({gate}, Mask(), 3);
  // Three records less five bytes leave two whole ones and a part of the third. The part is not
  // counted, so the line says 2 of 1024.
  gates.resize(gates.size() - 5);
  Write("Data/Gate.bmd", gates);
  LoadGateTable("Data\\Gate.bmd");
  EXPECT_EQ(GateTable()[0].Kind, 1);
  EXPECT_EQ(GateTable()[2].Kind, 0);
  EXPECT_TRUE(Logged("Data\\Gate.bmd ends after 2 of 1024 records")) << Log();
  ExpectNoQuit();
}

TEST_F(GameDataTablesTest, MonsterSkillCountIsBoundedByTheFile) {
  test::MonsterSkillFileRow row;
  row.row = 7;
  row.skills = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  row.extra = 99;
  test::MonsterSkillFileRow outside;
  // The first row number past the table; the copy below uses -1 for the other side. Both records
  // come before the good one in the file, so the loader has to skip them and carry on instead of
  // stopping or writing out of bounds.
  outside.row = kMonsterSkillRows;
  outside.skills = {5};
  test::MonsterSkillFileRow negative = outside;
  negative.row = -1;
  // The header claims 4294967295 records while the file holds three. Reading must end with the
  // data, and the logged 3 includes the two records that were skipped.
  Write("Data/Local/MonsterSkill.bmd", test::WriteMonsterSkillTable({outside, negative, row}, Mask(), 0xFFFFFFFFu));
  LoadMonsterSkillTable("Data\\Local\\MonsterSkill.bmd");
  ExpectNoQuit();
  EXPECT_EQ(GetMonsterSkillRow(7)->Skills[9], 20);
  EXPECT_EQ(GetMonsterSkillRow(7)->Extra, 99);
  EXPECT_TRUE(Logged("MonsterSkill.bmd ends after 3 of 4294967295 records")) << Log();
}

// ---- Monster names and levels ---------------------------------------------------

std::vector<test::NpcNameRow> NumberedNames(int count) {
  // Types start at 2000, clear of the built-in types 900 to 915, so a lookup of a built-in type
  // cannot hit one of these rows by accident.
  std::vector<test::NpcNameRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back({2000 + i, "M" + std::to_string(i)});
  return rows;
}

TEST_F(GameDataTablesTest, NameTableCapacityLeavesRoomForTheBuiltInRowsThatFit) {
  // The table has 1024 rows. After 1010 from the file, 14 remain, so the built-in types 900 to 913
  // fit, the last of them in row 1023, while 914 and 915 are dropped.
  WriteText("Data/NpcName.txt", test::WriteNpcNameText(NumberedNames(1010)));
  LoadMonsterNames("Data\\NpcName.txt");
  EXPECT_EQ(MonsterNameTable().Count, kMonsterNameRows);
  EXPECT_EQ(MonsterNameTable().Rows[1023].Type, 913) << "14 of the 16 built-in rows fit";
  EXPECT_STREQ(GetMonsterName(913), "Golden Wraith");
  EXPECT_EQ(GetMonsterName(914), nullptr);

  ClearGameDataTables();
  // With 1100 names the file alone fills the table. Row 1023 then holds type 2000 + 1023 = 3023,
  // and the other 76 names are left out.
  WriteText("Data/NpcName.txt", test::WriteNpcNameText(NumberedNames(1100)));
  LoadMonsterNames("Data\\NpcName.txt");
  EXPECT_EQ(MonsterNameTable().Count, kMonsterNameRows);
  EXPECT_EQ(MonsterNameTable().Rows[1023].Type, 3023) << "the file fills the table; no built-in row";
}

TEST_F(GameDataTablesTest, BuiltInRowsCarryTheirLevels) {
  const uint16_t levels[] = {17, 18, 43, 36, 55, 46, 66, 72, 84, 94, 96, 88, 100, 93, 98, 105};
  size_t count = 0;
  const BuiltInMonsterName* rows = BuiltInMonsterNames(count);
  // Asserted rather than expected, because the loop uses count to index levels, which has 16
  // values.
  ASSERT_EQ(count, 16u);
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(rows[i].type, 900 + i);
    EXPECT_EQ(rows[i].level, levels[i]);
    // With a start position of 0, rfind can match only at the beginning, so this is a test for the
    // prefix.
    EXPECT_EQ(std::string(rows[i].name).rfind("Golden ", 0), 0u);
    EXPECT_LE(std::strlen(rows[i].name), 31u);
  }
}

TEST_F(GameDataTablesTest, NamesReadNamesQuotedStringsAndStopAtEnd) {
  // The text mixes the accepted forms: a comment line, spaces and tabs between fields, a quoted
  // name with a space and a bare word. The row after end is well formed, so only the end line can
  // keep it out.
  WriteText("Data/NpcName.txt",
            "// comment\n3 1 \"Big Rat\"\n4\t2\tSpider_2\n5 0 \"" + std::string(40, 'n') + "\"\nend\n6 0 Late\n");
  LoadMonsterNames("Data\\NpcName.txt");
  EXPECT_STREQ(GetMonsterName(3), "Big Rat");
  EXPECT_STREQ(GetMonsterName(4), "Spider_2");
  EXPECT_EQ(std::strlen(GetMonsterName(5)), 31u) << "names are cut to 31 characters";
  EXPECT_EQ(GetMonsterName(6), nullptr) << "nothing after end";
  EXPECT_STREQ(GetMonsterName(0), "") << "the first unfilled row has type 0 and an empty name";
}

TEST_F(GameDataTablesTest, LevelsGoToTheFirstRowOfTheirType) {
  WriteText("Data/NpcName.txt", test::WriteNpcNameText({{3, "A"}, {4, "B"}, {3, "C"}}));
  // Type 77 has no row and its level is dropped, but reading goes on, as the entry for type 0
  // after it still takes effect.
  WriteText("Data/MonsterLevel.txt", test::WriteMonsterLevelText({{3, 12}, {77, 50}, {0, 9}}));
  LoadMonsterNames("Data\\NpcName.txt");
  LoadMonsterLevels("Data\\MonsterLevel.txt");
  const MonsterNames& t = MonsterNameTable();
  EXPECT_EQ(t.Rows[0].Level, 12);
  EXPECT_EQ(t.Rows[2].Level, 0) << "only the first row of the type";
  EXPECT_EQ(t.Rows[1].Level, 0);
  // Three file rows and 16 built-in rows make Count 19, so the level for type 0 lands in Rows[19],
  // one row past the filled part.
  EXPECT_EQ(t.Rows[t.Count].Level, 9) << "type 0 reaches the first unfilled row";
}

TEST_F(GameDataTablesTest, CustomMonsterNamesAnswerWhenNoRowMatches) {
  // No name file is loaded here, so the answers can come only from the manager. The second record
  // has a file but no name, which must give null and not an empty string.
  CustomMonster records[2];
  records[0].type = 3000;
  std::strcpy(records[0].name.data(), "Custom");
  std::strcpy(records[0].file.data(), "Custom01");
  records[1].type = 3001;
  std::strcpy(records[1].file.data(), "Custom02");
  CGMMonsterMng::GetInstance().SetEntries(records, 2);
  EXPECT_STREQ(GetMonsterName(3000), "Custom");
  EXPECT_EQ(GetMonsterName(3001), nullptr) << "an empty custom name is no name";
}

TEST_F(GameDataTablesTest, SkillUseTypeTestsRefuseNumbersPastTheTable) {
  // 649 is the last valid number, so 650 is the first to be refused. The largest unsigned value is
  // tried as well, since it would turn into -1 and pass an upper bound check if it were handled as
  // signed.
  Write("Data/Skill.bmd", test::WriteSkillTable({{649, "Last", 1, 0}}, Mask(), test::kTestSkillKey));
  LoadSkillTable("Data\\Skill.bmd");
  EXPECT_TRUE(IsSkillUseType1(649));
  EXPECT_FALSE(IsSkillUseType1(650));
  EXPECT_FALSE(IsSkillUseType3(0xFFFFFFFFu));
}

TEST_F(GameDataTablesTest, ChecksumKeysComeFromTheDeploymentFile) {
  WriteText("Data/Custom/deployment.ini", test::DeploymentIniText());
  // The constructor has already set the test keys. They are overwritten so that the table load
  // below does not lean on them but on what was read from the ini file.
  SetGameDataTableKeys(0, 0);
  std::string error;
  ASSERT_TRUE(LoadGameDataTableKeys(error)) << error;
  Write("Data/Skill.bmd", test::WriteSkillTable({{1, "A", 3, 0}}, Mask(), test::kTestSkillKey));
  LoadSkillTable("Data\\Skill.bmd");
  EXPECT_TRUE(IsSkillUseType3(1));

  // Passing null for FilterNameKey must make loading fail, and the error has to name that key so
  // that the faulty entry can be found in the file.
  WriteText("Data/Custom/deployment.ini", test::DeploymentIniWithEntry("FilterNameKey", nullptr));
  EXPECT_FALSE(LoadGameDataTableKeys(error));
  EXPECT_NE(error.find("FilterNameKey"), std::string::npos) << error;
}

}  // namespace game_data_tables_test
}  // namespace qx::assets
