/*
 * Checks the table of screen resolutions loaded from Data/Resolutions.xml and the parser that
 * splits a name such as 1280x720 into width and height. A table test puts its XML, if it has one,
 * into a temporary game folder before it constructs a ResolutionTable, so the file is there when
 * the table reads it. It then compares entries, lookups by index or name and the font name, and
 * for some bad input also the text of the log. The parser has a parameterised suite of its own
 * that uses neither folder nor log.
 */
#include "app/ResolutionList.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ClientLogFile.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

using test::ResolutionsXmlWriter;

class ResolutionListTest : public ::testing::Test {
 protected:
  // The log is opened inside the temporary folder before the test body runs, so lines written
  // while a table loads can be read back through Log().
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // TearDown runs before the fixture's members are destroyed, so the log is closed while folder_
  // still exists.
  void TearDown() override { ClientLogClose(); }

  void WriteTable(const ResolutionsXmlWriter& writer) { folder_.WriteText("Data/Resolutions.xml", writer.Text()); }
  // The tests call this while the log is still open, so they depend on each line having reached
  // the file by the time it was logged.
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
};

// Every field, the built-in extras included.
void ExpectEntry(const ResolutionInfo& entry, const ResolutionInfo& expected) {
  EXPECT_EQ(entry.index, expected.index);
  EXPECT_EQ(entry.name, expected.name);
  EXPECT_EQ(entry.width, expected.width);
  EXPECT_EQ(entry.height, expected.height);
  EXPECT_EQ(entry.fontSize, expected.fontSize);
  EXPECT_FLOAT_EQ(entry.viewFar, expected.viewFar);
  EXPECT_FLOAT_EQ(entry.viewFarIncrease, expected.viewFarIncrease);
  EXPECT_FLOAT_EQ(entry.widthFar, expected.widthFar);
  EXPECT_FLOAT_EQ(entry.widthFarIncrease, expected.widthFarIncrease);
  EXPECT_FLOAT_EQ(entry.widthNear, expected.widthNear);
  EXPECT_FLOAT_EQ(entry.widthNearIncrease, expected.widthNearIncrease);
  // The loop runs over the expected array, so a failure message ends with the position in extra
  // that differs.
  for (size_t i = 0; i < expected.extra.size(); ++i) EXPECT_FLOAT_EQ(entry.extra[i], expected.extra[i]) << i;
}

// The entry that FindByIndex answers with when no listed entry has the index asked for.
void ExpectBuiltIn(const ResolutionInfo& entry) {
  ExpectEntry(entry, ResolutionInfo{.index = 0,
                                    .name = "800x600",
                                    .width = 800,
                                    .height = 600,
                                    .fontSize = 13,
                                    .viewFar = 3200.0f,
                                    .viewFarIncrease = 270.0f,
                                    .widthFar = 1600.0f,
                                    .widthFarIncrease = 95.0f,
                                    .widthNear = 500.0f,
                                    .widthNearIncrease = 55.0f,
                                    .extra = {1.0f, 1.0f, 0.15f, 0.5f}});
}

TEST_F(ResolutionListTest, MissingFileLeavesOnlyTheBuiltInEntryForEveryIndexAndNoFontName) {
  const ResolutionTable table;
  EXPECT_TRUE(table.Entries().empty());
  EXPECT_EQ(table.FontName(), "");
  // A miss is not an error: even for 7 or -1 the entry returned has index 0, so a caller can tell
  // by comparing the index it asked for.
  for (int index : {0, 1, 7, -1}) ExpectBuiltIn(table.FindByIndex(index));
  EXPECT_EQ(table.FindIndexByName("800x600"), -1) << "the built-in entry is not part of the list";
  EXPECT_NE(Log().find("[RESOLUTIONS] Data\\Resolutions.xml nao encontrado"), std::string::npos);
}

