// Item look-ups over the item table: numbers and sections clamped into the
// table, the record's fields and the flags derived from its kinds.
#include "framework/providers/SFDataItemCatalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/character/ItemAttributes.h"

namespace qx::framework {
namespace item_catalog_provider_test {

// Puts a few records into the item table and reads them back through the catalog. The table is one
// shared instance, so it is cleared before and after each test to keep records from leaking
// between them. A full item number is section * 512 + type, and look-ups accept either form.
// catalog_ is bound before a test puts its records, so look-ups must reflect the table as it
// stands at the call.
class ItemCatalogProviderTest : public ::testing::Test {
 protected:
  void SetUp() override { world::CGMItemMng::GetInstance().Clear(); }
  void TearDown() override { world::CGMItemMng::GetInstance().Clear(); }

  static world::ITEM_ATTRIBUTE& Put(int number, const char* name) {
    world::ITEM_ATTRIBUTE& item = world::CGMItemMng::GetInstance().GetItemAttribute(number);
    // strncpy writes no terminator when the name fills the space, so the last byte is left out and
    // must already be zero.
    std::strncpy(item.Name, name, sizeof(item.Name) - 1);
    return item;
  }
  const SFDataItemCatalog& catalog_ = SFDataItemCatalog::Instance();
};

TEST_F(ItemCatalogProviderTest, NumbersAndSectionsAreClampedIntoTheTable) {
  Put(0, "Kris");
  // With 16 sections of 512 types, 8191 is the last number in the table.
  Put(8191, "Last");
  struct Case {
    int got;
    int expected;
  };
  // Section and type are clamped separately before they are combined: 20 and 600 become 15 and
  // 511, which gives 15 * 512 + 511 = 8191. In range, 3 and 7 give 3 * 512 + 7 = 1543.
  const std::vector<Case> cases = {
      {catalog_.GetItemInfo(-7).item_index, 0},
      {catalog_.GetItemInfo(9000).item_index, 8191},
      {catalog_.GetItemInfoBySection(20, 600).item_index, 8191},
      {catalog_.GetItemInfoBySection(-1, -1).item_index, 0},
      {SFDataItemCatalog::MakeItemType(3, 7), 1543},
      {SFDataItemCatalog::MakeItemType(3, 900), 3 * 512 + 511},
      {SFDataItemCatalog::MakeItemType(99, 0), 15 * 512},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
  EXPECT_EQ(catalog_.GetItemName(-7), "Kris");
  EXPECT_EQ(catalog_.GetItemName(9000), "Last");
}

TEST_F(ItemCatalogProviderTest, ARecordCarriesTheTableFieldsAndDerivedFlags) {
  world::ITEM_ATTRIBUTE& wing = Put(1543, "Wings of Dawn");
  wing.Kind1 = 4;
  wing.Kind = 24;
  wing.Kind3 = 2;
  wing.CellWidth = 3;
  wing.CellHeight = 2;
  wing.Slot = 7;
  wing.RequireLevel = 180;
  wing.Durability = 200;
  wing.Defense = 30;
  wing.TwoHand = 1;
  const CatalogItem info = catalog_.GetItemInfo(1543);
  EXPECT_EQ(info.section, 3);
  EXPECT_EQ(info.type, 7);
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(info.name, "Wings of Dawn");
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(info.kind2, 24);
  EXPECT_EQ(info.slot, 7);
  EXPECT_EQ(info.require_level, 180);
  EXPECT_EQ(info.durability, 200);
  EXPECT_EQ(info.defense, 30);
  EXPECT_TRUE(info.two_hand);
  // These flags are not fields set above; they follow from the kinds 4, 24 and 2.
  EXPECT_TRUE(info.wing);
  EXPECT_TRUE(info.socket);
  EXPECT_FALSE(info.lucky);

  world::ITEM_ATTRIBUTE& nameless = world::CGMItemMng::GetInstance().GetItemAttribute(1544);
  // Only the name is missing here: the record is not valid, yet a Kind3 of 4 still makes it lucky.
  nameless.Kind3 = 4;
  nameless.Durability = 9;
  const CatalogItem empty = catalog_.GetItemInfo(1544);
  EXPECT_FALSE(empty.valid);
  EXPECT_TRUE(empty.lucky);
  EXPECT_EQ(empty.durability, 9);  // filled from the record all the same
  EXPECT_FALSE(catalog_.IsValidItem(1544));
}

TEST_F(ItemCatalogProviderTest, SectionListsKeepOnlyNamedItemsUnlessAskedForAll) {
  // Put in falling order, so the list must come back by type and not by the time of writing.
  Put(2 * 512 + 5, "Five");
  Put(2 * 512 + 1, "One");
  const std::vector<CatalogItem> named = catalog_.GetSectionItems(2, false);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0].type, 1);
  EXPECT_EQ(named[1].type, 5);
  EXPECT_TRUE(catalog_.GetSectionItems(4, false).empty());
  // Section 4 has no named item, but asking for all gives one entry for each of its 512 types.
  EXPECT_EQ(catalog_.GetSectionItems(4, true).size(), 512u);
  EXPECT_EQ(catalog_.GetSectionItems(40, false).size(), 0u);
}

}  // namespace item_catalog_provider_test
}  // namespace qx::framework
