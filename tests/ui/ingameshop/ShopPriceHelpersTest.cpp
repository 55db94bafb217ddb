// The shop dialogs' readings of price texts and balances, the signed
// grouped numbers, the period words and the checked filling of the shop's
// numbered texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "net/InGameShopSystem.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "text/GlobalText.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/ingameshop/ShopTexts.h"

namespace qx::ui {
namespace shop_price_helpers_test {

// Checks the shop's text and number helpers without opening a window: reading an amount from a
// price, picking and clamping a balance, printing grouped numbers and period words, and filling
// numbered texts. ParsePriceText and GetBalanceForCurrency correspond to the two sides that
// ShopBalanceCovers compares, so their edge cases decide whether a purchase is allowed. Balances
// and numbered texts are global state, which is why the tests set them right before use.
TEST(ShopPriceHelpersTest, PriceTextsReadTheirFirstAmount) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<int32_t> price;
  } cases[] = {
      {"grouping dots are skipped", "1.500 Ouro", 1500},
      {"a word before the amount is skipped", "Preço: 2,000", 2000},
      {"the amount ends at the first other character", "300 Cash 20", 300},
      {"zero is a price", "0 Cash", 0},
      {"no digit is no price, not a free one", "Grátis", std::nullopt},
      {"an empty text has no price", "", std::nullopt},
      {"null has no price", nullptr, std::nullopt},
      {"an amount past the range reads as the largest", "99999999999 Cash", std::numeric_limits<int32_t>::max()},
  };
  // The comparison is between optionals, so an absent price and a price of 0 stay different
  // results; "Grátis" must not turn into 0, which any balance of zero or more would cover.
  for (const Case& c : cases) EXPECT_EQ(ParsePriceText(c.text), c.price) << c.name;
}

TEST(ShopPriceHelpersTest, BalancesAreChosenByCurrencyAndClamped) {
  // The three values answer to 508, to 509 and to any other code, in that order.
  kittest::SetShopBalances(1000.9, 500, 200);
  EXPECT_EQ(GetBalanceForCurrency(508), 1000) << "truncated toward zero";
  EXPECT_EQ(GetBalanceForCurrency(509), 500);
  EXPECT_EQ(GetBalanceForCurrency(1), 200) << "any other code pays with the fifth value";
  // 1.000 reads as 1000 and equals the truncated balance, so an exact match covers; 1.001 is one
  // too many.
  EXPECT_TRUE(ShopBalanceCovers("1.000 Cash", 508));
  EXPECT_FALSE(ShopBalanceCovers("1.001 Cash", 508));
  EXPECT_FALSE(ShopBalanceCovers("Cash", 508)) << "a price without digits is refused";
  // Converting a double outside the integer's range is undefined in C++, so the limits have to be
  // applied before the cast. NaN compares false with everything and would slip past a plain range
  // check.
  kittest::SetShopBalances(1e300, -1e300, std::nan(""));
  EXPECT_EQ(GetBalanceForCurrency(508), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GetBalanceForCurrency(509), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(GetBalanceForCurrency(0), 0) << "not a number counts as 0";
  // Clears the shared balances so these extreme values do not reach other tests.
  network::CInGameShopSystem::Instance().Reset();
}

TEST(ShopPriceHelpersTest, NumbersUnitsAndPeriodsPrintAsTheDialogsShowThem) {
  EXPECT_EQ(FormatSignedGroupedNumber(-20), "-20");
  EXPECT_EQ(FormatSignedGroupedNumber(999), "999");
  EXPECT_EQ(FormatSignedGroupedNumber(1000), "1.000");
  EXPECT_EQ(FormatSignedGroupedNumber(1234567), "1.234.567");
  EXPECT_EQ(FormatSignedGroupedNumber(-1500), "-1.500");
  // The smallest int64_t has no positive counterpart in its own type, so negating it before
  // grouping would overflow.
  EXPECT_EQ(FormatSignedGroupedNumber(std::numeric_limits<int64_t>::min()), "-9.223.372.036.854.775.808");
  EXPECT_EQ(StripLeadingAmount("1.500 Ouro"), "Ouro");
  // An amount with no unit after it leaves an empty string.
  EXPECT_EQ(StripLeadingAmount("1.500"), "");
  EXPECT_EQ(LeadingPeriodNumber("30 dias"), 30);
  EXPECT_EQ(LeadingPeriodNumber("-"), 0);
  // Singular and plural are told apart: "Days" becomes "dias" and "Day" becomes "dia", with the
  // numbers and the rest of the text untouched.
  EXPECT_EQ(LocalisedPeriodWords("Asa (7 Days) e Elmo (1 Day)"), "Asa (7 dias) e Elmo (1 dia)");
}

TEST(ShopPriceHelpersTest, NumberedTextsAreFilledOnlyWhenTheirConversionsMatch) {
  struct Case {
    const char* name;
    const char* numbered;
    std::string shown;
  } cases[] = {
      {"a matching text is used", "Use %s agora?", "Use Asa agora?"},
      {"a number conversion for a text falls back", "Use %d agora?", "Usar Asa?"},
      {"a second conversion without its argument falls back", "%s e %s", "Usar Asa?"},
      {"no conversion at all falls back", "Usar", "Usar Asa?"},
      {"a percent sign is no conversion", "100%% %s", "100% Asa"},
      {"a pointer conversion falls back", "%p %s", "Usar Asa?"},
  };
  // Every case overwrites text 2923 and passes the single argument "Asa". A text whose conversions
  // do not fit that one string gives way to the fallback "Usar %s?", hence "Usar Asa?".
  for (const Case& c : cases) {
    text::SetGlobalText(2923, c.numbered);
    EXPECT_EQ(FormatShopText(2923, "Usar %s?", {"Asa"}), c.shown) << c.name;
  }
  // Conversions are matched to arguments in order and by kind: number, text, number. The next line
  // has a conversion but no argument to feed it.
  EXPECT_TRUE(ShopTextConversionsMatch("%d %s %u", {3, "x", 4}));
  EXPECT_FALSE(ShopTextConversionsMatch("%d", {}));
}

}  // namespace shop_price_helpers_test
}  // namespace qx::ui
