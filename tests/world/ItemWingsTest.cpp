// The wing table from a written pack section, the built-in defaults and the
// wing text file, and the text file's parser case by case.
#include "world/ItemWings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::world {
namespace item_wings_test {

// A valid data line for group 13, index 20 (type 6676) with its values.
std::string Line(int group, int index, const std::string& values = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1",
                 const std::string& name = "\"Asa\"") {
  // The type of a line is group * 512 + index, so 12 and 180 give 6324. The values must be twenty
  // numbers, the last being the drawing class, and the name must bring its own quotes.
  return std::to_string(group) + " " + std::to_string(index) + " " + values + " " + name + "\n";
}

TEST(CustomWingTextTest, WholeFileOrNothing) {
  struct Case {
    const char* why;
    std::string text;
    bool accepted;
  } const cases[] = {
      {"a line and the end mark", Line(12, 100) + "end\n", true},
      {"comments and blank lines around", "// wings\n\n" + Line(12, 100) + "  end  // done\n// after\n\n", true},
      {"no end mark", Line(12, 100), false},
      {"a data line after the end", Line(12, 100) + "end\n" + Line(12, 101), false},
      {"end mark alone", "end\n", false},
      {"a word starting with e", Line(12, 100) + "ending\n", false},
      {"a value of 65536", Line(12, 100, "65536 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1") + "end\n", false},
      {"drawing class 3", Line(12, 100, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 3") + "end\n", false},
      {"group 16", Line(16, 1) + "end\n", false},
      {"index 512", Line(12, 512) + "end\n", false},
      {"a slash in the name", Line(12, 100, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1", "\"a/b\"") + "end\n",
       false},
      {"a 32-character name", Line(12, 100, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1",
                                   "\"" + std::string(32, 'x') + "\"") + "end\n", false},
      {"an escaped quote in the name", Line(12, 100, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1",
                                            "\"a\\\"b\"") + "end\n", true},
      {"something after the name", Line(12, 100, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1", "\"a\" x") +
                                       "end\n", false},
      {"nineteen values", Line(12, 100, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19") + "end\n", false},
      {"the same type twice", Line(12, 100) + Line(12, 100) + "end\n", false},
      {"a negative value", Line(12, 100, "-1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 1") + "end\n", false},
  };
  for (const Case& c : cases) {
    std::vector<CustomWingLine> lines;
    EXPECT_EQ(ParseCustomWingText(c.text, lines), c.accepted) << c.why;
    // A rejected text must hand back no lines at all, even when valid lines came before the bad
    // one, so a caller never sees half a file.
    if (!c.accepted) {
      EXPECT_TRUE(lines.empty()) << c.why;
    }
  }
  std::string many;
  // Each line has its own index from 0 to 256, all below 512, so neither the duplicate rule nor
  // the index limit can cause the refusal; only the count of 257 does.
  for (int i = 0; i < 257; ++i) many += Line(12, i);
  std::vector<CustomWingLine> lines;
  EXPECT_FALSE(ParseCustomWingText(many + "end\n", lines)) << "257 data lines";
  std::string enough;
  for (int i = 0; i < 256; ++i) enough += Line(12, i);
  // The limit itself is accepted: 256 lines pass. The assert stops the test here on failure, since
  // the checks below index into the list.
  ASSERT_TRUE(ParseCustomWingText(enough + "end\n", lines));
  EXPECT_EQ(lines.size(), 256u);
  // The twentieth value sits at index 19, and the name is stored without its quotes.
  EXPECT_EQ(lines[5].values[19], 1);
  EXPECT_EQ(lines[5].name, "Asa");
}

// Runs the wing table's load against a pack section built in memory and a temporary game folder. A
// test adds rows to the pack or writes the text file first, then calls Load and looks types up in
// the shared table.
class ItemWingsTest : public ::testing::Test {
 protected:
  ItemWingsTest() : pack_(test::TestXorMask3(), test::TestPackKey()) {
    // The reading side gets the same mask the pack writer was built with.
    client::SetXorMask3(test::TestXorMask3());
    // The log goes into the temporary folder so that tests can read back what a load reported.
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    CGMItemWings::GetInstance().ClearWings();
  }
  ~ItemWingsTest() override {
    // The log is closed here because the folder member is destroyed only after this body has run.
    ClientLogClose();
    CGMItemWings::GetInstance().ClearWings();
  }
  bool Load() {
    // The reader is given a pointer into these bytes, so the vector has to live until the load is
    // done.
    const std::vector<uint8_t> section = pack_.SectionBytes(test::PackSection::kWings);
    client::ByteReader reader(section.data(), section.size());
    // Paths looked up by an earlier test belong to another folder, so they are dropped before the
    // text file is searched for.
    client::data::ClearPathCache();
    return CGMItemWings::GetInstance().Load(reader);
  }
  static const CustomWingEntry* Find(int type) { return CGMItemWings::GetInstance().FindWing(type); }
  test::TempGameFolder folder_;
  test::CustomDataPackWriter pack_;
};

TEST_F(ItemWingsTest, AnEmptySectionGivesTheBuiltInDefaults) {
  ASSERT_TRUE(Load());
  EXPECT_EQ(CGMItemWings::GetInstance().EntryCount(), 46u);
  const CustomWingEntry* wing = Find(6324);
  ASSERT_NE(wing, nullptr);
  EXPECT_EQ(wing->rateUp, 155);
  EXPECT_EQ(wing->effectClass, 2);
  // Both effect classes occur among the defaults: 2 for type 6324 and 1 for 6428.
  EXPECT_EQ(Find(6428)->effectClass, 1);
  EXPECT_EQ(Find(6410)->rateDown, 29);
  EXPECT_EQ(Find(6181), nullptr) << "not a wing";
  EXPECT_TRUE(IsBuiltInWingType(6624));
  EXPECT_FALSE(IsBuiltInWingType(6565));
}

TEST_F(ItemWingsTest, PackEntriesComeFirstAndTheTextFileOverridesBuiltInTypes) {
  test::WingEntryRow own;
  own.type = 6173;  // built in: the pack's entry wins over the default
  // Value 0 becomes defensePerLevel, value 5 addOptions[0][0] and value 19 effectClass, as the
  // checks after the load show.
  own.values[0] = 9;
  own.values[19] = 1;
  test::WingEntryRow custom;
  custom.type = 6700;
  custom.values[5] = 80;
  custom.modelName = "MyWing";
  pack_.Wing(own).Wing(custom);
  // The first line names type 12 * 512 + 37 = 6181, which is no built-in wing, and the second
  // names 6324, which is.
  folder_.WriteText("Data/Local/CustomWing.tv21.txt",
                    "// overrides\n" + Line(12, 37) + Line(12, 180, "7 200 2 60 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1") +
                        "end\n");
  ASSERT_TRUE(Load());
  // The 46 defaults plus the new type 6700 make 47. Types 6173 and 6324 replace their defaults
  // instead of adding entries, and the skipped line adds none.
  EXPECT_EQ(CGMItemWings::GetInstance().EntryCount(), 47u);
  EXPECT_EQ(Find(6173)->defensePerLevel, 9);
  EXPECT_EQ(Find(6173)->effectClass, 1);
  EXPECT_EQ(Find(6700)->addOptions[0][0], 80);
  EXPECT_STREQ(Find(6700)->modelName, "MyWing");
  EXPECT_EQ(Find(6181), nullptr) << "12/37 is not built in: its line is skipped";
  const CustomWingEntry* line = Find(12 * 512 + 180);  // 6324, built in
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->defensePerLevel, 7);
  // The line's second value, 200, replaces the default rate of 155, and its last value changes the
  // class from 2 to 1.
  EXPECT_EQ(line->rateUp, 200);
  EXPECT_EQ(line->effectClass, 1);
}

TEST_F(ItemWingsTest, ABadTextFileChangesNothing) {
  // The data line is the one that overrides 6324 in the test above; only the end mark is left out.
  folder_.WriteText("Data/Local/CustomWing.tv21.txt", Line(12, 180, "7 200 2 60 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1"));
  // A refused text file does not fail the load; it is reported in the log by its name.
  ASSERT_TRUE(Load());
  EXPECT_EQ(Find(6324)->defensePerLevel, 0) << "no end mark: the default stays";
  EXPECT_EQ(Find(6324)->rateUp, 155);
  EXPECT_NE(folder_.ReadText("QxError.log").find("CustomWing.tv21.txt"), std::string::npos);
}

TEST_F(ItemWingsTest, ASectionLongerThanItsBytesIsRefused) {
  test::WingEntryRow one;
  one.type = 6700;
  // One row is written while the section claims three, so the reader runs out of bytes.
  pack_.Wing(one).ClaimCount(test::PackSection::kWings, 3);
  // This entry is set before the load to show that a failed load neither clears nor replaces the
  // table.
  CGMItemWings::GetInstance().SetWing(6701, CustomWingEntry{});
  EXPECT_FALSE(Load());
  EXPECT_NE(Find(6701), nullptr) << "the table stays as it was";
}

TEST_F(ItemWingsTest, UnsafeModelNamesAreRefusedWithALogLine) {
  test::WingEntryRow climbing;
  climbing.type = 6700;
  climbing.modelName = "..\\..\\etc";
  test::WingEntryRow unterminated;
  unterminated.type = 6701;
  unterminated.modelName = std::string(32, 'w');
  pack_.Wing(climbing).Wing(unterminated);
  // The load accepts both rows; their names are refused only when the models are registered.
  ASSERT_TRUE(Load());
  CGMItemWings::GetInstance().RegisterCustomWingModels();
  // The log is still open when it is read, so its lines must already have reached the file.
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("wing 6700: model name refused"), std::string::npos) << log;
  EXPECT_NE(log.find("wing 6701: model name refused"), std::string::npos) << log;
}

}  // namespace item_wings_test
}  // namespace qx::world
