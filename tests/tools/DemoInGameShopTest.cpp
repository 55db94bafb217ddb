// The demo server's cash shop: the open request answered with the balances
// and the permission, a buy paid from the package's currency or refused
// when it does not cover the price, and the storage page listing what was
// bought, its bottom line first; a used line's item put into the hero's bag,
// or refused and kept in the storage when the bag has no room for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/demo/DemoInGameShop.h"
#include "tools/demo/DemoItemMoves.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::demo {
namespace demo_in_game_shop_test {

Bytes BuyBody(uint32_t package, uint32_t priceId) {
  Bytes body{0xD2, 0x03};
  for (uint32_t v : {package, 0u, priceId})
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(v >> (8 * i)));
  body.insert(body.end(), {0xFF, 0xFF, 0xFC, 0x01, 0, 0, 0});
  return body;
}

TEST(DemoInGameShopTest, OpensSellsIntoTheStorageAndListsIt) {
  std::vector<std::string> log;
  DemoItemMoves bag([](const std::string&) {});
  DemoInGameShop shop(bag, [&](const std::string& line) { log.push_back(line); });
  const std::vector<Bytes> opened = shop.Answer({0xD2, 0x02, 0});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0][3], 0x01) << "the balances first";
  EXPECT_EQ(opened[1], test::MakeC1Frame(0xD2, {0x02, 1}));
  EXPECT_TRUE(shop.Answer({0xD2, 0x02, 1}).empty()) << "the close request is only logged";

  struct Case {
    const char* name;
    uint32_t package, priceId;
    uint8_t result;
  } cases[] = {
      {"the sword without options, 300 of 1000", 1001, 0, 0},
      {"thirty potions, 330 of the 700 left", 1002, 5022, 0},
      {"the sword again, 300 of the 370 left", 1001, 0, 0},
      {"thirty potions again: too little left", 1002, 5022, 2},
      {"a package the catalogue does not sell", 4242, 0, 1},
  };
  for (const Case& c : cases) {
    const std::vector<Bytes> answer = shop.Answer(BuyBody(c.package, c.priceId));
    ASSERT_EQ(answer.size(), 2u) << c.name;
    EXPECT_EQ(answer[1], test::MakeC1Frame(0xD2, {0x03, c.result})) << c.name;
  }
  ASSERT_EQ(shop.Storage().size(), 3u);
  EXPECT_EQ(shop.Storage()[1].productId, 502u);
  EXPECT_EQ(shop.Storage()[1].priceId, 5022u);

  Bytes request{0xD2, 0x06, 1, 0, 0, 0, 'S', 0};
  const std::vector<Bytes> page = shop.Answer(request);
  ASSERT_EQ(page.size(), 4u) << "the header and three lines";
  EXPECT_EQ(page[0], test::MakeC1Frame(0xD2, {0x06, 3, 0, 3, 0, 1, 0, 1, 0})) << "3 lines, 3 on page 1 of 1";
  EXPECT_EQ(page[1][3], 0x0D);
  EXPECT_EQ(page[1][4], 1) << "the oldest purchase goes out first: it ends at the bottom";
  EXPECT_EQ(page[1][36 - 4], 'P');
  EXPECT_EQ(page[3][4], 3);
  const std::vector<Bytes> gifts = shop.Answer({0xD2, 0x06, 1, 0, 0, 0, 'G', 0});
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0], test::MakeC1Frame(0xD2, {0x06, 0, 0, 0, 0, 0, 0, 0, 0})) << "no gift, no page";
  EXPECT_EQ(log.front(), "in-game shop open request");

  Bytes gift{0xD2, 0x04, 0xEB, 0x03, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (char c : std::string("Bia")) gift.push_back(static_cast<uint8_t>(c));
  gift.resize(gift.size() + 7, 0);
  for (char c : std::string("Oi")) gift.push_back(static_cast<uint8_t>(c));
  gift.resize(gift.size() + 198, 0);
  const std::vector<Bytes> given = shop.Answer(gift);
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[1], test::MakeC1Frame(0xD2, {0x04, 0})) << "the axe paid from the 500 of 509";
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "in-game shop gift request: package 1003 to Bia with \"Oi\", answer 0");
  EXPECT_EQ(log.back(), "in-game shop balances: Cash 70, Prata 50, Ouro 200") << "the state the answer sends";
  EXPECT_EQ(shop.Storage().size(), 3u) << "a gift does not join the giver's storage";
}

