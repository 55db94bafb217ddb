/*
 * Checks conversion between UTF-16 and byte strings in Windows code pages and UTF-8, mostly
 * through tables of named cases. One table decodes, one encodes, and others judge whether bytes
 * are well-formed UTF-8 and split UTF-16 into code points. Round trips then join both directions,
 * so a loss in either one shows up. Bad input does not stop a conversion: decoding puts U+FFFD in
 * its place, and encoding puts a question mark or, for UTF-8, an encoded U+FFFD. An unknown code
 * page gives an empty result.
 */
#include "platform/TextConversion.h"
#include "tests/support/TestCaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::client::platform {
namespace {

// The replacement character that decoding puts where bytes have no meaning.
constexpr char16_t kFffd = 0xFFFD;

std::u16string Units(std::initializer_list<char16_t> units) { return std::u16string(units); }

// ---- Decoding ----

struct DecodeCase {
  const char* name;
  // A std::string, so that a case can hold a zero byte. Some literals in the table are split, as
  // in "\x9D" "b", because a hex escape would otherwise take the following b as another digit.
  std::string bytes;
  unsigned codePage;
  std::u16string expected;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesToUtf16) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(MultiByteToWideString(c.bytes, c.codePage), c.expected);
}

// A sequence cut short gives one U+FFFD for the bytes that began correctly: E2 82 before x is one.
// Bytes that can't begin a valid sequence are replaced singly: C0 AF gives two, and F4 90 80 80
// gives four, because 90 may not follow F4. In page 1258 a letter may be followed by a combining
// mark, so a decoder has to hold the last letter back and release it at the end; "ab" checks that
// the b is not lost, and "a\xEC" that both join into U+00E1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTest,
    ::testing::Values(
        DecodeCase{"AsciiCp1252", "Hello, 42!", 1252, u"Hello, 42!"},
        DecodeCase{"PortugueseAccentsCp1252", "S\xE3o Jo\xE3o a\xE7\xE3o \xE9", 1252, u"São João ação é"},
        DecodeCase{"SystemPageMeansCp1252", "\xE3\x80", kCodePageSystem, u"ã\u20AC"},
        DecodeCase{"EuroSignCp1252", "\x80", 1252, u"\u20AC"},
        DecodeCase{"Cp1252HolesBecomeTheirC1Controls", "a\x81\x8D\x8F\x90\x9D" "b", 1252,
                   Units({u'a', 0x81, 0x8D, 0x8F, 0x90, 0x9D, u'b'})},
        DecodeCase{"Latin1HighBytes", "\xE3\x80", 28591, Units({0xE3, 0x80})},
        DecodeCase{"AsciiPageRejectsHighBytes", "a\xE3", 20127, Units({u'a', kFffd})},
        DecodeCase{"Utf8Accents", "S\xC3\xA3o", kCodePageUtf8, u"São"},
        DecodeCase{"Utf8ThreeByteEuro", "\xE2\x82\xAC", kCodePageUtf8, u"\u20AC"},
        DecodeCase{"Utf8FourByteToSurrogatePair", "\xF0\x9F\x98\x80", kCodePageUtf8, Units({0xD83D, 0xDE00})},
        DecodeCase{"Utf8HighestCodePoint", "\xF4\x8F\xBF\xBF", kCodePageUtf8, Units({0xDBFF, 0xDFFF})},
        DecodeCase{"Utf8OverlongTwoByteEachByteReplaced", "\xC0\xAF", kCodePageUtf8, Units({kFffd, kFffd})},
        DecodeCase{"Utf8OverlongThreeByteEachByteReplaced", "\xE0\x80\xAF", kCodePageUtf8,
                   Units({kFffd, kFffd, kFffd})},
        DecodeCase{"Utf8EncodedSurrogateRejected", "\xED\xA0\x80", kCodePageUtf8, Units({kFffd, kFffd, kFffd})},
        DecodeCase{"Utf8AboveMaxRejected", "\xF4\x90\x80\x80", kCodePageUtf8, Units({kFffd, kFffd, kFffd, kFffd})},
        DecodeCase{"Utf8TruncatedSequenceIsOneReplacement", "\xE2\x82x", kCodePageUtf8, Units({kFffd, u'x'})},
        DecodeCase{"Utf8TruncatedAtEnd", "a\xF0\x9F\x98", kCodePageUtf8, Units({u'a', kFffd})},
        DecodeCase{"Utf8StrayContinuationAndBadLeads", "\x80\xFF\xFE", kCodePageUtf8, Units({kFffd, kFffd, kFffd})},
        DecodeCase{"Utf8EmbeddedNulKept", std::string("a\0b", 3), kCodePageUtf8, Units({u'a', 0, u'b'})},
        DecodeCase{"Cp949Hangul", "\xC7\xD1\xB1\xB9", 949, u"한국"},
        DecodeCase{"Cp949TruncatedLeadAtEnd", "A\xC7", 949, Units({u'A', kFffd})},
        DecodeCase{"Cp949InvalidByteReplacedAndDecodingGoesOn", "\xFF" "A\xC7\xD1", 949, Units({kFffd, u'A', 0xD55C})},
        DecodeCase{"Cp936Chinese", "\xD6\xD0\xCE\xC4", 936, u"中文"},
        DecodeCase{"Cp932Hiragana", "\x82\xA0", 932, u"あ"},
        DecodeCase{"Cp1251Cyrillic", "\xC0\xE1", 1251, u"Аб"},
        DecodeCase{"Cp1258HeldLastCharacterFlushed", "ab", 1258, u"ab"},
        DecodeCase{"Cp1258CombiningMarkComposed", "a\xEC", 1258, u"\u00E1"},
        DecodeCase{"UnknownCodePageGivesEmpty", "abc", 12345, u""},
        DecodeCase{"EmptyInputGivesEmpty", "", 1252, u""}),
    qx::test::CaseName());

