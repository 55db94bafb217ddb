// The server's price list: an entry for the asked slot wins over one for
// any slot, the excellent byte's two high bits are ignored, and an item the
// list does not hold has no price.
#include "world/items/ShopPriceList.h"

#include <gtest/gtest.h>

#include "assets/InventoryItem.h"

namespace qx::world {
namespace {

TEST(ShopPriceList, SlotEntriesWinAndTheHighExcellentBitsAreIgnored) {
  ShopPriceList list;
  list.Add({1030, 3, 0x25, 4, 1, 100});
  list.Add({1030, 3, 0x25, 7, 2, 200});
  list.Add({1030, 0, 0, 0, 9, 300});
  assets::ITEM item;
  item.Type = 1030;
  item.Level = 3 << 3;
  item.ExcellentOption = 0x65;  // 0x25 and the high bit of the add option
  struct Case {
    int slot;
    int32_t price;
    int currency;
  };
  for (const Case c : {Case{7, 200, 2}, Case{4, 100, 1}, Case{9, 100, 1}, Case{-1, 100, 1}}) {
    int currency = -5;
    EXPECT_EQ(list.Find(item, currency, c.slot), c.price) << c.slot;
    EXPECT_EQ(currency, c.currency) << c.slot;
  }
  item.Level = 0;
  item.ExcellentOption = 0;
  int currency = -5;
  EXPECT_EQ(list.Find(item, currency, 2), 300);
  EXPECT_EQ(currency, 9);
  item.Type = 1031;
  currency = -5;
  EXPECT_EQ(list.Find(item, currency, 0), 0);
  EXPECT_EQ(currency, -5) << "untouched without a match";
  list.Clear();
  item.Type = 1030;
  EXPECT_EQ(list.Find(item, currency, 0), 0);
}

}  // namespace
}  // namespace qx::world
