/*
 * Checks how a template store replaces brace expressions with bound values, and how the number
 * helpers format text. The fixture binds the fields of one hero record by address and kind, and
 * the parameterised cases expand templates against them. A separate test changes a field and
 * rebinds a name to show that values are read at expansion time. The last test calls the
 * formatting helpers directly with signed, overflowing and non-numeric input.
 */
#include "text/TextTemplate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/TestCaseName.h"

namespace qx::text {
namespace {

// The hero's values as the character data binds them.
struct HeroValues {
  char name[11] = "Bob";
  uint16_t level = 250;
  uint32_t gold = 4294967295u;
  uint32_t coin1 = 1234567;
  uint32_t resets = 255;
  uint8_t small = 200;
  int16_t negative = -1234;
  int32_t signedValue = -1234567;
  float ratio = 1.5f;
};

// One template and its exact expansion; the name becomes the suffix of the generated test.
struct ExpandCase {
  const char* name;
  std::string templateText;
  std::string expected;
};

class TextTemplateTest : public ::testing::TestWithParam<ExpandCase> {
 protected:
  void SetUp() override {
    // The store keeps addresses, so the bound fields must outlive it. The kind must match the
    // field's real type, because the address alone does not carry it.
    store_.Bind("Name", hero_.name, TemplateValueKind::Text);
    store_.Bind("Level", &hero_.level, TemplateValueKind::U16);
    store_.Bind("Gold", &hero_.gold, TemplateValueKind::U32);
    store_.Bind("Coin1", &hero_.coin1, TemplateValueKind::Counter);
    store_.Bind("Resets", &hero_.resets, TemplateValueKind::U32);
    store_.Bind("Small", &hero_.small, TemplateValueKind::U8);
    store_.Bind("Neg", &hero_.negative, TemplateValueKind::I16);
    store_.Bind("Signed", &hero_.signedValue, TemplateValueKind::I32);
    store_.Bind("Ratio", &hero_.ratio, TemplateValueKind::Float);
    // Code 9 matches none of the kinds bound above. A reference with such a kind expands to "?"
    // instead of reading the address.
    store_.Bind("Odd", &hero_.level, static_cast<TemplateValueKind>(9));
  }
  // Declared before the store, so it is destroyed after it and the bound addresses stay valid for
  // the store's whole life.
  HeroValues hero_;
  TextTemplate store_;
};

TEST_P(TextTemplateTest, Expands) { EXPECT_EQ(store_.Expand(GetParam().templateText), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TextTemplateTest,
    ::testing::Values(
        ExpandCase{"PlainReference", "Lv {$Level}", "Lv 250"}, ExpandCase{"LargestUnsigned", "{$Gold}", "4294967295"},
        ExpandCase{"EveryKind", "{$Small} {$Neg} {$Signed} {$Ratio} {$Name} {$Odd}",
                   "200 -1234 -1234567 1.500000 Bob ?"},
        ExpandCase{"Commify", "{COMMIFY($Coin1)}", "1,234,567"}, ExpandCase{"Money", "{MONEY($Coin1)}", "1.234.567"},
        ExpandCase{"Hex", "{HEX($Resets)}", "0xFF"}, ExpandCase{"Upper", "{UPPER($Name)}", "BOB"},
        ExpandCase{"Lower", "{LOWER(ABC)}", "abc"}, ExpandCase{"CommifyOfSigned", "{COMMIFY($Signed)}", "-1,234,567"},
        ExpandCase{"ModifiersAreCaseSensitive", "{upper($Name)}", "{upper($Name)}"},
        ExpandCase{"BodyWithoutDollarStays", "{Name}", "{Name}"},
        ExpandCase{"UnboundReferencePrintsItself", "{UPPER(Name)} {$Nothing}", "NAME $Nothing"},
        ExpandCase{"UnclosedBraceIsCopied", "a {b", "a {b"}, ExpandCase{"BracesDoNotNest", "{a{b}", "{a{b}"},
        ExpandCase{"NumberModifierOnTextPasses", "{HEX($Name)}", "Bob"}),
    qx::test::CaseName());

TEST_F(TextTemplateTest, BindingsFollowTheLiveValueAndARebindReplaces) {
  hero_.level = 1;
  EXPECT_EQ(store_.Expand("{$Level}"), "1");
  // The replacement differs in type as well as address, so the rebind has to replace the kind too:
  // the old U16 must not be applied to a 32-bit value.
  uint32_t other = 7;
  store_.Bind("Level", &other, TemplateValueKind::U32);
  EXPECT_EQ(store_.Expand("{$Level}"), "7");
}

// Leading blanks and a plus sign are skipped and parsing stops at the first non-digit, so "12abc"
// gives 12. Text without a leading number, or with one too large for 64 bits, returns unchanged.
// Hex covers only 0 to 4294967295: negative numbers and 4294967296 stay decimal.
TEST(NumberFormatting, ParsesTheLeadingNumberAndGroupsItsDigits) {
  const struct {
    const char* input;
    const char* commified;
    const char* money;
    const char* hex;
  } cases[] = {
      {"-123", "-123", "-123", "-123"},
      {"-123456", "-123,456", "-123.456", "-123456"},
      {"12abc", "12", "12", "0xC"},
      {"abc", "abc", "abc", "abc"},
      {"  +1000", "1,000", "1.000", "0x3E8"},
      {"4294967296", "4,294,967,296", "4.294.967.296", "4294967296"},
      {"-9223372036854775808", "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808", "-9223372036854775808"},
      {"99999999999999999999", "99999999999999999999", "99999999999999999999", "99999999999999999999"},
      {"0", "0", "0", "0x0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommifyNumberText(c.input), c.commified) << c.input;
    EXPECT_EQ(FormatMoneyText(c.input), c.money) << c.input;
    EXPECT_EQ(FormatHexText(c.input), c.hex) << c.input;
  }
}

}  // namespace
}  // namespace qx::text