// ---- Encoding ----

struct EncodeCase {
  const char* name;
  std::u16string text;
  unsigned codePage;
  std::string expected;
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, EncodesFromUtf16) {
  const EncodeCase& c = GetParam();
  EXPECT_EQ(WideToMultiByteString(c.text, c.codePage), c.expected);
}

// A character the code page lacks costs one question mark, even when it takes two UTF-16 units, so
// U+1F600 between two letters gives "a?b". In UTF-8 a lone surrogate becomes EF BF BD, the
// encoding of U+FFFD, and two surrogates in the wrong order give it twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeTest,
    ::testing::Values(
        EncodeCase{"AsciiCp1252", u"Hello", 1252, "Hello"},
        EncodeCase{"PortugueseAccentsCp1252", u"São João ação", 1252, "S\xE3o Jo\xE3o a\xE7\xE3o"},
        EncodeCase{"EuroSignCp1252", u"\u20AC5", kCodePageSystem, "\x80" "5"},
        EncodeCase{"UnmappableBecomesQuestionMark", u"a中b", 1252, "a?b"},
        EncodeCase{"UnmappablePairIsOneQuestionMark", u"a\U0001F600b", 1252, "a?b"},
        EncodeCase{"LoneSurrogateInCodePageIsQuestionMark", Units({u'a', 0xDC00, u'b'}), 1252, "a?b"},
        EncodeCase{"Utf8SurrogatePairToFourBytes", Units({0xD83D, 0xDE00}), kCodePageUtf8, "\xF0\x9F\x98\x80"},
        EncodeCase{"Utf8LoneHighSurrogateReplaced", Units({u'a', 0xD800, u'b'}), kCodePageUtf8, "a\xEF\xBF\xBD" "b"},
        EncodeCase{"Utf8LowBeforeHighIsTwoReplacements", Units({0xDC00, 0xD800}), kCodePageUtf8,
                   "\xEF\xBF\xBD\xEF\xBF\xBD"},
        EncodeCase{"Utf8TwoAndThreeByteForms", u"ã\u20AC", kCodePageUtf8, "\xC3\xA3\xE2\x82\xAC"},
        EncodeCase{"Cp949Hangul", u"한국", 949, "\xC7\xD1\xB1\xB9"},
        EncodeCase{"Cp949UnmappableAmongMappable", u"한\U0001F600국", 949, "\xC7\xD1?\xB1\xB9"},
        EncodeCase{"Cp936Chinese", u"中文", 936, "\xD6\xD0\xCE\xC4"},
        EncodeCase{"UnknownCodePageGivesEmpty", u"abc", 12345, ""},
        EncodeCase{"EmptyInputGivesEmpty", u"", kCodePageUtf8, ""}),
    qx::test::CaseName());

// ---- Round trips ----

TEST(TextConversionRoundTrip, EveryCp1252ByteSurvivesTheFiveHolesIncluded) {
  for (int byte = 0; byte < 256; ++byte) {
    // Built from a count and a char, so byte 0 gives a string of length one and not an empty one.
    const std::string narrow(1, static_cast<char>(byte));
    const std::u16string wide = MultiByteToWideString(narrow, 1252);
    // Fatal on a wrong size, since the next check reads wide[0].
    ASSERT_EQ(wide.size(), 1u) << "byte " << byte;
    // The five unassigned bytes 81, 8D, 8F, 90 and 9D must keep values of their own; as U+FFFD
    // they could not be told apart on the way back.
    EXPECT_NE(wide[0], kFffd) << "byte " << byte;
    EXPECT_EQ(WideToMultiByteString(wide, 1252), narrow) << "byte " << byte;
  }
}

// ---- Strict UTF-8 test and lead bytes ----

struct Utf8TestCase {
  const char* name;
  std::string bytes;
  bool wellFormed;
};

