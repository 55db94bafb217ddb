/*
 * Checks the INI reader and writer at two levels: pure functions that work on text or lines, and
 * functions that take a game path and go through the file system. The pure tests run tables of
 * small texts through splitting, lookup, integer parsing, finding ignored lines and setting a
 * value. The file tests share a fixture that provides a temporary game folder and clears the path
 * cache around each test and after writing config.ini. Some of them also open the client log,
 * close it and search its text, because damaged or absent files are reported there and not through
 * a return value.
 */
#include "app/IniFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::clientconfig {
namespace {

// No table text contains this string, so a result equal to it can only mean that nothing was
// found. That separates a key with an empty value, which must give "", from an absent key.
constexpr char kDefault[] = "<default>";

// ---------------------------------------------------------------------------
// Splitting into lines

struct SplitCase {
  // Printed when a check fails, because all rows of a table run inside one test and would
  // otherwise be hard to tell apart.
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

// A newline ends a line rather than separating two, so "a\n" is one line and "\n" is one empty
// line, while text after the last newline still counts. One carriage return directly before the
// newline belongs to the line end: "a\r\r\n" keeps its first one and gives "a\r".
TEST(IniLinesTest, SplitsAtNewlinesAndDropsOneCarriageReturn) {
  const SplitCase cases[] = {
      {"EmptyTextHasNoLines", "", {}},
      {"FinalNewlineEndsTheLastLine", "a\n", {"a"}},
      {"FinalLineWithoutNewlineCounts", "a\nb", {"a", "b"}},
      {"LoneNewlineIsOneEmptyLine", "\n", {""}},
      {"BlankLinesInsideAreKept", "a\n\nb\n", {"a", "", "b"}},
      {"CrLfLineEnds", "a\r\nb\r\n", {"a", "b"}},
      {"OnlyOneCarriageReturnDropped", "a\r\r\n", {"a\r"}},
      {"CarriageReturnInsideIsKept", "a\rb\n", {"a\rb"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitIniLines(c.text), c.lines) << c.name;
  }
}

TEST(IniLinesTest, JoinEndsEveryLineWithCrLfAndSplitsBackToTheSameLines) {
  // The third line ends in its own carriage return. Joining adds CR LF after it and splitting
  // removes just one CR, so the line survives the round trip. The empty last line needs its own
  // line end too, or splitting would lose it.
  const std::vector<std::string> lines = {"[S]", "", "K=V\r", ""};
  const std::string text = JoinIniLines(lines);
  EXPECT_EQ(text, "[S]\r\n\r\nK=V\r\r\n\r\n");
  EXPECT_EQ(SplitIniLines(text), lines);
  EXPECT_EQ(JoinIniLines({}), "");
}

// ---------------------------------------------------------------------------
// Lookup

struct LookupCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  const char* expected;
};

// A header runs from the opening bracket to the first closing one, and the rest of that line is
// ignored. A line such as "[T" is no header, so the keys below it stay in the section above. The
// empty section name matches "[]" but not the keys above the first header. Quotes are dropped only
// as a matching pair, so 'a" and a lone quote remain. The first match wins, yet the search goes on
// into a later copy of the section when the first lacks the key.
TEST(IniLookupTest, FindsValuesAsTheFileFormatDefines) {
  const LookupCase cases[] = {
      {"PlainKey", "[S]\nK=1\n", "S", "K", "1"},
      {"CrLfFile", "[S]\r\nK=1\r\n", "S", "K", "1"},
      {"LowerCaseHeaderWithBlanksNamesSameSection", "  [ game ]  \nKey=1\n", "GAME", "Key", "1"},
      {"KeyComparesCaseInsensitivelyAndTrimmed", "[S]\n  KEY  = v \n", "S", "key", "v"},
      {"WantedNamesAreTrimmedToo", "[S]\nK=1\n", " s ", "\tk ", "1"},
      {"HeaderWithoutCloseBracketIsNoHeader", "[S]\n[T\nA=2\n", "S", "A", "2"},
      {"SectionOfBrokenHeaderIsNotFound", "[T\nA=2\n", "T", "A", kDefault},
      {"EmptyBracketsNameTheEmptySection", "[]\nK=1\n", "", "K", "1"},
      {"TextAfterCloseBracketIgnored", "[S] ; note ]\nK=1\n", "S", "K", "1"},
      {"BracketInsideNameEndsAtFirstClose", "[S]x]\nK=1\n", "S", "K", "1"},
      {"ByteOrderMarkBeforeFirstHeader", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "1"},
      {"SingleQuotesWithBlanksAroundEquals", "[S]\nK = 'abc'\n", "S", "K", "abc"},
      {"DoubleQuotesAroundOneLetter", "[S]\nK=\"a\"\n", "S", "K", "a"},
      {"LoneDoubleQuoteStays", "[S]\nK=\"\n", "S", "K", "\""},
      {"EmptyQuotesGiveEmptyValue", "[S]\nK=''\n", "S", "K", ""},
      {"MixedQuotesStay", "[S]\nK='a\"\n", "S", "K", "'a\""},
      {"ValueMayContainEquals", "[S]\nK=a=b\n", "S", "K", "a=b"},
      {"EmptyValueIsFoundNotDefault", "[S]\nK=\n", "S", "K", ""},
      {"SemicolonCommentWithEqualsIgnored", "[S]\n;K=1\nK=2\n", "S", "K", "2"},
      {"HashCommentWithEqualsIgnored", "[S]\n  #K=1\n", "S", "K", kDefault},
      {"KeyWithoutEqualsIgnored", "[S]\nK\n", "S", "K", kDefault},
      {"EmptyKeyPartIgnored", "[S]\n=1\n  =2\n", "S", "", kDefault},
      {"FirstKeyInSectionWins", "[S]\nK=1\nK=2\n", "S", "K", "1"},
      {"RepeatedSectionSearchedAgain", "[S]\nA=1\n[T]\nK=2\n[S]\nK=3\n", "S", "K", "3"},
      {"KeyInOtherSectionNotFound", "[T]\nK=1\n", "S", "K", kDefault},
      {"KeyAboveFirstHeaderBelongsToNoSection", "K=1\n[S]\n", "", "K", kDefault},
      {"EmptyTextGivesDefault", "", "S", "K", kDefault},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(LookupIniValueInText(c.text, c.section, c.key, kDefault), c.expected) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Integers

struct IntCase {
  const char* name;
  const char* text;
  int defaultValue;
  int expected;
};

// Parsing stops at the first character that is no decimal digit, so "0x10" gives 0, not 16 and not
// the default. The default of 9 comes back only when there is no digit at all. Where long has 64
// bits, 2147483648 still fits in it, so the limits of int need their own rows besides the number
// that is too big for long.
TEST(IniIntTest, ParsesLeadingDecimalDigitsLikeStrtol) {
  const IntCase cases[] = {
      {"EmptyGivesDefault", "", 9, 9},
      {"Positive", "7", 9, 7},
      {"DigitsThenJunkGiveTheDigits", "12abc", 9, 12},
      {"Negative", "-5", 9, -5},
      {"ExplicitPlus", "+3", 9, 3},
      {"HexIsNotRecognised", "0x10", 9, 0},
      {"NoDigitsGiveDefault", "abc", 9, 9},
      {"SignAloneGivesDefault", "-", 9, 9},
      {"IntMax", "2147483647", 9, INT_MAX},
      {"IntMin", "-2147483648", 9, INT_MIN},
      {"JustAboveIntSaturates", "2147483648", 9, INT_MAX},
      {"JustBelowIntSaturates", "-2147483649", 9, INT_MIN},
      {"BeyondLongSaturates", "99999999999999999999999", 9, INT_MAX},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(ParseIniInt(c.text, c.defaultValue), c.expected) << c.name;
  }
}

// Base of the tests that touch files. GoogleTest builds a new object for each test, so every test
// starts with a new folder_ and finds no config.ini until it writes one.
class IniFileTest : public ::testing::Test {
 protected:
  // The path cache outlives a single test, so it is cleared on both sides: here against entries
  // left by earlier tests, and in TearDown while folder_ still exists, so that no entry for this
  // folder is handed on.
  void SetUp() override { qx::client::data::ClearPathCache(); }
  void TearDown() override { qx::client::data::ClearPathCache(); }

  void WriteConfig(std::string_view text) {
    folder_.WriteText("Data/Custom/config.ini", text);
    // Has to come after the write. A lookup made while the file was absent could otherwise still
    // be answered from the cache.
    qx::client::data::ClearPathCache();
  }

  // Written with backslashes and a leading dot, unlike the path in WriteConfig. The tests
  // therefore also depend on this form being resolved to the same file inside the temporary
  // folder.
  const std::string kPath = ".\\Data\\Custom\\config.ini";
  qx::test::TempGameFolder folder_;
};

// Covers the chain from file to number: the section is found as "num" although the file says
// "[Num]", then blanks and quotes are removed, and the rest is parsed. Without that order, "42" in
// quotes would start with a non-digit and give the default -1.
TEST_F(IniFileTest, ReadIniIntTakesTheTrimmedValueOfTheFile) {
  WriteConfig(
      "[Num]\n"
      "Blank7 =  7 \n"
      "Empty=\n"
      "Suffix=12abc\n"
      "Quoted=\"42\"\n"
      "Word=abc\n"
      "Huge=-99999999999\n");
  struct KeyCase {
    const char* name;
    const char* key;
    int defaultValue;
    int expected;
  };
  const KeyCase cases[] = {
      {"BlanksAroundSeven", "Blank7", -1, 7},
      {"EmptyValueGivesDefault", "Empty", -1, -1},
      {"DigitsThenJunk", "Suffix", -1, 12},
      {"QuotesDroppedBeforeParsing", "Quoted", -1, 42},
      {"WordGivesDefault", "Word", -1, -1},
      {"OutOfRangeSaturates", "Huge", -1, INT_MIN},
      {"MissingKeyGivesDefault", "Missing", -1, -1},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(ReadIniInt(kPath, "num", c.key, c.defaultValue), c.expected) << c.name;
  }
  EXPECT_EQ(ReadIniInt(".\\Data\\Custom\\absent.ini", "Num", "Blank7", 5), 5);
}

// ---------------------------------------------------------------------------
// Reading files

TEST_F(IniFileTest, ReadsLinesAndTextThroughTheGamePath) {
  // The last line has no line end on purpose and must still be returned by ReadIniLines.
  WriteConfig("[S]\r\nK=hello\r\nlast");
  // The extra parentheses around the vector are needed because the preprocessor would split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ(ReadIniLines(kPath), (std::vector<std::string>{"[S]", "K=hello", "last"}));
  EXPECT_EQ(ReadIniText(kPath, "S", "K", kDefault), "hello");
  EXPECT_EQ(ReadIniText(kPath, "S", "Missing", kDefault), kDefault);
}

TEST_F(IniFileTest, MissingFileGivesNoLinesAndDefaults) {
  EXPECT_TRUE(ReadIniLines(kPath).empty());
  EXPECT_EQ(ReadIniText(kPath, "S", "K", kDefault), kDefault);
}

TEST_F(IniFileTest, MissingFileIsLoggedOnceAsTakingItsDefaults) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  // No other test here uses this file name. The report is made once per file, so a name already
  // reported by an earlier test might produce no line in this log.
  const std::string path = ".\\Data\\Custom\\never-written.ini";
  EXPECT_EQ(ReadIniText(path, "S", "K", kDefault), kDefault);
  // Asks for a different key, which shows that the report is counted per file and not per key.
  EXPECT_EQ(ReadIniText(path, "S", "Other", kDefault), kDefault);
  // The log is closed before it is read back, so the text compared below is the finished file.
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  const std::string line = "[INI] " + path + " is missing; its settings take their defaults\r\n";
  const size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "once per file";
}

// A settings file that is there but damaged (empty, random, cut short) is
// read as far as it goes, and the log tells what it looks like, once per file.
TEST_F(IniFileTest, ADamagedFileIsLoggedOnceWithWhatItLacks) {
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  struct Case {
    const char* file;
    const char* text;
    // The tail of the expected log line, from the file name to the line end, or null when the file
    // must not be mentioned at all. In the overwritten file the byte position counts from 0: "[S]"
    // and its line end fill bytes 0 to 4, K is byte 5, and the first control byte is byte 6.
    const char* logged;
  };
  const Case cases[] = {
      {"empty.ini", "", "empty.ini is empty; its settings take their defaults\r\n"},
      {"noise.ini", "[S]\r\nK=1\r\n\x13\x88garbage\r\nmore garbage\r\n",
       "noise.ini: 2 lines are no settings and are ignored (the first is line 3)\r\n"},
      {"cut.ini", "[S]\r\nK=1\r\nL=2", "cut.ini ends inside a line: the file may be cut short\r\n"},
      // Random bytes whose every line still reads as a setting or a section.
      {"overwritten.ini", "[S]\r\nK\x01=\x02\r\n[\x04]\r\n",
       "overwritten.ini is damaged: 3 bytes are no text (the first at byte 6); the settings it holds may be wrong\r\n"},
      {"whole.ini", "[S]\r\nK=1\r\n", nullptr},
  };
  for (const Case& c : cases) {
    folder_.WriteText(std::string("Data/Custom/") + c.file, c.text);
    qx::client::data::ClearPathCache();
    const std::string path = std::string(".\\Data\\Custom\\") + c.file;
    ReadIniText(path, "S", "K", kDefault);
    // The second read of the same file would produce a second report if reports were not limited
    // to one per file.
    ReadIniText(path, "S", "L", kDefault);
  }
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  for (const Case& c : cases) {
    if (c.logged == nullptr) {
      // Searches for the bare file name, so that any kind of report about the intact file fails
      // the test.
      EXPECT_EQ(log.find(c.file), std::string::npos) << log;
      continue;
    }
    const size_t first = log.find(c.logged);
    ASSERT_NE(first, std::string::npos) << c.file << "\n" << log;
    EXPECT_EQ(log.find(c.logged, first + 1), std::string::npos) << "once per file";
  }
  // The value comes from the very line that the log calls cut short. Damage is reported but does
  // not stop the reading.
  EXPECT_EQ(ReadIniText(".\\Data\\Custom\\cut.ini", "S", "L", kDefault), "2") << "what is there is still read";
}

TEST(IniIgnoredLinesTest, CountsLinesThatAreNoSectionKeyOrComment) {
  struct Case {
    const char* name;
    std::string text;
    size_t count;
    size_t firstLine;
  };
  const Case cases[] = {
      {"EveryKindOfReadLine", "[S]\r\n; note\r\n# note\r\n\r\n  \r\nK=V\r\n", 0, 0},
      {"StrayWordAfterAKey", "[S]\nK=V\nstray\n", 1, 3},
      {"PaddingOfZeroBytes", std::string("[S]\nK=V\n\0\0\0\0", 12), 1, 3},
      {"KeyWithoutName", "[S]\n=V\nword\n", 2, 2},
  };
  for (const Case& c : cases) {
    const IgnoredIniLines ignored = FindIgnoredIniLines(c.text);
    EXPECT_EQ(ignored.count, c.count) << c.name;
    EXPECT_EQ(ignored.firstLine, c.firstLine) << c.name;
  }
}

TEST_F(IniFileTest, ReadIniStringTruncatesAndAlwaysTerminates) {
  WriteConfig("[S]\nK=abcdef\n");
  char buffer[16];

  // Filling the buffer with 'x' makes each written byte visible: a forgotten terminator would
  // leave an 'x' behind the text, and a write past the given size would replace one.
  std::memset(buffer, 'x', sizeof(buffer));
  EXPECT_EQ(ReadIniString(kPath, "S", "K", kDefault, buffer, sizeof(buffer)), 6u);
  EXPECT_STREQ(buffer, "abcdef");

  std::memset(buffer, 'x', sizeof(buffer));
  // The size includes the terminator and the result does not: with size 4, "abc" and a zero byte
  // are written and 3 is returned.
  EXPECT_EQ(ReadIniString(kPath, "S", "K", kDefault, buffer, 4), 3u) << "size - 1 bytes fit";
  EXPECT_STREQ(buffer, "abc");

  std::memset(buffer, 'x', sizeof(buffer));
  EXPECT_EQ(ReadIniString(kPath, "S", "K", kDefault, buffer, 1), 0u) << "only the terminator fits";
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'x');

  std::memset(buffer, 'x', sizeof(buffer));
  EXPECT_EQ(ReadIniString(kPath, "S", "K", kDefault, buffer, 0), 0u);
  EXPECT_EQ(buffer[0], 'x') << "size 0 writes nothing";
  EXPECT_EQ(ReadIniString(kPath, "S", "K", kDefault, nullptr, 16), 0u);

  // The default text is copied and counted in the same way as a found value. The buffer still
  // holds 'x' throughout, so the terminator is checked here too.
  EXPECT_EQ(ReadIniString(kPath, "S", "Missing", "dflt", buffer, sizeof(buffer)), 4u);
  EXPECT_STREQ(buffer, "dflt");
}

// ---------------------------------------------------------------------------
// Writing

struct SetCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

// A new key goes at the end of its section, directly before the next header and so below any blank
// lines and comments there. A new section gets one blank line before it unless the text is empty
// or already ends with an empty line. With a repeated section the first copy receives the key and
// the later copy keeps its old K=1; lookup then meets the new value 2 first.
TEST(IniSetValueTest, EditsTheLinesAsTheWriterDefines) {
  const SetCase cases[] = {
      {"ReplaceKeepsCallersKeySpelling", "[S]\nkey = 1\nOther=2\n", "s", "KEY", "5",
       "[S]\r\nKEY=5\r\nOther=2\r\n"},
      {"ReplaceMatchesHeaderCaseInsensitively", "[ s ]\nk=1\n", "S", "K", "2", "[ s ]\r\nK=2\r\n"},
      {"NewKeyGoesRightBeforeNextHeader", "[S]\nA=1\n\n; note\n[T]\nB=2\n", "S", "K", "V",
       "[S]\r\nA=1\r\n\r\n; note\r\nK=V\r\n[T]\r\nB=2\r\n"},
      {"NewKeyInLastSectionGoesAtTheEnd", "[S]\nA=1\n\n", "S", "K", "V",
       "[S]\r\nA=1\r\n\r\nK=V\r\n"},
      {"NewSectionAfterOneBlankLine", "[T]\nB=2\n", "S", "K", "V",
       "[T]\r\nB=2\r\n\r\n[S]\r\nK=V\r\n"},
      {"NoSecondBlankWhenLastLineEmpty", "[T]\nB=2\n\n", "S", "K", "V",
       "[T]\r\nB=2\r\n\r\n[S]\r\nK=V\r\n"},
      {"EmptyTextGetsSectionWithoutBlank", "", "S", "K", "V", "[S]\r\nK=V\r\n"},
      {"KeyAboveFirstHeaderIsNotReplaced", "K=1\n[S]\n", "S", "K", "V",
       "K=1\r\n[S]\r\nK=V\r\n"},
      {"CommentedKeyIsNotReplaced", "[S]\n;K=1\n", "S", "K", "V", "[S]\r\n;K=1\r\nK=V\r\n"},
      {"RepeatedSectionGetsKeyInFirstCopy", "[S]\nA=1\n[S]\nK=1\n", "S", "K", "2",
       "[S]\r\nA=1\r\nK=2\r\n[S]\r\nK=1\r\n"},
  };
  for (const SetCase& c : cases) {
    const std::vector<std::string> lines =
        SetIniValueInLines(SplitIniLines(c.before), c.section, c.key, c.value);
    const std::string text = JoinIniLines(lines);
    EXPECT_EQ(text, c.after) << c.name;
    // Reads the value back with the lookup function, so writer and reader must agree on which
    // section and key are meant.
    EXPECT_EQ(LookupIniValueInText(text, c.section, c.key, kDefault), c.value) << c.name;
  }
}

TEST_F(IniFileTest, WriteCreatesAnAbsentFile) {
  // The folder is made beforehand, so this test covers creating the file and says nothing about
  // creating its parent folders.
  std::filesystem::create_directories(folder_.PathOf("Data/Custom"));
  qx::client::data::ClearPathCache();
  ASSERT_TRUE(WriteIniValue(kPath, "S", "K", "V"));
  EXPECT_EQ(folder_.ReadText("Data/Custom/config.ini"), "[S]\r\nK=V\r\n");
}

TEST_F(IniFileTest, WriteRewritesTheWholeFileWithCrLfAndReadsBack) {
  // The mixed input shows what a single edit does to the rest: line ends become CR LF, and the
  // last line, which had none, gains one. The header keeps its spelling "[Video]" although the
  // caller wrote "video".
  WriteConfig("[Video]\nWidth=800\n[Sound]\nVolume=3");
  ASSERT_TRUE(WriteIniValue(kPath, "video", "Height", "600"));
  EXPECT_EQ(folder_.ReadText("Data/Custom/config.ini"),
            "[Video]\r\nWidth=800\r\nHeight=600\r\n[Sound]\r\nVolume=3\r\n");
  // The cache is not cleared between writing and reading, so the new content has to be visible
  // without that step.
  EXPECT_EQ(ReadIniInt(kPath, "Video", "Height", 0), 600);
  EXPECT_EQ(ReadIniInt(kPath, "Sound", "Volume", 0), 3);
}

TEST_F(IniFileTest, WriteOutsideTheGameFolderFails) {
  EXPECT_FALSE(WriteIniValue("..\\outside.ini", "S", "K", "V"));
}

}  // namespace
}  // namespace qx::clientconfig
