/*
 * Pins item prices to exact numbers by loading a small item table, building items against it and
 * asking CalculateItemPrice in each price mode. The fixture's fakes answer for sockets, gem
 * bundles, pet hand parts and maximum durability, so a test steers a price by setting a field on
 * them before the call. SetUp loads the table for each test and the fakes clear it afterwards. The
 * rounding helper is also checked by itself, because it shapes the expected prices.
 */
#include "world/items/ItemPrices.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "tests/world/items/ItemRuleFakes.h"

namespace qx::world {
namespace item_prices_test {

using assets::ITEM;
using test::ItemTableRow;

// Levels sit above the three low bits of the level word, so level 2 is stored as 16 and the option
// bits stay clear.
ITEM MakeItem(int type, int level, int durability, std::initializer_list<std::pair<int, int>> options = {}) {
  ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = level << 3;
  item.Durability = static_cast<uint8_t>(durability);
  for (const auto& [id, value] : options) item.AddSpecial(id, value);
  return item;
}

ItemTableRow Row(int type, uint16_t level, uint8_t durability = 20) {
  ItemTableRow row;
  row.type = type;
  row.level = level;
  row.durability = durability;
  return row;
}

struct PriceCase {
  const char* name;
  ITEM item;
  int mode;
  // Unsigned, because the cap of 3000000000 does not fit a signed 32-bit int.
  uint32_t expected;
};

class ItemPricesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemTableRow money = Row(100, 0);
    money.zen = 1234;
    ItemTableRow sword = Row(5, 20);  // group 0, hand marker 0
    ItemTableRow bigSword = Row(6, 65535);
    ItemTableRow potion = Row(7168, 0);
    potion.value = 10;
    ItemTableRow potion7171 = Row(7171, 0);
    potion7171.value = 1;
    ItemTableRow jewelRing = Row(2055, 0, 255);
    // The level of 50 shows that the price of 0 comes from the type and not from an empty row.
    ItemTableRow zeroGroup = Row(9 * 512 + 65, 50);
    ItemTableRow helper = Row(6700, 10);  // group 13
    ItemTableRow wing = Row(6144, 100);
    ItemTableRow hugeWing = Row(6145, 1000);
    ItemTableRow twoHanded = Row(7, 20);
    twoHanded.twoHand = 1;
    // Loading clears the table first, so all rows have to go in with one call.
    test::LoadItemRows({money, sword, bigSword, potion, potion7171, jewelRing, zeroGroup, helper, wing, hugeWing,
                        twoHanded, Row(6692, 0), Row(7181, 0), Row(6660, 0), Row(8000, 0)});
  }
  test::ItemRuleFakes fakes;
};

