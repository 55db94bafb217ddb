// The package pop-ups' tables: a package's contents with repeated products
// counted, their common period and total, the premium test and the panel's
// height, and the description's option parts, period and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "text/LanguageService.h"
#include "ui/ingameshop/PackagePopups.h"
#include "ui/kit/KitText.h"

namespace qx::ui {
namespace package_popups_test {

// Checks the contents and description builders on packages made by hand, then draws both panels
// with a recording text renderer. Set-up loads a catalogue whose categories and packages are the
// demo's but whose four products are its own, since contents are looked up there by product id.
// The description table needs no catalogue and so stands outside the fixture.
class PackagePopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using test::ShopProductLine;
    // The period is part of the product's name: "Asa (7 Days)" is expected as "Asa (7 dias)" and
    // "Capa (1 Day)" as "Capa (1 dia)". Product 99 is left out and serves as the unknown one.
    const std::string products = test::ShopFileText({
        test::WriteShopProductLine({11, "Asa (7 Days)", "1", "un", 100, 1, "6000", 7, 0}),
        test::WriteShopProductLine({12, "Elmo (7 Days)", "1", "un", 50, 2, "6001", 7, 0}),
        test::WriteShopProductLine({13, "VIP Ouro (30 Days)", "1", "un", 0, 3, "6002", 7, 0}),
        test::WriteShopProductLine({14, "Capa (1 Day)", "1", "un", 20, 4, "6003", 7, 0}),
    });
    ASSERT_NO_FATAL_FAILURE(
        kittest::LoadShopCatalogue(folder_, test::DemoShopCategoryText(), test::DemoShopPackageText(), products));
  }
  void TearDown() override { kittest::UnloadShopCatalogue(); }
  // Keeps the ids in order, with repeats, and does not ask the catalogue about them, so unknown
  // products can be tested too.
  static network::CShopPackage Package(std::vector<int> products) {
    network::CShopPackage package;
    for (int id : products) package.ProductIds.Add(id);
    return package;
  }
  test::TempGameFolder folder_;
};

TEST_F(PackagePopupsTest, ContentsCountRepeatsAndShareTheirPeriod) {
  struct Case {
    const char* name;
    std::vector<int> products;
    std::vector<std::string> lines;
    // A line's price covers its repeats: {11, 11, 12} gives 2 x 100 = 200 and 50, 250 in total.
    std::vector<int> prices;
    std::string period;
    int total;
    // A price of zero is not enough: the VIP line makes its package premium, while "Produto 99",
    // also at zero, does not.
    bool premium;
  } cases[] = {
      {"a repeated product counts, the shared period moves to the title",
       {11, 11, 12}, {"2x Asa", "Elmo"}, {200, 50}, "(7 dias)", 250, false},
      {"different periods stay on their lines", {11, 14}, {"Asa (7 dias)", "Capa (1 dia)"}, {100, 20}, "", 120, false},
      {"a VIP line without a price", {13, 11}, {"VIP Ouro (30 dias)", "Asa (7 dias)"}, {0, 100}, "", 100, true},
      {"an unknown product is named by its number", {99, 11}, {"Produto 99", "Asa (7 dias)"}, {0, 100}, "", 100,
       false},
      {"one product has no contents", {11}, {}, {}, "", 0, false},
  };
  for (const Case& c : cases) {
    const PackageContents contents = BuildPackageContents(Package(c.products));
    EXPECT_EQ(contents.Lines, c.lines) << c.name;
    EXPECT_EQ(contents.Prices, c.prices) << c.name;
    EXPECT_EQ(contents.CommonPeriod, c.period) << c.name;
    EXPECT_EQ(contents.Total, c.total) << c.name;
    EXPECT_EQ(PackageContentsPremium(contents), c.premium) << c.name;
  }
  // Both packages have two lines, yet the heights are 115 and 128, so the line count alone does
  // not set the height.
  EXPECT_EQ(GetPackageContentsPanelHeight(BuildPackageContents(Package({11, 11, 12}))), 22 + 26 + 46 + 21);
  EXPECT_EQ(GetPackageContentsPanelHeight(BuildPackageContents(Package({13, 11}))), 22 + 26 + 46 + 34);
}

// Both pop-ups draw a bullet before each line, in the UTF-8 every text they
// draw is in, so the font has a glyph for it.
TEST_F(PackagePopupsTest, EachLineOfBothPopUpsHasABulletTheFontDraws) {
  kittest::FixedAdvanceText text;
  SetKitTextRenderer(&text);
  network::CShopPackage package = Package({11, 12});
  package.Name = "Kit";
  package.Description = "Uma linha.#Outra.";
  package.PriceUnitText = "Cash";
  RenderPackageContentsPanel(0, 0, 190, package, BuildPackageContents(package));
  RenderProductDescriptionPanel(0, 200, 190, package, "7 dias", "10 Cash", -1);
  // The renderer is a local variable behind a global pointer, so it is taken out before the checks
  // and before it goes out of scope.
  SetKitTextRenderer(nullptr);
  int bullets = 0;
  for (const kittest::TextCall& call : text.calls) {
    EXPECT_TRUE(text::CLanguageService::IsUtf8(call.text)) << call.text;
    // Counts only texts that are the bullet alone; it has to be drawn apart from its line.
    bullets += call.text == "\u2022" ? 1 : 0;
  }
  EXPECT_EQ(bullets, 4) << "two contents lines, two description lines";
}

// The base ends at the first '~', and each '~' starts an option part, counted from 0. Option 1 of
// "Base ~um#~dois#" joins "Base " and "dois#"; the '#' then ends the line and leaves no blank one
// after it. Option -1 takes part 0, and an option past the last part adds nothing. The text is
// split at '#' before the period goes in, so "7#dias#" stays in one line.
TEST(PackageDescriptionTest, OptionPartsPeriodAndLines) {
  struct Case {
    const char* name;
    const char* description;
    const char* period;
    int option;
    std::vector<std::string> lines;
  } cases[] = {
      {"the second option part follows the base directly", "Base ~um#~dois#", "", 1, {"Base dois"}},
      {"no option takes the first part", "Base ~um#~dois", "", -1, {"Base um"}},
      {"a missing part leaves the base", "Base~um", "", 5, {"Base"}},
      {"the period fills {dias}, a dash without one", "Dura {dias}#{dias}", "", 0, {"Dura -", "-"}},
      {"blank pieces inside stay", "a##b#", "7 dias", 0, {"a", "", "b"}},
      {"a '#' in the period is text, not a line", "Dura {dias}#fim", "7#dias#", 0, {"Dura 7#dias#", "fim"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PackageDescriptionLines(c.description, c.period, c.option), c.lines) << c.name;
}

}  // namespace package_popups_test
}  // namespace qx::ui
