/*
 * Checks the translation of interface texts through a per-language file of source and target pairs
 * separated by a tab. The fixture writes such a file into a temporary game folder and builds a
 * table for a language code; the table reads its file on the first translation or on an explicit
 * load. Exact entries, wildcard patterns and number placeholders are tried against one sample
 * file, then the load limits, the switched-off states and the answer cache. The helpers for number
 * templates, trimming, filling and pattern matching are tested directly at the end.
 */
#include "text/TranslationTable.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Preferences.h"
#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/support/VarnelWriter.h"

namespace qx::text {
namespace {

// A small table with exact, wildcard and number entries.
std::string SampleVarnel() {
  // The order of entries matters. Of two patterns that both fit, the earlier wins, while of two
  // exact lines with the same source the later one replaces the first.
  return test::VarnelWriter()
      .Comment(" translations of the login road")
      .Entry("Level 10", "Nivel 10")
      .Entry("@ joined the party", "@ entrou no grupo")
      .Entry("@ has 5 points", "@ tem 5 pontos")
      .Entry("Gold: @", "Ouro: @")
      .Entry("Gold: @ zen", "first pattern never wins over an earlier one")
      .Entry("Hello", "Oi")
      .Entry("Hello", "Ola")
      .Entry("Too many #", "Demais # # #")
      .Entry("Exact @ free", "x")
      .Entry("Drop capture", "Solta @")
      .Entry("   Padded   ", "\tAcolchoado  ")
      .Entry("Tabbed", "one\ttwo")
      .Line("no tab on this line")
      .Line("\t")
      .Entry("   ", "blank source")
      .Text();
}

class TranslationTableTest : public ::testing::Test {
 protected:
  // The file must be on disk and the path cache cleared before the table first translates, because
  // that is when it looks for the file. Calling this twice with one code overwrites the earlier
  // file.
  TranslationTable Loaded(const std::string& content, const std::string& code = "Eng") {
    folder_.WriteText("Data/Local/" + code + "/Varnel.txt", content);
    client::data::ClearPathCache();
    return TranslationTable(code);
  }
  test::TempGameFolder folder_;
};

struct TranslateCase {
  const char* name;
  std::string text;
  std::string expected;
};

// Joins the folder fixture with the parameter interface, so each case gets its own folder and a
// freshly loaded table.
class TranslateTextTest : public TranslationTableTest, public ::testing::WithParamInterface<TranslateCase> {};

TEST_P(TranslateTextTest, TranslatesAsTheTableSays) {
  TranslationTable table = Loaded(SampleVarnel());
  EXPECT_EQ(table.Translate(GetParam().text), GetParam().expected);
  // The second call can be answered from the cache, which must hold the finished text and not a
  // half-filled template.
  EXPECT_EQ(table.Translate(GetParam().text), GetParam().expected) << "the cached answer is the same";
}

// Numbers on both sides become "#" before comparing: "Level 10" is stored as "Level #", so "Level
// 99" matches and 99 fills "Nivel #". A name caught by "@" is put back with its own digits, as
// Player7 shows. With three placeholders and one number, "Too many 3" fills the first and leaves
// the other two.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateTextTest,
    ::testing::Values(TranslateCase{"NumbersCompareAsPlaceholders", "Level 99", "Nivel 99"},
                      TranslateCase{"ADifferentNumberTemplateMisses", "Level 5 of 7", "Level 5 of 7"},
                      TranslateCase{"WildcardCapturesAName", "Bob joined the party", "Bob entrou no grupo"},
                      TranslateCase{"TheCaptureKeepsItsNumber", "Player7 joined the party", "Player7 entrou no grupo"},
                      TranslateCase{"ALiteralNumberGoesToTheTranslation", "Bob has 10 points", "Bob tem 10 pontos"},
                      TranslateCase{"GroupedNumbersAreOneRun", "Gold: 1,234.50", "Ouro: 1,234.50"},
                      TranslateCase{"TheEarlierPatternWins", "Gold: 7 zen", "Ouro: 7 zen"},
                      TranslateCase{"TheLaterOfTwoExactLinesWins", "Hello", "Ola"},
                      TranslateCase{"SurplusPlaceholdersStay", "Too many 3", "Demais 3 # #"},
                      TranslateCase{"AnAtInAnExactTranslationVanishes", "Drop capture", "Solta "},
                      TranslateCase{"BlanksAroundTheTextSurvive", "  Level 3\t", "  Nivel 3\t"},
                      TranslateCase{"BlanksOfTheFileAreTrimmed", "Padded", "Acolchoado"},
                      TranslateCase{"FurtherTabsBelongToTheTranslation", "Tabbed", "one\ttwo"},
                      TranslateCase{"NoLetterReturnsTheText", "12/20", "12/20"},
                      TranslateCase{"UnknownTextReturnsItself", "Goodbye", "Goodbye"},
                      TranslateCase{"EmptyText", "", ""}),
    qx::test::CaseName());

TEST_F(TranslationTableTest, SkipsCommentsBlanksAndLinesWithoutATab) {
  TranslationTable table = Loaded(SampleVarnel());
  table.Load();
  EXPECT_EQ(table.State(), TranslationTable::kOn);
  // Level, Hello, Too many, Drop capture, Padded, Tabbed (one Hello replaces the other).
  EXPECT_EQ(table.ExactCount(), 6u);
  // The five are the sources that contain "@". "Gold: @ zen" counts although "Gold: @" always
  // matches first.
  EXPECT_EQ(table.PatternCount(), 5u);
}

TEST_F(TranslationTableTest, AByteOrderMarkBelongsToTheFirstLine) {
  // The mark stands before the semicolon, so the line no longer begins with the comment sign and
  // is stored as an entry whose source includes the three mark bytes.
  TranslationTable table = Loaded(test::VarnelWriter().Line(";Hello\tcomment?").ByteOrderMark().Text());
  EXPECT_EQ(table.Translate("\xEF\xBB\xBF;Hello"), "comment?") << "after the mark the line is no comment";
}

TEST_F(TranslationTableTest, PorIsNeverOpenedInAnyLetterCase) {
  std::vector<std::string> opened;
  // The reporter records each path being opened, which lets the test prove that no file was
  // touched and not merely that nothing was translated.
  client::data::SetLoadingFileReporter([&opened](const std::string& path) { opened.push_back(path); });
  for (const char* code : {"Por", "POR", "por", "pOr"}) {
    // A usable table is written for each spelling, so an unchanged "Hello" comes from the language
    // code and not from a missing file.
    TranslationTable table = Loaded(test::VarnelWriter().Entry("Hello", "Oi").Text(), code);
    EXPECT_EQ(table.Translate("Hello"), "Hello") << code;
    EXPECT_EQ(table.State(), TranslationTable::kOff) << code;
    EXPECT_EQ(table.CacheSize(), 0u) << code;
  }
  EXPECT_TRUE(opened.empty()) << opened.front();
  TranslationTable other = Loaded(test::VarnelWriter().Entry("Hello", "Oi").Text(), "Eng");
  EXPECT_EQ(other.Translate("Hello"), "Oi");
  // The reporter holds a reference to the local list, so it must be removed before the list goes
  // out of scope.
  client::data::SetLoadingFileReporter({});
  EXPECT_EQ(opened.size(), 1u) << "another language opens its table once";
}

TEST_F(TranslationTableTest, MissingEmptyOrTooLargeFilesLeaveTheTableOff) {
  {
    TranslationTable table("Eng");
    EXPECT_EQ(table.Translate("Hello"), "Hello");
    EXPECT_EQ(table.State(), TranslationTable::kOff);
  }
  {
    // A file with no usable entry counts as no table at all, so the state is off and not on with
    // zero entries.
    TranslationTable table = Loaded(test::VarnelWriter().Comment("nothing").Line("junk").Text());
    EXPECT_EQ(table.Translate("junk"), "junk");
    EXPECT_EQ(table.State(), TranslationTable::kOff);
  }
  {
    std::string big = test::VarnelWriter().Entry("Hello", "Oi").Text();
    // The valid entry stays at the front and blanks pad the file to one byte over the limit, so
    // size alone can be the reason for refusing it.
    big.resize(TranslationTable::kMaxFileBytes + 1, ' ');
    TranslationTable table = Loaded(big);
    EXPECT_EQ(table.Translate("Hello"), "Hello");
    EXPECT_EQ(table.State(), TranslationTable::kOff);
  }
}

TEST_F(TranslationTableTest, AnOverlongLineIsReadAsSeveralLines) {
  // The first 2047 bytes are a line without a TAB; the rest is a line of its own.
  const std::string content = std::string(2047, 'x') + "Hello\tOi\r\n";
  TranslationTable table = Loaded(content);
  EXPECT_EQ(table.Translate("Hello"), "Oi");
}

TEST_F(TranslationTableTest, TheCacheIsClearedWhenAMissFindsItAboveItsLimit) {
  TranslationTable table = Loaded(SampleVarnel());
  table.Translate("12/20");
  EXPECT_EQ(table.CacheSize(), 0u) << "a text without letters is never cached";
  const std::string kept = table.Translate("Level 1");
  // Each pass makes a new text: 0 gives "Text aa", 25 gives "Text az" and 26 gives "Text aaa". The
  // loop stops with one entry more than the limit, since a miss clears only when it finds the
  // cache already above it.
  for (size_t i = 0; table.CacheSize() <= TranslationTable::kCacheLimit; ++i)
    table.Translate("Text " + std::string(i / 26 + 1, 'a') + char('a' + i % 26));
  EXPECT_EQ(table.CacheSize(), TranslationTable::kCacheLimit + 1);
  table.Translate("Level 1");
  EXPECT_EQ(table.CacheSize(), TranslationTable::kCacheLimit + 1) << "a hit does not clear";
  table.Translate("One more new text");
  // The miss empties the cache first and then stores its own answer, which leaves one entry.
  EXPECT_EQ(table.CacheSize(), 1u);
  EXPECT_EQ(kept, "Nivel 1") << "a result handed out before the clear is still whole";
}

TEST_F(TranslationTableTest, TheProcessTableUsesThePreferencesLanguage) {
  folder_.WriteText("Data/Local/Eng/Varnel.txt", test::VarnelWriter().Entry("Hello", "Oi").Text());
  client::data::ClearPathCache();
  const std::string saved = client::g_Preferences.LanguageCode;
  client::g_Preferences.LanguageCode = "Eng";
  // The process table is dropped so that the next translation builds one for the language just
  // set. The same reset after restoring the preference keeps this folder's table from reaching
  // other tests.
  ResetTranslateText();
  EXPECT_EQ(TranslateText("Hello"), "Oi");
  client::g_Preferences.LanguageCode = saved;
  ResetTranslateText();
}

TEST(TranslationHelpers, NumberTemplatesAndFilling) {
  std::vector<std::string> numbers;
  // A comma or point belongs to a number only when a digit follows, so "1,234.50" is one run while
  // "5." gives "#" and keeps its point.
  EXPECT_EQ(MakeNumberTemplate("Pay 1,234.50 now, 5. or 7", &numbers), "Pay # now, #. or #");
  EXPECT_EQ(numbers, (std::vector<std::string>{"1,234.50", "5", "7"}));
  EXPECT_EQ(TrimBlanks(" \t a b \t"), "a b");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  // Values are used up in order. A "#" with no number left stays visible, but an "@" with no
  // capture left becomes nothing, hence the trailing blank.
  EXPECT_EQ(FillTranslationTemplate("# @ # @", {"1"}, {"x"}), "1 x # ");
}

TEST(TranslationHelpers, PatternMatchingRules) {
  std::vector<std::string> outNumbers;
  std::vector<std::string> captures;
  // The first piece must start the text and the last must end it; what lies between the pieces is
  // captured. Here "x" ends at the first " and ", and the second one stays inside the capture.
  const PatternEntry middle{{"A ", " and ", " end"}, "t"};
  ASSERT_TRUE(MatchPatternEntry(middle, "A x and y and z end", {}, outNumbers, captures));
  EXPECT_EQ(captures, (std::vector<std::string>{"x", "y and z"})) << "the leftmost middle piece counts";
  EXPECT_FALSE(MatchPatternEntry(middle, "A x end", {}, outNumbers, captures)) << "a middle piece must be found";
  // Both ends match "aba" taken singly, but they would share the "b". Two pieces of two bytes need
  // at least four.
  const PatternEntry overlap{{"ab", "ba"}, "t"};
  EXPECT_FALSE(MatchPatternEntry(overlap, "aba", {}, outNumbers, captures)) << "the key is shorter than both ends";
  const PatternEntry empty{{"", ""}, "t"};
  // With two empty pieces the whole key is one capture. Its first "#" takes the number 1 back, so
  // no number is left over for the translation's own placeholders.
  ASSERT_TRUE(MatchPatternEntry(empty, "#x#", {"1"}, outNumbers, captures));
  EXPECT_EQ(captures, (std::vector<std::string>{"1x#"})) << "a # without a number stays in the capture";
  EXPECT_TRUE(outNumbers.empty());
}

}  // namespace
}  // namespace qx::text