class Utf8WellFormedTest : public ::testing::TestWithParam<Utf8TestCase> {};

TEST_P(Utf8WellFormedTest, JudgesTheBytes) { EXPECT_EQ(IsWellFormedUtf8(GetParam().bytes), GetParam().wellFormed); }

// The bytes EF BF BD are well formed although they spell U+FFFD, so looking for that character in
// decoded text could not replace this test. E4 B8 starts a three-byte sequence properly but is
// still refused, because the third byte is absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8WellFormedTest,
    ::testing::Values(Utf8TestCase{"Empty", "", true}, Utf8TestCase{"Ascii", "Hello", true},
                      Utf8TestCase{"TwoByte", "a\xC3\xA9", true}, Utf8TestCase{"Emoji", "\xF0\x9F\x98\x80", true},
                      Utf8TestCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", true},
                      Utf8TestCase{"OverlongC0", "\xC0\x80", false},
                      Utf8TestCase{"OverlongE0", "\xE0\x80\x80", false},
                      Utf8TestCase{"Surrogate", "\xED\xA0\x80", false},
                      Utf8TestCase{"AboveMaximum", "\xF4\x90\x80\x80", false},
                      Utf8TestCase{"LeadF5", "\xF5\x80\x80\x80", false},
                      Utf8TestCase{"StrayContinuation", "a\x80", false},
                      Utf8TestCase{"Cp1252ByteAlone", "\xE9", false},
                      Utf8TestCase{"CutShortAtEnd", "\xE4\xB8", false}),
    qx::test::CaseName());

TEST(LeadBytes, DoubleBytePagesAnswerTheirRangesAndOtherPagesNone) {
  struct Case {
    unsigned codePage;
    unsigned char byte;
    bool lead;
  };
  // Page 932 has two lead ranges, 81 to 9F and E0 to FC, and the cases sit on their edges; A0 to
  // DF between them are single bytes. UTF-8 (65001) answers false although E4 starts a longer
  // sequence there, and page 0 answers false too.
  const Case cases[] = {
      {932, 0x81, true},  {932, 0x9F, true},   {932, 0xA0, false},  {932, 0xDF, false}, {932, 0xE0, true},
      {932, 0xFC, true},  {932, 0xFD, false},  {936, 0x80, false},  {936, 0x81, true},  {936, 0xFE, true},
      {936, 0xFF, false}, {949, 0xB0, true},   {950, 0xA4, true},   {950, 0x7F, false}, {1252, 0xE9, false},
      {65001, 0xE4, false}, {0, 0x81, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsLeadByteOf(c.codePage, c.byte), c.lead) << "page " << c.codePage << " byte " << int(c.byte);
}

TEST(TextConversionRoundTrip, Cp949HangulSurvives) {
  const std::u16string text = u"한국어 게임 123";
  EXPECT_EQ(MultiByteToWideString(WideToMultiByteString(text, 949), 949), text);
}

TEST(TextConversionRoundTrip, LongTextCrossesConversionBuffers) {
  std::u16string text;
  for (int i = 0; i < 3000; ++i) text += u"한a";
  const std::string narrow = WideToMultiByteString(text, 949);
  // Each round adds two bytes for the Hangul syllable and one for the letter, so 3000 rounds make
  // 9000. The period of three lets a character straddle a buffer edge: 1024 bytes, for example,
  // would end after 341 rounds and one lead byte.
  EXPECT_EQ(narrow.size(), 9000u);
  EXPECT_EQ(MultiByteToWideString(narrow, 949), text);
}

// ---- Code points ----

struct CodePointCase {
  const char* name;
  std::u16string text;
  std::vector<uint32_t> expected;
};

class CodePointTest : public ::testing::TestWithParam<CodePointCase> {};

TEST_P(CodePointTest, SplitsIntoCodePoints) {
  EXPECT_EQ(Utf16ToCodePoints(GetParam().text), GetParam().expected);
}

// A pair joins as 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00), which is 0x1F600. A
// surrogate without its partner is kept as its own value, not replaced as in encoding, so no unit
// of the input is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePointTest,
    ::testing::Values(CodePointCase{"PlainUnits", u"aã", {0x61, 0xE3}},
                      CodePointCase{"PairJoined", Units({u'x', 0xD83D, 0xDE00}), {0x78, 0x1F600}},
                      CodePointCase{"LoneHighKept", Units({0xD800, u'a'}), {0xD800, 0x61}},
                      CodePointCase{"LoneHighAtEndKept", Units({u'a', 0xDBFF}), {0x61, 0xDBFF}},
                      CodePointCase{"ReversedPairKeptAsTwo", Units({0xDC00, 0xD800}), {0xDC00, 0xD800}},
                      CodePointCase{"Empty", u"", {}}),
    qx::test::CaseName());

}  // namespace
}  // namespace qx::client::platform
