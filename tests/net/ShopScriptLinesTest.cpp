// The shop's script lines: the tokenizer's empty fields and end separators,
// the date texts (with the time zone fixed), the three catalogue records
// and the lists' first-id and parent rules, over lines of the writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "net/ShopCatalogueLists.h"
#include "net/ShopCatalogueRecords.h"
#include "net/ShopStringToken.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::network {
namespace shop_script_lines_test {

using test::ShopCategoryLine;
using test::WriteShopCategoryLine;

// Sets only what the tests vary; every other column keeps the default of the writer's line. The
// start time checked in the record test is such a default.
test::ShopPackageLine Package(int category, int id, std::string name) {
  test::ShopPackageLine p;
  p.categoryId = category;
  p.packageId = id;
  p.name = std::move(name);
  return p;
}

// The amount is passed as text, not as a number, so that a test can give one with letters in it,
// such as "7abc".
test::ShopProductLine Product(int id, std::string name, std::string amount, int priceId) {
  test::ShopProductLine p;
  p.productId = id;
  p.name = std::move(name);
  p.amount = std::move(amount);
  p.priceId = priceId;
  return p;
}

// HasMoreTokens has to be asked before each read: past the end NextToken keeps answering empty
// texts, which cannot be told from a real empty column.
std::vector<std::string> Fields(const std::string& line, const char* separator) {
  CStringToken token(line, separator);
  std::vector<std::string> out;
  while (token.HasMoreTokens()) out.push_back(token.NextToken());
  return out;
}

TEST(ShopStringToken, KeepsEmptyFieldsBetweenSeparatorsAndDropsThoseAtTheEnds) {
  // An empty field survives only between two filled ones. "1@@3@4" gives four fields with the
  // second empty, so 3 stays in the third column, while "@1" gives one field and moves its value
  // to the front.
  struct Case {
    const char* name;
    std::string line;
    std::vector<std::string> fields;
  } cases[] = {
      {"seven columns", "10@250@0@0@3@0@1", {"10", "250", "0", "0", "3", "0", "1"}},
      {"one empty column keeps the third in place", "1@@3@4", {"1", "", "3", "4"}},
      {"two empty columns", "1@@@2", {"1", "", "", "2"}},
      {"a trailing separator gives no field", "1@2@", {"1", "2"}},
      {"a leading separator gives no field", "@1", {"1"}},
      {"separators only", "@@@", {}},
      {"an empty line", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.line, "@"), c.fields) << c.name;
  // The same tokenizer splits the id lists inside a column, with another separator.
  EXPECT_EQ(Fields("11|12|13", "|"), (std::vector<std::string>{"11", "12", "13"}));
  CStringToken token("a@b", "@");
  token.NextToken();
  token.NextToken();
  EXPECT_EQ(token.NextToken(), "");
  EXPECT_EQ(token.NextToken(), "") << "past the end it answers empty texts again";
}

// Fixes the time zone to UTC for each test and puts the earlier one back. TZ belongs to the whole
// process, so a change left behind would reach other tests, and tzset is needed after each change
// for the C library to take it up.
class ShopDateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied into oldTz_ because the pointer from getenv may become invalid once
    // setenv replaces the variable.
    const char* old = std::getenv("TZ");
    hadTz_ = old != nullptr;
    if (hadTz_) oldTz_ = old;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    // A TZ that was not set is removed again instead of being set to an empty text, since the C
    // library treats the two differently.
    if (hadTz_) {
      ::setenv("TZ", oldTz_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(ShopDateTimeTest, ReadsTheLeadingGroupsAndNormalises) {
  struct Case {
    const char* name;
    const char* text;
    // Years count from 1900, months from 0 and week days from Sunday as 0, so 29 December 2026 is
    // 126, 11, 29 and 2. With the year alone the month stays January and the day 0, and day 0 of
    // January 2026 normalises to 31 December 2025, a Wednesday.
    int year, month, day, hour, minute, second, weekDay;
  } cases[] = {
      {"a full text", "20261229183005", 126, 11, 29, 18, 30, 5, 2},
      {"year, month and day alone are midnight", "20260315", 126, 2, 15, 0, 0, 0, 0},
      {"the year alone is the last day of the year before", "2026", 125, 11, 31, 0, 0, 0, 3},
      {"month 13 is January of the next year", "20261301000000", 127, 0, 1, 0, 0, 0, 5},
      {"an empty text", "", -1, 11, 31, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ShopDateTime t;
    ParseShopDateTime(t, c.text);
    EXPECT_EQ(t.yearsSince1900, c.year) << c.name;
    EXPECT_EQ(t.month, c.month) << c.name;
    EXPECT_EQ(t.monthDay, c.day) << c.name;
    EXPECT_EQ(t.hour, c.hour) << c.name;
    EXPECT_EQ(t.minute, c.minute) << c.name;
    EXPECT_EQ(t.second, c.second) << c.name;
    // The empty text ends in 1899, year -1. The week day given for it in the table is a filler and
    // is not compared.
    if (c.year >= 0) {
      EXPECT_EQ(t.weekDay, c.weekDay) << c.name;
    }
  }
}

TEST(ShopCatalogueRecords, CategoriesPackagesAndProductsFromTheirLines) {
  CShopCategory shortLine;
  ASSERT_TRUE(shortLine.ParseLine("5@Moedas"));
  EXPECT_EQ(shortLine.CategoryId, 5);
  EXPECT_EQ(shortLine.Name, "Moedas");
  EXPECT_EQ(shortLine.Root, 0) << "missing columns read as 0: not a zone";
  EXPECT_EQ(shortLine.ParentId, 0);
  CShopCategory longName;
  // The name is cut from 200 to 127 characters, but the columns behind it are still found at their
  // separators, so the parent id reads as 1.
  ASSERT_TRUE(longName.ParseLine("6@" + std::string(200, 'n') + "@0@0@1@0@0"));
  EXPECT_EQ(longName.Name.size(), 127u);
  EXPECT_EQ(longName.ParentId, 1);
  // Separators alone yield no token, so this line is refused just like the empty one below.
  EXPECT_FALSE(CShopCategory().ParseLine("@@@"));
  EXPECT_FALSE(CShopCategory().ParseLine(""));
  CShopCategory shifted;
  ASSERT_TRUE(shifted.ParseLine("@7@Nome"));
  EXPECT_EQ(shifted.CategoryId, 7) << "a leading separator moves every column one to the left";

  // The name and the description are longer than the record keeps: 600 characters are cut to 511
  // and 3000 to 2047, without disturbing the columns after them.
  test::ShopPackageLine line = Package(11, 1001, std::string(600, 'p'));
  line.description = std::string(3000, 'd');
  line.productIds = "11|12";
  line.priceIds = "101|102|103";
  line.itemType = "7181";
  line.currencyCode = 509;
  CShopPackage package;
  ASSERT_TRUE(package.ParseLine(test::WriteShopPackageLine(line)));
  EXPECT_EQ(package.PackageId, 1001);
  EXPECT_EQ(package.Name.size(), 511u);
  EXPECT_EQ(package.Description.size(), 2047u);
  EXPECT_EQ(package.ProductIds.Ids(), (std::vector<int>{11, 12}));
  EXPECT_EQ(package.PriceIds.Ids(), (std::vector<int>{101, 102, 103}));
  EXPECT_EQ(package.ItemType, "7181");
  EXPECT_EQ(package.CurrencyCode, 509);
  // This test sets no start time; the value comes from the writer's default line, and 126 stands
  // for 2026.
  EXPECT_EQ(package.StartTime.yearsSince1900, 126);
  EXPECT_EQ(ReadShopIdList("11||12").Ids(), (std::vector<int>{11})) << "a list ends at its first empty element";
  EXPECT_TRUE(ReadShopIdList("").Ids().empty());

  CShopProduct product;
  test::ShopProductLine potions = Product(502, "Pocoes", "7abc", 5021);
  potions.amountKind = 7;
  ASSERT_TRUE(product.ParseLine(test::WriteShopProductLine(potions)));
  EXPECT_EQ(ReadShopInteger(product.Amount), 7) << "the amount reads up to its first letter";
  EXPECT_EQ(product.PriceId, 5021);
  EXPECT_EQ(product.AmountKind, 7);
}

class ShopCatalogueListsTest : public ::testing::Test {
 protected:
  // The log is opened inside the temporary folder because the overlong-line test reads QxError.log
  // there. TearDown closes it before the folder member is destroyed.
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override { ClientLogClose(); }
  std::string File(const std::string& name, const std::string& text) {
    folder_.WriteText(name, text);
    return folder_.PathOf(name);
  }
  test::TempGameFolder folder_;
  CShopList list_;
};

TEST_F(ShopCatalogueListsTest, TheFirstIdWinsAndChildrenLinkOnlyToEarlierParents) {
  const std::string categories = test::ShopFileText({
      WriteShopCategoryLine({12, "Antes do pai", 0, 1, 0}),
      WriteShopCategoryLine({1, "Zona", 0, 0, 1}),
      WriteShopCategoryLine({1, "Repetida", 0, 0, 1}),
      WriteShopCategoryLine({11, "Filho", 0, 1, 0}),
      WriteShopCategoryLine({2, "Outra", 0, 0, 1}),
  });
  ASSERT_TRUE(list_.LoadCategories(File("IBSCategory.txt", categories)).IsSuccess());
  CShopCategory zone;
  ASSERT_TRUE(list_.Categories().GetById(1, zone));
  EXPECT_EQ(zone.Name, "Zona");
  EXPECT_EQ(zone.ChildIds.Ids(), (std::vector<int>{11})) << "12 came before its parent";

  // Both packages carry id 7 but sit in different categories. The package list keeps the first
  // one, while the link to the category is still made for the second.
  const test::ShopPackageLine first = Package(11, 7, "Primeiro");
  const test::ShopPackageLine second = Package(2, 7, "Segundo");
  const std::string packages = test::ShopFileText({test::WriteShopPackageLine(first), test::WriteShopPackageLine(second)});
  ASSERT_TRUE(list_.LoadPackages(File("IBSPackage.txt", packages)).IsSuccess());
  CShopPackage package;
  ASSERT_TRUE(list_.Packages().GetById(7, package));
  EXPECT_EQ(package.Name, "Primeiro");
  // Read only after LoadPackages, because that call adds the package ids to the categories loaded
  // before it.
  CShopCategory child, other;
  ASSERT_TRUE(list_.Categories().GetById(11, child));
  ASSERT_TRUE(list_.Categories().GetById(2, other));
  EXPECT_EQ(child.PackageIds.Ids(), (std::vector<int>{7}));
  EXPECT_EQ(other.PackageIds.Ids(), (std::vector<int>{7})) << "both categories list a repeated package id";

  // Product 5 has three rows with the prices 50, 51 and 50, and a row of product 4 lies between
  // them, so a walk has to skip foreign rows and keep the file's order.
  const std::string products = test::ShopFileText({
      test::WriteShopProductLine(Product(5, "a", "1", 50)),
      test::WriteShopProductLine(Product(4, "z", "1", 40)),
      test::WriteShopProductLine(Product(5, "b", "1", 51)),
      test::WriteShopProductLine(Product(5, "c", "1", 50)),
  });
  ASSERT_TRUE(list_.LoadProducts(File("IBSProduct.txt", products)).IsSuccess());
  std::string names;
  CShopProduct row;
  // The list holds the position of the walk itself: a Begin call sets it, and each Next call gives
  // one matching row until none is left.
  list_.Products().BeginProduct(5);
  while (list_.Products().NextOfProduct(row)) names += row.Name;
  EXPECT_EQ(names, "abc") << "rows of one product id stay in file order";
  names.clear();
  // Narrows the walk to product 5 at price 50, which leaves out row b with its price 51.
  list_.Products().BeginProductPrice(5, 50);
  while (list_.Products().NextOfProductPrice(row)) names += row.Name;
  EXPECT_EQ(names, "ac");
}

TEST_F(ShopCatalogueListsTest, AByteOrderMarkGivesIdZeroAndAnOverlongLineFailsTheFileWithALine) {
  // The three mark bytes stand before the 3, so the first column does not start with a digit and
  // its id reads as 0. The literal is split in two because "\xBF3" would be taken as one longer
  // hex escape.
  ASSERT_TRUE(list_.LoadCategories(File("bom.txt", "\xEF\xBB\xBF" "3@Zona@0@0@0@0@1\r\n")).IsSuccess());
  CShopCategory category;
  EXPECT_TRUE(list_.Categories().GetById(0, category));

  // Only the second line is too long, 5000 characters against the limit of 4095, with a valid line
  // on each side to show that reading stops there.
  const std::string text = WriteShopCategoryLine({1, "Um", 0, 0, 1}) + "\n" + std::string(5000, 'x') + "\n" +
                           WriteShopCategoryLine({2, "Dois", 0, 0, 1}) + "\n";
  const OperationResult result = list_.LoadCategories(File("long.txt", text));
  // The code is the one named for a file that fails to open, although this file was opened and
  // read as far as its first line.
  EXPECT_EQ(result.GetCode(), kCategoryFileOpenFail);
  EXPECT_NE(folder_.ReadText("QxError.log").find("line 2 longer than 4095 characters"), std::string::npos);
  EXPECT_TRUE(list_.Categories().GetById(1, category)) << "the lines before it were read";
  EXPECT_FALSE(list_.Categories().GetById(2, category));
}

}  // namespace shop_script_lines_test
}  // namespace qx::network