TEST_F(ResolutionListTest, EntriesAreReadInFileOrderWithEveryField) {
  // Index 2 is written before index 1, so file order and index order differ and sorting the list
  // would show.
  WriteTable(ResolutionsXmlWriter()
                 .FontName("Tahoma")
                 .Resolution(2, "1280x720", 15, 3400.0f, 280.0f, 1700.0f, 99.0f, 520.0f, 57.5f)
                 .Resolution(1, "1024x768", 14));
  const ResolutionTable table;
  ASSERT_EQ(table.Entries().size(), 2u);
  EXPECT_EQ(table.FontName(), "Tahoma");
  const ResolutionInfo& wide = table.FindByIndex(2);
  // Comparing addresses shows that FindByIndex returns a reference to the listed element and not
  // to a copy, so the reference must not outlive the table.
  EXPECT_EQ(&wide, &table.Entries()[0]);
  // The extra values are not named here, so the loaded entry must carry whatever ResolutionInfo
  // gives them by default.
  ExpectEntry(wide, ResolutionInfo{.index = 2,
                                   .name = "1280x720",
                                   .width = 1280,
                                   .height = 720,
                                   .fontSize = 15,
                                   .viewFar = 3400.0f,
                                   .viewFarIncrease = 280.0f,
                                   .widthFar = 1700.0f,
                                   .widthFarIncrease = 99.0f,
                                   .widthNear = 520.0f,
                                   .widthNearIncrease = 57.5f});
  EXPECT_EQ(table.FindByIndex(1).name, "1024x768");
  // Index 0 is not in this file, so the fallback also applies when other entries were loaded.
  ExpectBuiltIn(table.FindByIndex(0));
}

TEST_F(ResolutionListTest, FileIsFoundWhateverTheCaseOfItsPathOnDisk) {
  // Both the folder and the file name differ in case from Data/Resolutions.xml, so on a
  // case-sensitive file system each part of the path has to be matched without regard to case.
  folder_.WriteText("data/RESOLUTIONS.xml", ResolutionsXmlWriter().Resolution(3, "1600x900", 16).Text());
  const ResolutionTable table;
  EXPECT_EQ(table.FindByIndex(3).width, 1600);
}

TEST_F(ResolutionListTest, MissingFontNameAttributeGivesTheDefaultFace) {
  WriteTable(ResolutionsXmlWriter().Resolution(1, "1024x768", 14));
  EXPECT_EQ(ResolutionTable().FontName(), "Arial Unicode MS");
}

TEST_F(ResolutionListTest, DuplicateIndexesAreKeptAndTheFirstIsFound) {
  WriteTable(ResolutionsXmlWriter().Resolution(4, "1366x768", 14).Resolution(4, "1440x900", 15));
  const ResolutionTable table;
  EXPECT_EQ(table.Entries().size(), 2u);
  // Name and index lookups are not inverses when indexes repeat: 1440x900 gives 4, but 4 gives
  // back 1366x768.
  EXPECT_EQ(table.FindByIndex(4).name, "1366x768");
  EXPECT_EQ(table.FindIndexByName("1440x900"), 4);
}

TEST_F(ResolutionListTest, NamesAreMatchedByteForByte) {
  WriteTable(ResolutionsXmlWriter().Resolution(5, "1920x1080", 18));
  const ResolutionTable table;
  EXPECT_EQ(table.FindIndexByName("1920x1080"), 5);
  EXPECT_EQ(table.FindIndexByName("1920X1080"), -1);
  // A trailing blank is enough for a miss, since the name is neither trimmed nor folded to one
  // case before the comparison.
  EXPECT_EQ(table.FindIndexByName("1920x1080 "), -1);
}

TEST_F(ResolutionListTest, MalformedXmlLeavesAnEmptyListAndLogsWhereItBroke) {
  // The text breaks off inside a start tag, after a complete fontname attribute. The font name is
  // still expected empty, so nothing read before the break may be kept.
  folder_.WriteText("Data/Resolutions.xml", "<Config><ResolutionsInfo fontname=\"Tahoma\"><Resolution index=\"1\"");
  const ResolutionTable table;
  EXPECT_TRUE(table.Entries().empty());
  EXPECT_EQ(table.FontName(), "");
  ExpectBuiltIn(table.FindByIndex(1));
  EXPECT_NE(Log().find("[RESOLUTIONS] Data\\Resolutions.xml invalido"), std::string::npos);
}

