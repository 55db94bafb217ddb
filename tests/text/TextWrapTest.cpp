#include "text/TextWrap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "text/LanguageService.h"

namespace qx::text {
namespace {

// Wraps into rowCount rows of width bytes; the rows as strings.
std::vector<std::string> Wrap(const std::string& text, int rowCount, int width, int* used = nullptr) {
  std::vector<char> buffer(static_cast<size_t>(rowCount * width), '\x7F');
  const int rows = WrapTextLines(text.c_str(), buffer.data(), rowCount, width);
  if (used != nullptr) *used = rows;
  std::vector<std::string> out;
  for (int i = 0; i < rows; ++i) out.emplace_back(buffer.data() + i * width);
  return out;
}

struct WrapCase {
  const char* name;
  std::string text;
  int rowCount;
  int width;
  std::vector<std::string> rows;
};

class WrapTextLinesTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextLinesTest, FillsTheRows) {
  CLanguageService service("Por");  // UTF-8: every byte is its own character
  const WrapCase& c = GetParam();
  EXPECT_EQ(Wrap(c.text, c.rowCount, c.width), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextLinesTest,
    ::testing::Values(WrapCase{"WordWithoutSpacesIsCutAndTheRestDropped",
                               std::string(25, 'a'),
                               2,
                               10,
                               {std::string(9, 'a'), std::string(9, 'a')}},
                      WrapCase{"EmptyTextUsesOneEmptyRow", "", 3, 10, {""}},
                      WrapCase{"ShortTextFitsOneRow", "hello", 3, 10, {"hello"}},
                      // The row is full at byte 19; the space at 14 is 5 back: the row ends with it.
                      WrapCase{"NearSpaceEndsTheRow",
                               std::string(14, 'a') + " " + std::string(10, 'b'),
                               3,
                               20,
                               {std::string(14, 'a') + " ", std::string(10, 'b')}},
                      // The space at 7 is 12 back, beyond min(20 / 2, 10): the word is cut.
                      WrapCase{"FarSpaceIsIgnored",
                               std::string(7, 'a') + " " + std::string(20, 'b'),
                               3,
                               20,
                               {std::string(7, 'a') + " " + std::string(11, 'b'), std::string(9, 'b')}}),
    qx::test::CaseName());

TEST(WrapTextLinesDoubleByte, NeverSplitsACharacterOfTheLanguagePage) {
  test::TempGameFolder folder;
  folder.WriteText("Data/Local/Chs/config.ini",
                   test::IniWriter().Section("Config").Key("LanguageId", 2).Key("CodePage", 936).Text());
  client::data::ClearPathCache();
  CLanguageService service("Chs");
  // "a" then four characters of two bytes: with width 6 a row holds at most
  // 5 bytes, so "a" and two characters fill it and the third moves down.
  const std::string text = "a\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4";
  int used = 0;
  const std::vector<std::string> rows = Wrap(text, 3, 6, &used);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(rows, (std::vector<std::string>{"a\xD6\xD0\xCE\xC4", "\xD6\xD0\xCE\xC4"}));
  // A lead byte just before the end counts as one byte.
  EXPECT_EQ(Wrap("ab\xD6", 1, 6), (std::vector<std::string>{"ab\xD6"}));
}

TEST(WrapTextLinesUtf8, KeepsMultiByteSequencesWholeAndLeavesOtherBytesAlone) {
  // No language service: "a" and two-byte e-acute; width 5 holds 4 bytes.
  EXPECT_EQ(Wrap("a\xC3\xA9\xC3\xA9\xC3\xA9", 2, 5), (std::vector<std::string>{"a\xC3\xA9", "\xC3\xA9\xC3\xA9"}));
  // A three-byte character that would cross the row end moves down whole.
  EXPECT_EQ(Wrap("ab\xE2\x98\x85", 2, 5), (std::vector<std::string>{"ab", "\xE2\x98\x85"}));
  // Not UTF-8 (a single-byte page's accented letters): cut byte by byte as before.
  EXPECT_EQ(Wrap("a\xE9\xE9\xE9\xE9", 2, 5), (std::vector<std::string>{"a\xE9\xE9\xE9", "\xE9"}));
}

}  // namespace
}  // namespace qx::text
