/*
 * Runs the language service against real files and a fake drawing device, from its settings
 * through its text conversions to measuring, drawing and the choice of a break near the middle of
 * a text. Tests that need settings write a config.ini into a temporary game folder first and
 * construct the service afterwards, which then reads the file. The service under test also
 * registers itself as the process-wide instance, so its lifetime matters to the cases that check
 * that pointer. The conversion tests use explicit byte escapes, so the encoding of each input is
 * fixed by the test itself.
 */
#include "text/LanguageService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::text {
namespace {

// ---- Settings of the language folder's config.ini ----

struct ConfigCase {
  const char* name;
  std::optional<std::string> configIni;  // none: no file at all
  int languageId;
  int codePage;
  // The three numbers are what the service must report, not what the file holds: a file with
  // UTF8Bytes -4 expects 1 here.
  int utf8Bytes;
};

// A setting without a value leaves its key out altogether, so a case can tell a missing key from
// one with a bad value. Config(260, nullopt, nullopt) writes the section with LanguageId alone.
std::string Config(std::optional<long long> id, std::optional<long long> codePage, std::optional<long long> bytes) {
  test::IniWriter ini;
  ini.Section("Config");
  if (id) ini.Key("LanguageId", *id);
  if (codePage) ini.Key("CodePage", *codePage);
  if (bytes) ini.Key("UTF8Bytes", *bytes);
  return ini.Text();
}

class LanguageConfigTest : public ::testing::TestWithParam<ConfigCase> {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Paths looked up for an earlier test's folder must not answer for this one.
    client::data::ClearPathCache();
  }
  // The log lies inside folder_, which is destroyed after TearDown, so it is closed while the
  // folder still exists.
  void TearDown() override { ClientLogClose(); }
  test::TempGameFolder folder_;
};

TEST_P(LanguageConfigTest, ReadsTheThreeSettings) {
  const ConfigCase& c = GetParam();
  // The file has to be in place before the constructor below runs.
  if (c.configIni) folder_.WriteText("Data/Local/Eng/config.ini", *c.configIni);
  CLanguageService service("Eng");
  EXPECT_EQ(service.GetLanguageId(), c.languageId);
  EXPECT_EQ(service.GetCodePage(), c.codePage);
  EXPECT_EQ(service.GetUtf8Bytes(), c.utf8Bytes);
  EXPECT_EQ(CLanguageService::Global(), &service);
}

// LanguageId decides whether the rest counts: when it is missing, -1 or unreadable, the result is
// 0, 65001 (UTF-8) and 2 even if CodePage says 1252. An id of 260 is 0x104, and its low byte gives
// 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageConfigTest,
    ::testing::Values(
        ConfigCase{"NoFileGivesTheDefaults", std::nullopt, 0, 65001, 2},
        ConfigCase{"AllThreeRead", Config(5, 936, 3), 5, 936, 3},
        ConfigCase{"CodePageWithoutLanguageIdIsIgnored", Config(std::nullopt, 1252, std::nullopt), 0, 65001, 2},
        ConfigCase{"LanguageIdMinusOneIsNotConfigured", Config(-1, 1252, 1), 0, 65001, 2},
        ConfigCase{"LanguageIdKeepsItsLowByte", Config(260, std::nullopt, std::nullopt), 4, 65001, 2},
        ConfigCase{"UnreadableLanguageIdGivesTheDefaults",
                   test::IniWriter().Section("Config").Key("LanguageId", "x1").Key("CodePage", 1252).Text(), 0, 65001,
                   2},
        ConfigCase{"Utf8BytesZeroIsTakenAsOne", Config(1, 1252, 0), 1, 1252, 1},
        ConfigCase{"Utf8BytesNegativeIsTakenAsOne", Config(1, 1252, -4), 1, 1252, 1}),
    qx::test::CaseName());

// This uses the parameterised fixture without a parameter, so GetParam must not be called here.
TEST_F(LanguageConfigTest, Utf8BytesBelowOneIsLoggedOnce) {
  folder_.WriteText("Data/Local/Eng/config.ini", Config(1, 1252, 0));
  { CLanguageService service("Eng"); }
  // Closed before reading, so that the file holds everything written so far.
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  const size_t first = log.find("UTF8Bytes 0 is below 1");
  ASSERT_NE(first, std::string::npos) << log;
  // The search resumes one character past the first hit and looks for the key alone, so a second
  // message in other words would be found too.
  EXPECT_EQ(log.find("UTF8Bytes", first + 1), std::string::npos) << log;
}

