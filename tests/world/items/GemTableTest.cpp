// The gem table: which item is which gem or bundle, through the flags that
// skip or stop at the single gems and from model numbers, the name texts,
// the bundle sizes and the price value of a bundle.
#include "world/items/GemTable.h"

#include <gtest/gtest.h>

#include "assets/InventoryItem.h"

namespace qx::world {
namespace {

constexpr int Type(int group, int index) { return group * 512 + index; }

TEST(GemTable, ItemsAndModelsFindTheirGemIndexThroughTheFlags) {
  struct Case {
    int number, flags;
    bool model;
    int index;
  };
  const Case cases[] = {
      {Type(14, 14), 0, false, 2},  {Type(14, 14), kGemBundlesOnly, false, -1},
      {Type(12, 31), kGemSinglesOnly, false, -1}, {Type(12, 31), 0, false, 3},
      {7478, 0, true, 1},           // 1304 + 12/30
      {Type(12, 15), 0, false, 14}, {Type(12, 143), kGemBundlesOnly, false, 19},
      {Type(14, 15), 0, false, -1},  // money is no gem
  };
  for (const Case& c : cases) EXPECT_EQ(GetGemBundleIndex(c.number, c.flags, c.model), c.index) << c.number;
  EXPECT_EQ(GetGemNameTextId(2), 1807);
  EXPECT_EQ(GetGemNameTextId(3), 1807);
  EXPECT_EQ(GetGemNameTextId(11), 2081);
  EXPECT_EQ(GetGemNameTextId(20), -1);
  EXPECT_EQ(GetBundleGemCount(0), 10);
  EXPECT_EQ(GetBundleGemCount(2), 30);
  EXPECT_EQ(GetBundleGemCount(3), -1);
}

TEST(GemTable, ABundlesValueGrowsWithItsLevelHeldToTwo) {
  assets::ITEM bundle;
  bundle.Type = static_cast<int16_t>(Type(12, 138));  // kind 5
  bundle.Level = 2 << 3;
  EXPECT_EQ(GetGemBundleValue(bundle), 1800000000LL);  // past 32 bits signed
  bundle.Level = 15 << 3;
  EXPECT_EQ(GetGemBundleValue(bundle), 1800000000LL);
  bundle.Level = 0;
  EXPECT_EQ(GetGemBundleValue(bundle), 600000000LL);
  bundle.Type = static_cast<int16_t>(Type(14, 31));  // the single gem
  EXPECT_EQ(GetGemBundleValue(bundle), 0);
}

}  // namespace
}  // namespace qx::world
