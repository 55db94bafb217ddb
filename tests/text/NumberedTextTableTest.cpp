/*
 * Checks how a text's number decides its region, which records of a Text.bmd file reach a table,
 * and what a lookup returns for a number the table lacks. The load tests write a file into a
 * temporary game folder with the same mask the loader is given, clear the path cache and load it
 * by its game path. Some tests use a local table; those for the sample folder use the process-wide
 * main and global tables, so they clear them before loading. Messages are checked by closing the
 * log and reading it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/SampleTexts.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/TextTableWriter.h"
#include "text/GlobalText.h"
#include "text/RegionTextTable.h"

namespace qx::text {
namespace {

// Bits 0 and 31, so the loads ask for codes 130 (USA, CAN) and 995 (FRN).
constexpr uint32_t kAssetRegions = 0x80000001u;

// ---- Region codes ----

TEST(TextRegions, TheTableGivesEachRegionItsBitAndCode) {
  struct Row {
    int bit;
    const char* name;
    uint16_t code;
  };
  const Row expected[] = {{0, "USA", 130}, {0, "CAN", 130}, {1, "JPN", 450}, {2, "TPE", 471},
                          {3, "PHI", 480}, {4, "CHN", 690}, {5, "BRA", 789}, {6, "KOR", 880},
                          {7, "THA", 885}, {8, "VIE", 893}, {31, "FRN", 995}};
  size_t count = 0;
  const TextRegion* rows = TextRegions(count);
  // Must stop here on a mismatch, since the loop below uses this count to index expected.
  ASSERT_EQ(count, std::size(expected));
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(rows[i].bit, expected[i].bit) << i;
    EXPECT_STREQ(rows[i].name, expected[i].name) << i;
    EXPECT_EQ(rows[i].code, expected[i].code) << i;
    EXPECT_EQ(GetRegionCode(expected[i].name), expected[i].code);
  }
  EXPECT_EQ(GetRegionCode("XYZ"), 0);
  EXPECT_EQ(GetRegionCode("usa"), 0) << "names compare exactly";
}

TEST(TextRegions, TheCodeIsTheThirdToFifthDigitOfTheNineDigitNumber) {
  struct Case {
    uint32_t number;
    uint32_t mask;
    bool kept;
  };
  // A number is kept when the region with its code has its bit in the mask: 0x2 is bit 1, code
  // 450, and 0x100 is bit 8, code 893. A code that no region has is refused even by 0xFFFFFFFF.
  const Case cases[] = {
      {11300001, kAssetRegions, true},    // "011300001": 130, bit 0
      {11300001, 0x2, false},             // ... but not for Japan alone
      {29950000, kAssetRegions, true},    // "029950000": 995, bit 31
      {13000001, kAssetRegions, false},   // "013000001": 300, no region
      {4500000, 0x2, true},               // "004500000": 450, bit 1
      {9999, kAssetRegions, false},       // "000009999": 0, no region has it
      {4294967295u, 0xFFFFFFFFu, false},  // "429496729" (first nine digits): 949
      {1189300000u, 0x100, true},         // "118930000": 893, bit 8
  };
  for (const Case& c : cases) EXPECT_EQ(IsTextInRegions(c.number, c.mask), c.kept) << c.number;
  EXPECT_EQ(GetTextRegionCode("001300000"), 130);
  EXPECT_EQ(GetTextRegionCode("0"), 0) << "shorter than two characters";
}

// ---- Loading ----

class NumberedTextLoadTest : public ::testing::Test {
 protected:
  // The log is opened before any load so that messages about damaged or absent files are caught.
  // The mask must be the one Load passes to WriteTextTable, or the records would not decode to the
  // texts written.
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::SetXorMask3(test::TestXorMask3());
    client::data::ClearPathCache();
  }
  void TearDown() override { ClientLogClose(); }

  // Overwrites the same file on each call, so one test can load several variants. The path cache
  // is cleared after the write so that a lookup made before it cannot be reused.
  bool Load(const test::TextTableFile& file, NumberedTextTable& table) {
    folder_.WriteFile("Data/Local/Eng/Text.bmd", test::WriteTextTable(file, test::TestXorMask3()));
    client::data::ClearPathCache();
    return LoadNumberedTextTable(table, "Data\\Local\\Eng\\Text.bmd", kAssetRegions);
  }
  // Closes the log before reading it, so messages logged later in the test are not seen. TearDown
  // closes it again, so ClientLogClose has to accept a second call.
  std::string Log() {
    ClientLogClose();
    return folder_.ReadText("QxError.log");
  }

  test::TempGameFolder folder_;
};

TEST_F(NumberedTextLoadTest, KeepsLowNumbersAndTheAskedRegionsAndTheFirstOfTwins) {
  test::TextTableFile file;
  // 9998 is kept without a region code; from 9999 on the code decides. Eight records leave five:
  // 9999 and 13000001 have no asked region and the second 5 is a duplicate. The explicit length 8
  // keeps the zero byte and the tail in the string, which would otherwise end at "cut".
  file.records = {{9998, "low", {}},
                  {9999, "region zero", {}},
                  {11300001, "usa", {}},
                  {13000001, "dropped", {}},
                  {5, "first", {}},
                  {5, "second", {}},
                  {7, std::string("cut\0tail", 8), {}},
                  {8, "", {}}};
  NumberedTextTable table;
  ASSERT_TRUE(Load(file, table));
  EXPECT_EQ(table.Size(), 5u);
  EXPECT_EQ(GetGlobalText(table, 9998), "low");
  EXPECT_EQ(GetGlobalText(table, 9999), "TEXT_NOT_FOUND_9999");
  EXPECT_EQ(GetGlobalText(table, 11300001), "usa");
  EXPECT_EQ(GetGlobalText(table, 13000001), "TEXT_NOT_FOUND_13000001");
  EXPECT_EQ(GetGlobalText(table, 5), "first") << "a number listed twice keeps its first text";
  EXPECT_EQ(GetGlobalText(table, 7), "cut") << "a text ends at its first zero byte";
  EXPECT_EQ(GetGlobalText(table, 8), "TEXT_NOT_FOUND_8") << "an empty text reads as missing";
}

TEST_F(NumberedTextLoadTest, DamagedFilesLoadAsFarAsTheyFit) {
  struct Case {
    const char* name;
    test::TextTableFile file;
    // What the load returns: false when it had to stop early, even though the texts read before
    // that point stay in the table.
    bool complete;
    size_t texts;
  };
  // Announces three records but holds two: both load, then the third is not found and the result
  // is false.
  test::TextTableFile truncated{{{1, "one", {}}, {2, "two", {}}}, 21575, 3};
  test::TextTableFile oversized{{{1, "one", {}}, {2, "two", 0x7FFFFFF0u}}, 21575, {}};
  test::TextTableFile hugeCount{{{1, "one", {}}}, 21575, 0x7FFFFFFF};
  test::TextTableFile wrongMagic{{{1, "one", {}}}, 0x4754 ^ 0x0101, {}};
  // A count of zero, like the negative one below, is a complete load that adds no text, although a
  // record follows.
  test::TextTableFile zeroCount{{{1, "one", {}}}, 21575, 0};
  test::TextTableFile negativeCount{{{1, "one", {}}}, 21575, -3};
  const Case cases[] = {
      {"TruncatedTail", truncated, false, 2},        {"OversizedLength", oversized, false, 1},
      {"CountBeyondTheFile", hugeCount, false, 1},   {"WrongMagic", wrongMagic, false, 0},
      {"ZeroCountLoadsNothing", zeroCount, true, 0}, {"NegativeCountLoadsNothing", negativeCount, true, 0},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, because a load keeps the texts already in a table.
    NumberedTextTable table;
    EXPECT_EQ(Load(c.file, table), c.complete) << c.name;
    EXPECT_EQ(table.Size(), c.texts) << c.name;
  }
  EXPECT_NE(Log().find("does not fit in the file"), std::string::npos);
}

TEST_F(NumberedTextLoadTest, AMissingFileOrHeaderLoadsNothing) {
  NumberedTextTable table;
  EXPECT_FALSE(LoadNumberedTextTable(table, "Data\\Local\\Eng\\Text.bmd", kAssetRegions));
  EXPECT_NE(Log().find("[Text] Data\\Local\\Eng\\Text.bmd is missing: its texts stay empty"), std::string::npos);
  // Three bytes are too few for the header, so the load fails as it does for an absent file.
  folder_.WriteFile("Data/Local/Eng/Text.bmd", {0x47, 0x54, 1});
  client::data::ClearPathCache();
  EXPECT_FALSE(LoadNumberedTextTable(table, "Data\\Local\\Eng\\Text.bmd", kAssetRegions));
  EXPECT_EQ(table.Size(), 0u);
}

TEST_F(NumberedTextLoadTest, TheSampleFolderGivesTheLoginRoadItsTexts) {
  test::WriteSampleTextTables(folder_.Path());
  client::data::ClearPathCache();
  // Both tables belong to the process and a load does not replace a number already present, so
  // texts left by another test would hide the file's.
  MainTextTable().Clear();
  GlobalTextTable().Clear();
  LoadTextTables("Por");
  for (const test::TextTableRecord& record : test::SampleLoginRoadTexts())
    EXPECT_EQ(GetGlobalText(static_cast<int>(record.number)), record.text);
  EXPECT_EQ(GetGlobalText(459), "Imagem salva em %s");
  for (const test::TextTableRecord& record : test::SampleMessageBoxTexts())
    EXPECT_EQ(GetGlobalText(static_cast<int>(record.number)), record.text);
  // The global table holds the item input box's three labels, the personal
  // shops' seven price lines and the utility menu's, VIP window's, ranking's
  // and command list's eight texts, apart from the main table's numbers.
  EXPECT_EQ(GlobalTextTable().Size(), 18u);
  EXPECT_EQ(GetGlobalText(GlobalTextTable(), 58), "Zen");
  EXPECT_EQ(GetGlobalText(GlobalTextTable(), 49), "Preço: %s zen");
  EXPECT_NE(GetGlobalText(49), "Preço: %s zen");
  // A second load adds nothing and replaces nothing.
  SetGlobalText(470, "changed");
  LoadTextTables("Por");
  EXPECT_EQ(GetGlobalText(470), "changed");
  MainTextTable().Clear();
}

// The texts the client reads on the README's road past the login (gathered
// from the "[TEXT] no text" lines of the road's runs), by where it reads them.
struct RoadTexts {
  const char* where;
  std::vector<int> numbers;
};
const RoadTexts kWorldRoadTexts[] = {
    {"the HUD menu's buttons", {3421, 3423, 3425, 1043, 364, 1744}},
    {"the system menu's buttons in the world", {381, 382, 383, 384, 385}},
    {"the helper's buttons", {3561, 3562, 3563}},
    {"button tips of the inventory, trade, personal shop and market", {225, 1125, 227, 1107, 1108, 3016}},
    {"the move window's maps and the mount and pet bars", {55, 37, 1187, 1214}},
    {"the class names the world's tables read", {3175, 3179, 3193, 3200, 3218, 3213, 3209, 2305}},
    {"the chat commands' words", {688, 753, 908, 909, 1117, 1118, 1136, 1137, 1354, 1356, 1357, 2228, 2243}},
    {"the gestures' keywords", {783, 2041, 2042}},
    {"a shop ware's price in the buy view", {1620}},
    {"the mixer's refusal of a hero below level 10", {663}},
    {"a dropped item that finds the bag full", {375}},
};

TEST_F(NumberedTextLoadTest, TheSampleFolderHoldsEveryTextTheWorldRoadReads) {
  test::WriteSampleTextTables(folder_.Path());
  client::data::ClearPathCache();
  MainTextTable().Clear();
  GlobalTextTable().Clear();
  LoadTextTables("Por");
  // rfind with start 0 can match only at the front, so a result of 0 means the text begins with
  // the placeholder and was missing.
  for (const RoadTexts& group : kWorldRoadTexts)
    for (int number : group.numbers)
      EXPECT_NE(GetGlobalText(number).rfind("TEXT_NOT_FOUND_", 0), 0u) << group.where << ": " << number;
  for (int number = 270; number <= 348; ++number)
    EXPECT_NE(GetGlobalText(number).rfind("TEXT_NOT_FOUND_", 0), 0u) << "the gestures' keyword " << number;
  // A number written twice keeps only its first text: every record must be its own.
  std::vector<int32_t> numbers;
  // Checks the records as written, because the loaded table has already dropped a duplicate. Only
  // the groups listed here are compared.
  for (const auto& group : {test::SampleLoginRoadTexts(), test::SampleWorldRoadTexts(), test::SampleChatWordTexts(),
                            test::SampleChatCommandTexts(), test::SampleShopTexts(), test::SampleHelperTexts(),
                            test::SampleHelpPageTexts(), test::SampleClassEvolutionTexts()})
    for (const test::TextTableRecord& record : group) numbers.push_back(static_cast<int32_t>(record.number));
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "a number written twice";
  MainTextTable().Clear();
}

TEST(GlobalTextLookup, AMissGivesAnOwnedPlaceholderNamingTheNumber) {
  NumberedTextTable empty;
  EXPECT_EQ(GetGlobalText(empty, 3405), "TEXT_NOT_FOUND_3405");
  const std::string first = GetGlobalText(empty, -5);
  const std::string second = GetGlobalText(empty, 6);
  EXPECT_EQ(first, "TEXT_NOT_FOUND_-5") << "an earlier placeholder survives the next miss";
  EXPECT_EQ(second, "TEXT_NOT_FOUND_6");
}

// A text the game folder's table lacks is named in the log, once, so a run
// shows which numbers its folder misses.
TEST(GlobalTextLookup, AMissOfTheMainTableIsLoggedOncePerNumber) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  // The sample folder supplies 1620, so texts left by another test would turn the miss into a hit.
  ClearGlobalTexts();
  SetGlobalText(5, "cinco");
  EXPECT_EQ(GetGlobalText(1620), "TEXT_NOT_FOUND_1620");
  EXPECT_EQ(GetGlobalText(1620), "TEXT_NOT_FOUND_1620");
  EXPECT_EQ(GetGlobalText(5), "cinco");
  ClientLogClose();
  const std::string log = folder.ReadText("QxError.log");
  const std::string line = "[TEXT] no text 1620 in the text table: shown as TEXT_NOT_FOUND_1620\r\n";
  const size_t first = log.find(line);
  // Has to stop when the line is absent: npos + 1 wraps to 0.
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "one line per number";
  // The space after 5 keeps numbers such as 50 from matching.
  EXPECT_EQ(log.find("no text 5 "), std::string::npos) << log;
  ClearGlobalTexts();
}

}  // namespace
}  // namespace qx::text