// The weapon prices follow from the 3100 of the two-handed one. Four fifths of it is 2480, rounded
// down to 2400; a quarter more for luck gives 3100, and 14 tenths more gives 5952, rounded to
// 5900. Selling takes 2480 / 3 = 826, rounded to 820, and durability 0 removes 60 percent of that,
// leaving 330.
TEST_F(ItemPricesTest, PricesOfTheWorkedCasesAndEdges) {
  const PriceCase cases[] = {
      {"fixed money rounds to hundreds in full mode", MakeItem(100, 0, 0), 0, 1200},
      {"fixed money a third rounded to tens when selling", MakeItem(100, 0, 0), 1, 410},
      {"fixed money a third rounded to tens when shown", MakeItem(100, 0, 0), 2, 410},
      {"one-handed weapon of a low group costs 80 percent", MakeItem(5, 0, 20), 0, 2400},
      {"a two-handed weapon keeps the whole price", MakeItem(7, 0, 20), 0, 3100},
      {"an excellent option raises B by 25 and doubles", MakeItem(5, 0, 20, {{87, 0}}), 0, 34500},
      {"luck adds a quarter", MakeItem(5, 0, 20, {{85, 0}}), 0, 3100},
      {"add option 80 of 8 adds 14 tenths", MakeItem(5, 0, 20, {{80, 8}}), 0, 5900},
      {"add option 80 of another value adds nothing", MakeItem(5, 0, 20, {{80, 5}}), 0, 2400},
      {"jewel ring by level and worn share", MakeItem(2055, 2, 100), 0, 860},
      {"selling at full durability removes no wear", MakeItem(5, 0, 20), 1, 820},
      {"selling at durability 0 removes 60 percent", MakeItem(5, 0, 0), 1, 330},
      {"shown mode is a third of the rounded price", MakeItem(5, 0, 0), 2, 800},
      {"a zero-price group item is worth nothing", MakeItem(9 * 512 + 65, 3, 10), 0, 0},
      {"a zero-price group item sells for nothing", MakeItem(9 * 512 + 65, 3, 10), 1, 0},
      {"potions are final before the rounding", MakeItem(7168, 0, 3), 0, 240},
      {"potions sell for a third in tens", MakeItem(7168, 0, 3), 1, 80},
      {"potion 7171 doubles per level", MakeItem(7171, 1, 2), 0, 6000},
      {"special type fixed price", MakeItem(7181, 0, 1), 0, 9000000},
      {"special type sells for a third", MakeItem(7181, 0, 1), 1, 3000000},
      {"option group prices B cubed", MakeItem(6700, 0, 1), 0, 1100},
      {"option group multiplies by option 86", MakeItem(6700, 0, 1, {{86, 2}}), 0, 3300},
      {"wings in 32-bit arithmetic", MakeItem(6144, 0, 1), 0, 55400000},
      {"wings keep the 32-bit result bit for bit", MakeItem(6145, 0, 1), 0, 2890065408u},
      {"the price is capped at three thousand million", MakeItem(6, 0, 1), 0, 3000000000u},
      {"an override replaces the sell price without wear", MakeItem(6692, 0, 0), 1, 30000},
      {"an empty item is worth nothing", ITEM{}, 0, 0},
      {"a type without table data is priced by the rule", MakeItem(8000, 0, 0), 0, 100},
  };
  for (const PriceCase& c : cases) EXPECT_EQ(CalculateItemPrice(c.item, c.mode), c.expected) << c.name;
}

TEST_F(ItemPricesTest, SocketsGemBundlesAndPetParts) {
  fakes.socketPricePerItem = 1000;
  EXPECT_EQ(CalculateItemPrice(MakeItem(5, 0, 20), 0), 3400u) << "the socket addition joins the equipment price";
  // Back to zero, or the fake would add 1000 to the prices below as well, since it ignores the
  // item it is given.
  fakes.socketPricePerItem = 0;

  fakes.gemBundles[8000] = 1;
  EXPECT_EQ(CalculateItemPrice(MakeItem(8000, 0, 1), 0), 90000000u) << "bundle 1 at level 0";
  EXPECT_EQ(CalculateItemPrice(MakeItem(8000, 1, 1), 0), 180000000u) << "bundle 1 at level 1";
  fakes.gemBundles[8000] = 15;
  EXPECT_EQ(CalculateItemPrice(MakeItem(8000, 0, 1), 0), 8100000u);

  // A default hand part leads to the largest 32-bit value, while a filled one gives 4000000 in
  // both modes, with no third taken.
  fakes.handPart = HandPart{};
  EXPECT_EQ(CalculateItemPrice(MakeItem(6660, 0, 1), 0), 4294967295u) << "a pet item without its hand part";
  fakes.handPart = HandPart{false, 1, 2};
  EXPECT_EQ(CalculateItemPrice(MakeItem(6660, 0, 1), 0), 4000000u) << "the hand part's price replaces it";
  EXPECT_EQ(CalculateItemPrice(MakeItem(6660, 0, 1), 1), 4000000u) << "and is not worn";
}

TEST_F(ItemPricesTest, WearWithAMaximumDurabilityOfZeroRemovesNothing) {
  // Wear is a share of the maximum durability, so zero needs its own answer: the item sells for
  // the unworn 820 instead of 330.
  fakes.maxDurability = 0;
  EXPECT_EQ(CalculateItemPrice(MakeItem(5, 0, 0), 1), 820u);
}

// Rounding cuts downwards, to tens from 100 and to hundreds from 1000. Below 100 the value stays
// as it is.
TEST(ItemPriceRoundingTest, RoundsByMagnitude) {
  EXPECT_EQ(RoundItemPrice(99), 99);
  EXPECT_EQ(RoundItemPrice(100), 100);
  EXPECT_EQ(RoundItemPrice(999), 990);
  EXPECT_EQ(RoundItemPrice(1000), 1000);
  EXPECT_EQ(RoundItemPrice(123456), 123400);
}

}  // namespace item_prices_test
}  // namespace qx::world