TEST_F(ResolutionListTest, AttributesThatAreMissingOrNotNumbersFallBackToZero) {
  // The first entry has no index and two attributes that are not numbers; the second has an index
  // and nothing else. Both stay in the list.
  WriteTable(ResolutionsXmlWriter()
                 .Entry({{"name", "1024x768"}, {"font_size", "big"}, {"view_far", "far"}})
                 .Entry({{"index", "2"}}));
  const ResolutionTable table;
  ASSERT_EQ(table.Entries().size(), 2u);
  const ResolutionInfo& first = table.Entries()[0];
  EXPECT_EQ(first.index, 0);
  EXPECT_EQ(first.fontSize, 0);
  EXPECT_FLOAT_EQ(first.viewFar, 0.0f);
  EXPECT_FLOAT_EQ(first.widthNearIncrease, 0.0f);
  EXPECT_EQ(table.FindByIndex(0).name, "1024x768") << "an entry with index 0 hides the built-in one";
  const ResolutionInfo& nameless = table.FindByIndex(2);
  EXPECT_EQ(nameless.name, "");
  // Width and height come from the name, so an entry without one has the size 0 by 0. It can still
  // be found by its index, and the load logs its size as invalid.
  EXPECT_EQ(nameless.width, 0);
  EXPECT_EQ(nameless.height, 0);
  EXPECT_NE(Log().find("[RESOLUTIONS] entrada 2 com tamanho invalido"), std::string::npos);
}

TEST_F(ResolutionListTest, XmlWithoutTheExpectedElementsGivesNoEntriesButTheDefaultFace) {
  // This XML is well formed, so the font name falls back to the default face and not to the empty
  // text that a missing or malformed file gives. The entry is not picked up because it lies
  // outside the expected elements.
  folder_.WriteText("Data/Resolutions.xml", "<Settings><Resolution index=\"1\" name=\"1024x768\"/></Settings>");
  const ResolutionTable table;
  EXPECT_TRUE(table.Entries().empty());
  EXPECT_EQ(table.FontName(), "Arial Unicode MS");
}

struct NameCase {
  // Label of the case, kept to letters and digits because googletest restricts the characters of a
  // parameterised test's name.
  std::string name;
  std::string text;
  int width;
  int height;
};

class ResolutionNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResolutionNameTest, SizeComesFromTheTextAroundTheFirstLowerCaseX) {
  // Both start at -1, so an expected 0 proves that the parser wrote the value and did not just
  // leave it alone.
  int32_t width = -1;
  int32_t height = -1;
  ParseResolutionName(GetParam().text, width, height);
  EXPECT_EQ(width, GetParam().width);
  EXPECT_EQ(height, GetParam().height);
}

// The text is split at the first lower-case x and each side is read up to its first non-digit:
// 800x600x32 gives 800 and, from 600x32, 600. Without that x both sizes are 0, even though
// 1024X768 begins with digits. An empty side gives 0 for that side alone, and 99999999999 is
// clamped to 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Names, ResolutionNameTest,
    ::testing::Values(NameCase{"Plain", "1280x720", 1280, 720},
                      NameCase{"TrailingTextAfterDigitsKeepsTheDigits", "1920x1080p60", 1920, 1080},
                      NameCase{"UpperCaseXIsNoSeparator", "1024X768", 0, 0},
                      NameCase{"EmptyName", "", 0, 0},
                      NameCase{"NothingBeforeTheX", "x768", 0, 768},
                      NameCase{"SecondXBelongsToTheHeight", "800x600x32", 800, 600},
                      NameCase{"LeadingBlanksAreSkippedLikeStrtol", " 640x 480", 640, 480},
                      NameCase{"HugeWidthClampsToInt32", "99999999999x10", 2147483647, 10}),
    test::CaseName());

}  // namespace
}  // namespace qx::client