// The balances of an "in-game shop balances: Cash 1000, Prata 500, Ouro 200" line by name.
std::map<std::string, long> BalancesOf(const std::string& line) {
  std::map<std::string, long> balances;
  std::istringstream in(line.substr(line.find(": ") + 2));
  std::string name, value;
  while (in >> name >> value) balances[name] = std::strtol(value.c_str(), nullptr, 10);
  return balances;
}

std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::string column;
  for (char c : line) {
    if (c == '@') {
      columns.push_back(column);
      column.clear();
    } else if (c != '\r') {
      column += c;
    }
  }
  columns.push_back(column);
  return columns;
}

// Every package of the demo catalogue, bought without options, is paid from
// the balance its price unit names (the coin the shop shows it against), by
// its price, and no other balance moves.
TEST(DemoInGameShopTest, EachPackageIsPaidFromTheBalanceItsPriceUnitNames) {
  std::istringstream packages(test::DemoShopPackageText());
  int bought = 0;
  for (std::string line; std::getline(packages, line);) {
    const std::vector<std::string> c = Columns(line);
    ASSERT_EQ(c.size(), 27u) << line;
    const std::string unit = c[15];
    const long price = std::strtol(c[5].c_str(), nullptr, 10);
    EXPECT_EQ(unit, test::DemoShopCurrencyName(std::atoi(c[25].c_str()))) << "the unit names the currency: " << line;
    const bool options = std::atoi(c[22].c_str()) >= 2;
    if (options) continue;  // priced by its options' products
    std::vector<std::string> log;
    DemoItemMoves bag([](const std::string&) {});
    DemoInGameShop shop(bag, [&](const std::string& l) { log.push_back(l); });
    shop.Answer({0xD2, 0x01});
    const std::map<std::string, long> before = BalancesOf(log.back());
    ASSERT_EQ(shop.Answer(BuyBody(static_cast<uint32_t>(std::atoi(c[2].c_str())), 0))[1][4], 0) << line;
    std::map<std::string, long> after = BalancesOf(log.back());
    ASSERT_EQ(after.size(), 3u) << log.back();
    ASSERT_TRUE(after.count(unit)) << log.back();
    after[unit] += price;
    EXPECT_EQ(after, before) << line;
    ++bought;
  }
  EXPECT_EQ(bought, 3) << "the sword, the axe and the kit";
}

TEST(DemoInGameShopTest, AKitOfTwoProductsStoresBoth) {
  DemoItemMoves bag([](const std::string&) {});
  DemoInGameShop shop(bag, [](const std::string&) {});
  const std::vector<Bytes> answer = shop.Answer(BuyBody(1004, 0));
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[1], test::MakeC1Frame(0xD2, {0x03, 0}));
  ASSERT_EQ(shop.Storage().size(), 2u);
  EXPECT_EQ(shop.Storage()[0].productId, 501u);
  EXPECT_EQ(shop.Storage()[1].productId, 502u);
  EXPECT_EQ(shop.Storage()[1].priceId, 5021u) << "ten potions";
}

// The use request of a storage line as the use dialog sends it: both keys,
// the item type and the line's letter.
Bytes UseBody(uint32_t key, uint16_t itemType) {
  Bytes body{0xD2, 0x0B};
  for (uint32_t v : {key, key})
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(v >> (8 * i)));
  body.insert(body.end(), {static_cast<uint8_t>(itemType), static_cast<uint8_t>(itemType >> 8), 'P'});
  return body;
}

