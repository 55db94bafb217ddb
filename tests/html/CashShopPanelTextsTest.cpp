// The texts the shop's HTML face builds for a package: the small
// formatters, the description's lines (class parts, the period placeholder,
// the price-option pieces), the option summary of a card and the tooltip's
// lines with their durations and storage note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/CashShopPanelTexts.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qxrml {
namespace {

// Compares whole results of the shop's text builders with the expected Portuguese texts.
// Formatters, description lines and the first tooltips are pure functions of their arguments, so
// those tests run without a catalogue. Card summaries and contents lists look products and prices
// up by id, so they run on a fixture that loads a demo catalogue before each test and unloads it
// afterwards. Tooltips are read one member at a time across their lines, and a line lacking the
// member gives "?", which keeps the indexes aligned.
std::vector<std::string> Texts(const Data& tip, const char* member) {
  std::vector<std::string> out;
  for (const Data& line : tip.array) out.push_back(line.Find(member) != nullptr ? line.Find(member)->string : "?");
  return out;
}

// Ids run upward from 501, so two products give 501 and 502, the sword and the potions of the demo
// catalogue.
qx::network::CShopPackage Described(const std::string& description, int products = 1) {
  qx::network::CShopPackage p;
  p.Description = description;
  for (int i = 0; i < products; ++i) p.ProductIds.Add(501 + i);
  return p;
}

TEST(CashShopPanelTextsTest, SmallFormattersFollowTheirRules) {
  EXPECT_EQ(FormatDaysText(0), "0 dias");
  EXPECT_EQ(FormatDaysText(1), "1 dia");
  EXPECT_EQ(FormatDaysText(7), "7 dias");
  EXPECT_EQ(FormatGroupedAmount(1234567.9), "1.234.567");
  // The fraction is cut toward zero: rounding down would give -1.501, and rounding the amount
  // above would give 1.234.568.
  EXPECT_EQ(FormatGroupedAmount(-1500.5), "-1.500");
  EXPECT_EQ(StripUnitWord("1.500 Cash"), "1.500");
  // Only the last word goes. Cutting at the first blank would leave "1".
  EXPECT_EQ(StripUnitWord("1 500 Cash"), "1 500");
  EXPECT_EQ(StripUnitWord("300"), "300");
  EXPECT_EQ(StripUnitWord(nullptr), "");
  EXPECT_EQ(UpperCaseAscii("poções de vida"), "POçõES DE VIDA") << "accented bytes stay";
  EXPECT_EQ(LeadingInteger("  30 dias"), 30);
  EXPECT_EQ(LeadingInteger("-"), 0);
  // A number too large for 32 bits stops at the maximum instead of wrapping round.
  EXPECT_EQ(LeadingInteger("99999999999"), INT32_MAX);
  // A result longer than 511 bytes is cut, so 89 of these 600 are lost.
  const std::string longText(600, 'x');
  EXPECT_EQ(FormatText("%s", longText.c_str()).size(), 511u);
}

TEST(CashShopPanelTextsTest, DescriptionLinesTakeTheirClassPartPeriodAndPieces) {
  const struct {
    const char* name;
    const char* description;
    bool classChoice;
    // Counts from 0 after the shared first part: in "Base~Guerreiro~Mago" index 1 picks "Mago". An
    // index past the end leaves the shared part alone.
    int classIndex;
    // Null turns the placeholder into "-". Replacement is a single pass, since a period that
    // itself holds the placeholder would otherwise never finish.
    const char* period;
    // When set, a piece such as "30 dias: 100 Cash" is dropped from the lines. Blank pieces
    // between separators go in either case.
    bool hasOptions;
    std::vector<std::string> lines;
  } cases[] = {
      {"the chosen class's part", "Base~Guerreiro~Mago", true, 1, nullptr, false, {"Base", "Mago"}},
      {"a class beyond the parts", "Base~Guerreiro~Mago", true, 5, nullptr, false, {"Base"}},
      {"no class choice keeps the marks", "Base~Guerreiro~Mago", false, 1, nullptr, false, {"Base~Guerreiro~Mago"}},
      {"option pieces dropped", "Palavra #  #30 dias: 100 Cash#{dias}", false, -1, nullptr, true, {"Palavra", "-"}},
      {"option pieces kept without options",
       "Palavra #  #30 dias: 100 Cash#{dias}",
       false,
       -1,
       nullptr,
       false,
       {"Palavra", "30 dias: 100 Cash", "-"}},
      {"the period replaces every placeholder", "{dias} e {dias}", false, -1, "7 dias", false, {"7 dias e 7 dias"}},
      {"a period holding the placeholder is not expanded again", "A {dias}", false, -1, "{dias}", false,
       {"A {dias}"}},
      {"a trailing separator", "Um#Dois#", false, -1, nullptr, false, {"Um", "Dois"}},
  };
  for (const auto& c : cases) {
    const qx::network::CShopPackage p = Described(c.description);
    EXPECT_EQ(BuildPackageDescriptionLines(&p, c.classChoice, c.classIndex, c.period, c.hasOptions), c.lines)
        << c.name;
  }
  EXPECT_TRUE(BuildPackageDescriptionLines(nullptr, false, -1, nullptr, false).empty());
}

TEST(CashShopPanelTextsTest, TooltipsShowFourteenLinesDurationsAndTheStorageNote) {
  std::vector<std::string> twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back(i == 18 ? "Guarde no Meu Baú" : "Linha " + std::to_string(i));
  Data tip;
  tip = 5;  // a value of another kind is cleared first
  BuildPackageTooltip(tip, nullptr, twenty, {30, 7});
  ASSERT_EQ(tip.kind, Data::kArray);
  // Fourteen description lines and one for durations; the storage note would have made sixteen.
  ASSERT_EQ(tip.array.size(), 15u);
  EXPECT_EQ(Texts(tip, "Cls")[13], "text-color-blue");
  EXPECT_EQ(Texts(tip, "T")[14], "Durações: 30 dias / 7 dias");
  EXPECT_EQ(Texts(tip, "Cls")[14], "text-color-white") << "the note is left out: line 18 speaks of the storage";

  tip = Data();
  BuildPackageTooltip(tip, nullptr, {"Entra na hora"}, {30});
  EXPECT_EQ(Texts(tip, "T"), std::vector<std::string>{"Entra na hora"}) << "one period gives no durations line";
  tip = Data();
  BuildPackageTooltip(tip, nullptr, {"Uma espada"}, {});
  EXPECT_EQ(Texts(tip, "Cls"), (std::vector<std::string>{"text-color-blue", "text-color-yellow"}));
  EXPECT_EQ(Texts(tip, "T")[1], "Vai para o Meu Baú depois da compra");
}

class CashShopSummaryTest : public testing::Test {
 protected:
  // A fatal failure inside the helper only leaves the helper. The macro makes SetUp stop as well,
  // and the test body is then skipped.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(qx::ui::kittest::LoadDemoShopCatalogue(folder_)); }
  void TearDown() override { qx::ui::kittest::UnloadShopCatalogue(); }
  qx::test::TempGameFolder folder_;
};

TEST_F(CashShopSummaryTest, OptionsPricesAndPeriodsOfACard) {
  qx::network::CShopPackage potions;
  potions.ProductIds.Add(502);
  potions.PriceIds.Add(5021);
  potions.PriceIds.Add(5022);
  // Differs from the catalogue's prices, so lowestPrice shows its source: 120 comes from the price
  // ids in mode 2, 999 from the package in mode 1.
  potions.Price = 999;
  potions.OptionMode = 2;
  PackageSummary s = BuildPackageSummary(&potions);
  EXPECT_EQ(s.optionCount, 2);
  EXPECT_EQ(s.lowestPrice, 120);
  EXPECT_TRUE(s.periods.empty()) << "the potions have no period";

  potions.OptionMode = 1;
  s = BuildPackageSummary(&potions);
  EXPECT_EQ(s.optionCount, 1) << "one option however many price ids";
  EXPECT_EQ(s.lowestPrice, 999);

  qx::network::CShopPackage sword;
  sword.ProductIds.Add(501);
  sword.PriceIds.Add(5011);
  sword.Price = 300;
  s = BuildPackageSummary(&sword);
  EXPECT_EQ(s.optionCount, 1);
  // The package sets no period itself; the 30 days are found through its ids.
  EXPECT_EQ(s.days, 30);

  // Two products: the contents make the tooltip when there are no lines.
  qx::network::CShopPackage both = Described("", 2);
  EXPECT_TRUE(IsMultiItemPackage(&both));
  EXPECT_EQ(BuildPackageSummary(&both).days, 0) << "a package of several products has no period of its own";
  Data tip;
  // With no description lines the products are named in the order of their ids, and the storage
  // note follows.
  BuildPackageTooltip(tip, &both, {}, {});
  EXPECT_EQ(Texts(tip, "T"), (std::vector<std::string>{"Espada Curta", "10 Poções", "Vai para o Meu Baú depois da compra"}));
}

}  // namespace
}  // namespace qxrml
