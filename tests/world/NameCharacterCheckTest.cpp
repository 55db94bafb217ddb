// The name test of character and guild creation: which characters a typed
// name may hold, never decided by the machine's locale.
#include "world/NameCharacterCheck.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tests/support/TestCaseName.h"

namespace qx::world {
namespace name_character_check_test {

struct NameCase {
  std::string name;
  // Holds UTF-16 units, so a character beyond U+FFFF takes two of them.
  std::u16string text;
  bool invalid;
};

class NameCharacterCheckTest : public ::testing::TestWithParam<NameCase> {};

// Checks once under the locale in force, then under each listed locale that the machine has.
TEST_P(NameCharacterCheckTest, AnswersTheSameInEveryLocale) {
  const NameCase& c = GetParam();
  EXPECT_EQ(HasInvalidNameChar(c.text), c.invalid);
  // The answer must not follow the process locale (the boot sets one).
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8"}) {
    // A null return means the locale is not available and the current one stays, so there is
    // nothing new to test.
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    EXPECT_EQ(HasInvalidNameChar(c.text), c.invalid) << locale;
  }
  // The locale belongs to the whole process, so it is put back for later tests. The name was
  // copied into a string because a later setlocale call may overwrite the text it returned.
  std::setlocale(LC_ALL, before.c_str());
}

// Neighbours mark the borders: U+9FFF passes and U+A000 fails. U+00D7 fails though it lies between
// accented letters, so a plain range test would not do. U+1F600 arrives as two surrogates, and the
// lone 0xD800 is appended as a number because a literal cannot spell it as an escape. An empty
// text passes, so length is not judged here.
INSTANTIATE_TEST_SUITE_P(
    Names, NameCharacterCheckTest,
    ::testing::Values(NameCase{"EmptyPasses", u"", false},
                      NameCase{"LettersAndDigitsPass", u"Halvard77", false},
                      NameCase{"AccentedLatinPasses", u"Ção\u00E9\u00F1", false},
                      NameCase{"VietnameseLetterPasses", u"Nguy\u1EC5n", false},
                      NameCase{"GreekAndCyrillicPass", u"\u0391\u03B8\u0416\u044F", false},
                      NameCase{"IdeographsPass", u"\u4E2D\u6587\u540D", false},
                      NameCase{"LastIdeographPasses", u"\u9FFF", false},
                      NameCase{"FullWidthLettersPass", u"\uFF21\uFF42\uFF13", false},
                      NameCase{"SpaceFails", u"Hal vard", true},
                      NameCase{"UnderscoreFails", u"Hal_vard", true},
                      NameCase{"PunctuationFails", u"Hal.vard", true},
                      NameCase{"HyphenFails", u"Hal-vard", true},
                      NameCase{"MultiplicationSignFails", u"a\u00D7b", true},
                      NameCase{"SuperscriptTwoFails", u"ab\u00B2", true},
                      NameCase{"HiraganaFails", u"\u3042", true},
                      NameCase{"KatakanaFails", u"\u30A2\u30AB", true},
                      NameCase{"HangulFails", u"\uD55C", true},
                      NameCase{"IdeographicFullStopFails", u"\u4E2D\u3002", true},
                      NameCase{"BeyondTheIdeographBlockFails", u"\uA000", true},
                      NameCase{"CharacterOutsideTheBasicPlaneFails", u"ab\U0001F600", true},
                      NameCase{"LoneSurrogateFails", std::u16string(u"ab") + char16_t(0xD800), true},
                      NameCase{"ControlCharacterFails", u"ab\t", true}),
    test::CaseName());

}  // namespace name_character_check_test
}  // namespace qx::world

namespace qx::world {
namespace single_byte_name_check_test {

// This check works on single bytes and is stricter than the UTF-16 one: the letter U+00E3 passes
// there, but its byte 0xE3 fails here. The bytes '/' (0x2F) and '{' (0x7B) sit one outside '0' and
// 'z'. The explicit length of 5 keeps the zero byte in the text; without it the string would end
// after "ab" and pass.
TEST(SingleByteNameCheckTest, OnlyLatinLettersAndDigitsPass) {
  struct Case {
    const char* name;
    std::string text;
    bool invalid;
  };
  const Case cases[] = {
      {"letters and digits", "Halvard77", false},
      {"empty", "", false},
      {"every edge of the ranges", "09AZaz", false},
      {"underscore", "Hal_vard", true},
      {"space", "Hal vard", true},
      {"a double-byte character", "Hal\x82\xA0", true},
      {"a Latin-1 letter", "Jo\xE3o", true},
      {"a byte just past z", "abc{", true},
      {"a byte just before 0", "/abc", true},
      {"a zero byte inside", std::string("ab\0cd", 5), true},
  };
  for (const Case& c : cases) EXPECT_EQ(HasInvalidWideNameCharacter(c.text), c.invalid) << c.name;
}

}  // namespace single_byte_name_check_test
}  // namespace qx::world