// A used line's item goes into the hero's bag at a place that was free, and
// the client hears of it through the purchase answer that puts an item into
// its bag, before the use answer that tells it the line is gone.
TEST(DemoInGameShopTest, AUsedLinePutsItsItemIntoTheBag) {
  std::vector<std::string> log;
  DemoItemMoves bag([](const std::string&) {});
  DemoInGameShop shop(bag, [&](const std::string& line) { log.push_back(line); });
  ASSERT_EQ(shop.Answer(BuyBody(1001, 0))[1][4], 0) << "the sword bought";
  ASSERT_EQ(shop.Answer(BuyBody(1002, 5022))[1][4], 0) << "thirty potions bought";
  const std::map<int, test::ItemBytes12> before = bag.Items();

  struct Case {
    const char* name;
    uint32_t key;
    int type;
    uint8_t durability;
  } cases[] = {
      {"the sword, three cells high", 1, 0 * 512 + 1, 30},
      {"the thirty potions, one pile", 2, 14 * 512 + 0, 30},
  };
  std::map<int, test::ItemBytes12> expected = before;
  for (const Case& c : cases) {
    const std::vector<Bytes> answer = shop.Answer(UseBody(c.key, static_cast<uint16_t>(c.type)));
    ASSERT_EQ(answer.size(), 2u) << c.name;
    ASSERT_EQ(answer[0][2], 0x32) << c.name << ": the purchase answer places the item";
    const int position = answer[0][3];
    EXPECT_EQ(before.count(position), 0u) << c.name << ": placed on a free place";
    const test::ItemBytes12* placed = bag.At(position);
    ASSERT_NE(placed, nullptr) << c.name;
    EXPECT_EQ(test::ItemTypeOfBytes(*placed), c.type) << c.name;
    EXPECT_EQ((*placed)[2], c.durability) << c.name;
    EXPECT_EQ(answer[0], test::MakeBuyAnswer(static_cast<uint8_t>(position), *placed)) << c.name;
    EXPECT_EQ(answer[1], test::MakeC1Frame(0xD2, {0x0B, 0})) << c.name;
    expected[position] = *placed;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "in-game shop use request: storage line " + std::to_string(c.key) + ", answer 0");
    EXPECT_EQ(log.back(), "hero state: " + bag.StateLine()) << "the bag as the server keeps it";
    EXPECT_NE(log.back().find(" " + std::to_string(position) + ":" + std::to_string(c.type) + "+0/"),
              std::string::npos)
        << log.back();
  }
  EXPECT_EQ(bag.Items(), expected) << "nothing else in the bag moved";
  EXPECT_TRUE(shop.Storage().empty());
  EXPECT_EQ(shop.Answer(UseBody(1, 1)), std::vector<Bytes>{test::MakeC1Frame(0xD2, {0x0B, 1})})
      << "a line already used is no longer there";
}

// With no place the item fits, the use is refused with the bag-full answer,
// nothing is placed and the line stays in the storage to be used later.
TEST(DemoInGameShopTest, AUseIntoAFullBagIsRefusedAndTheLineStays) {
  std::vector<std::string> log;
  DemoItemMoves bag([](const std::string&) {});
  DemoInGameShop shop(bag, [&](const std::string& line) { log.push_back(line); });
  ASSERT_EQ(shop.Answer(BuyBody(1001, 0))[1][4], 0);
  // Orbs in every free cell of the main grid but the top row's: a free row
  // holds no sword three cells high.
  for (int position = 22 + 8; position < 22 + 64; ++position)
    if (bag.Fits(position, 12 * 512 + 15)) bag.PutAt(position, test::MakeItemBytes(12 * 512 + 15));
  const std::map<int, test::ItemBytes12> full = bag.Items();

  const std::vector<Bytes> refused = shop.Answer(UseBody(1, 1));
  EXPECT_EQ(refused, std::vector<Bytes>{test::MakeC1Frame(0xD2, {0x0B, 2})}) << "no item placed, the refusal";
  EXPECT_EQ(bag.Items(), full);
  ASSERT_EQ(shop.Storage().size(), 1u) << "the line stays";
  EXPECT_EQ(shop.Storage()[0].key, 1u);
  EXPECT_NE(log.back().find("storage line 1, answer 2"), std::string::npos) << log.back();

  for (int position = 22; position < 22 + 64; ++position) bag.RemoveItem(position);
  const std::vector<Bytes> used = shop.Answer(UseBody(1, 1));
  ASSERT_EQ(used.size(), 2u) << "the kept line is used once there is room";
  EXPECT_EQ(used[1], test::MakeC1Frame(0xD2, {0x0B, 0}));
  EXPECT_TRUE(shop.Storage().empty());
}

// A package that sells one item of the sample's item table as it is (one
// product, no price options) is named as that item: its card, its details
// and its storage line say what the bought item's tooltip says.
TEST(DemoInGameShopTest, APackageOfOneSampleItemIsNamedAsTheItem) {
  std::map<int, std::string> items;
  for (const test::ItemTableRow& row : test::SampleItemTableRows()) items[row.type] = row.name;
  std::istringstream packages(test::DemoShopPackageText());
  std::string line;
  int named = 0;
  while (std::getline(packages, line)) {
    std::vector<std::string> columns;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '@');) columns.push_back(field);
    ASSERT_GE(columns.size(), 23u) << line;
    const std::string& name = columns[3];
    const std::string& products = columns[19];
    const auto item = items.find(std::atoi(columns[20].c_str()));
    const bool options = std::atoi(columns[22].c_str()) >= 2;
    if (products.find('|') != std::string::npos || options || item == items.end()) continue;
    EXPECT_EQ(name, item->second) << "package " << columns[2];
    ++named;
  }
  EXPECT_GT(named, 0) << "the sword's package sells a sample item";
}

}  // namespace demo_in_game_shop_test
}  // namespace qx::demo