TEST_F(LanguageConfigTest, TheGlobalPointerFollowsTheLatestInstance) {
  auto first = std::make_unique<CLanguageService>("Por");
  EXPECT_EQ(CLanguageService::Global(), first.get());
  // Destroying the registered instance must clear the pointer, or later callers would reach a dead
  // service.
  first.reset();
  EXPECT_EQ(CLanguageService::Global(), nullptr);
}

// ---- Conversions ----

// A service over a language folder with the given code page.
class ConversionTest : public ::testing::Test {
 protected:
  // The order counts: write the file, drop cached paths, then construct. A second call in the same
  // test overwrites the same config.ini. The caller owns the service.
  std::unique_ptr<CLanguageService> ServiceWith(int languageId, int codePage) {
    folder_.WriteText("Data/Local/Tst/config.ini", Config(languageId, codePage, 2));
    client::data::ClearPathCache();
    return std::make_unique<CLanguageService>("Tst");
  }
  test::TempGameFolder folder_;
};

TEST_F(ConversionTest, ToWideDecidesPerTextBetweenUtf8AndTheCodePage) {
  const auto service = ServiceWith(1, 1252);
  std::u16string wide;
  // 0xE9 opens a three-byte sequence in UTF-8, but the text ends there, so the whole text goes
  // through page 1252. The result counts UTF-16 units: the UTF-8 form below has 5 bytes and still
  // gives 4.
  EXPECT_EQ(service->ToWide(wide, "caf\xE9"), 4) << "a lone 0xE9 is not UTF-8: the code page decodes it";
  EXPECT_EQ(wide, u"café");
  EXPECT_EQ(service->ToWide(wide, "caf\xC3\xA9"), 4) << "the same letter in UTF-8";
  EXPECT_EQ(wide, u"café");
  EXPECT_EQ(service->ToWide(wide, ""), 0);
  EXPECT_TRUE(wide.empty());
}

TEST_F(ConversionTest, AnInvalidCodePageFallsBackToUtf8OneWayAndFailsTheOther) {
  const auto service = ServiceWith(1, 12345);
  std::u16string wide;
  // The literal is split because "b" is a hex digit and would otherwise join the escape before it.
  EXPECT_EQ(service->ToWide(wide,
                            "a\xE9"
                            "b"),
            3)
      << "undecodable bytes become U+FFFD";
  EXPECT_EQ(wide, (std::u16string{u'a', 0xFFFD, u'b'}));
  // The old content shows that a failed conversion empties the output and does not leave it as it
  // was.
  std::string narrow = "old";
  EXPECT_EQ(CLanguageService::ToMultiByte(narrow, u"abc", 12345), 0);
  EXPECT_TRUE(narrow.empty());
  service->NormalizeWidth(narrow,
                          "\xEF\xBC\xA1"
                          "b");
  EXPECT_EQ(narrow,
            "A"
            "b")
      << "UTF-8 input keeps UTF-8 for a language other than 3";
  service->NormalizeWidth(narrow, "a\xE9");
  EXPECT_EQ(narrow, "") << "text in the broken page cannot be written back";
}

TEST_F(ConversionTest, ToMultiByteWritesTheGivenPageWithQuestionMarksForTheRest) {
  std::string narrow;
  // Six units give six bytes, the ideograph becoming one question mark; in page 936 below, two
  // ideographs take two bytes each.
  EXPECT_EQ(CLanguageService::ToMultiByte(narrow, u"ação 中", 1252), 6);
  EXPECT_EQ(narrow, "a\xE7\xE3o ?");
  EXPECT_EQ(CLanguageService::ToMultiByte(narrow, u"中文", 936), 4);
  EXPECT_EQ(narrow, "\xD6\xD0\xCE\xC4");
}

TEST_F(ConversionTest, NormalizeWidthFoldsAndKeepsOrSwapsTheEncoding) {
  // "ＡＢ　c" in UTF-8, then in code page 936.
  const std::string fullWidthUtf8 =
      "\xEF\xBC\xA1\xEF\xBC\xA2\xE3\x80\x80"
      "c";
  const std::string fullWidth936 =
      "\xA3\xC1\xA3\xC2\xA1\xA1"
      "c";
  std::string out;
  {
    // The block ends this service before the next one is built over the same folder.
    const auto service = ServiceWith(1, 936);
    service->NormalizeWidth(out, fullWidthUtf8);
    EXPECT_EQ(out, "AB c");
    service->NormalizeWidth(out, fullWidth936);
    EXPECT_EQ(out, "AB c");
    service->NormalizeWidth(out, "\xD6\xD0");  // 中 in 936 stays in 936
    EXPECT_EQ(out, "\xD6\xD0");
  }
  {
    // Language 3 swaps the encoding: UTF-8 input leaves in the code page, and input in the code
    // page leaves as UTF-8.
    const auto service = ServiceWith(3, 936);
    service->NormalizeWidth(out, "\xE4\xB8\xAD");  // 中 in UTF-8 goes to 936
    EXPECT_EQ(out, "\xD6\xD0");
    service->NormalizeWidth(out, "\xD6\xD0");  // and from 936 to UTF-8
    EXPECT_EQ(out, "\xE4\xB8\xAD");
  }
}

TEST(HalfWidthFold, FoldsTheFullWidthFormsAndTheIdeographicSpaceOnly) {
  // Folding subtracts 0xFEE0, so 0xFF21 becomes 0x41, "A". It covers 0xFF01 to 0xFF5A; the
  // neighbours 0xFF00 and 0xFF5B stay as they are.
  const std::pair<char16_t, char16_t> cases[] = {
      {0xFF01, u'!'},   {0xFF21, u'A'}, {0xFF5A, u'z'},   {0xFF10, u'0'}, {0xFF5B, 0xFF5B},
      {0xFF5E, 0xFF5E}, {0x3000, u' '}, {0xFF00, 0xFF00}, {u'a', u'a'},   {0x4E2D, 0x4E2D},
  };
  for (const auto& [unit, folded] : cases)
    EXPECT_EQ(CLanguageService::ToHalfWidthChar(unit), folded) << std::hex << int(unit);
}

// ---- Measuring and drawing through the device seam ----

class RecordingDevice final : public ITextDevice {
 public:
  bool GetTextExtentPoint32W(const char16_t* text, int count, TextExtent& size) override {
    measured.assign(text, static_cast<size_t>(count));
    size.cx = count * 7;
    size.cy = 12;
    return true;
  }
  bool TextOutW(int x, int y, const char16_t* text, int count) override {
    drawn.assign(text, static_cast<size_t>(count));
    drawnAt = {x, y};
    return true;
  }
  std::u16string measured;
  std::u16string drawn;
  std::pair<int, int> drawnAt;
};

TEST(LanguageServiceDevice, MeasuresAndDrawsTheWholeTextWhateverTheLength) {
  CLanguageService service("Por");
  RecordingDevice device;
  TextExtent size;
  // The length of 2 is ignored: the 10 bytes convert to 9 units, 63 pixels at 7 each.
  ASSERT_TRUE(service.GetTextExtentPoint(&device, "Ol\xC3\xA1 mundo", 2, size));
  EXPECT_EQ(device.measured, u"Olá mundo");
  EXPECT_EQ(size.cx, 9 * 7);
  ASSERT_TRUE(service.TextOut(&device, 3, 4, "Ol\xC3\xA1", 1));
  EXPECT_EQ(device.drawn, u"Olá");
  EXPECT_EQ(device.drawnAt, std::make_pair(3, 4));
  EXPECT_FALSE(service.GetTextExtentPoint(nullptr, "x", 1, size)) << "no device yet: measuring answers false";
}

// ---- Middle break ----

struct BreakCase {
  const char* name;
  std::u16string text;
  size_t expected;
};

// Each position must be below the length, since it is written without a check.
std::u16string SpacesAt(size_t length, std::initializer_list<size_t> spaces) {
  std::u16string text(length, u'x');
  for (const size_t at : spaces) text[at] = u' ';
  return text;
}

class MiddleBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(MiddleBreakTest, SplitsAtTheSpaceNearestTheMiddle) {
  EXPECT_EQ(FindMiddleBreak(GetParam().text), GetParam().expected);
}

// The middle is half the length, rounded down. For length 8 it is 4: the space at 5 is one away,
// the one at 2 is two away, so 5 wins. For length 10 the space at 5 is the middle itself and is
// passed over for 2. Without a space the middle is the answer, 5 for length 11.
INSTANTIATE_TEST_SUITE_P(Cases, MiddleBreakTest,
                         ::testing::Values(BreakCase{"OnlySpaceBeforeTheMiddle", SpacesAt(13, {4}), 4},
                                           BreakCase{"OnlySpaceAfterTheMiddle", SpacesAt(13, {7}), 7},
                                           BreakCase{"TieOrCloserGoesToTheLaterSpace", SpacesAt(8, {2, 5}), 5},
                                           BreakCase{"SpaceExactlyAtTheMiddleIsNotConsidered", SpacesAt(10, {2, 5}), 2},
                                           BreakCase{"EarlierSpaceCloser", SpacesAt(12, {5, 10}), 5},
                                           BreakCase{"NoSpaceGivesTheMiddle", SpacesAt(11, {}), 5},
                                           BreakCase{"EmptyText", u"", 0}),
                         qx::test::CaseName());

}  // namespace
}  // namespace qx::text
