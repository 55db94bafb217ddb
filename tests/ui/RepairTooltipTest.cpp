// The repair mode's tooltip lines and the total repair price over a hero
// with worn, full, special-armour and unrepairable items, and the shop item
// services that the rules back (the trade order and the price colours).
#include "ui/tooltip/RepairTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "tests/support/ItemFixtures.h"
#include "text/GlobalText.h"
#include "tools/writers/ItemTableWriter.h"
#include "ui/shop/ItemRuleShopServices.h"
#include "ui/shop/RepairPrice.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemPrices.h"

namespace qx::ui {
namespace repair_tooltip_test {

// Prices and describes items against a small item table and a hero that the fixture owns. Set-up
// points the global hero at the fixture's own one and loads three item types into the shared
// table; tear-down undoes both. The tests then build items from type, level and durability, and
// compare the tooltip lines, the summed price and the shop services with the same underlying
// rules.
class RepairTooltipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old pointer is saved before it is replaced. The hero is a member of the fixture and dies
    // with it, so without the restore in TearDown the global would point at a destroyed object.
    saved_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    world::CGMItemMng& table = world::CGMItemMng::GetInstance();
    table.Clear();
    const std::vector<uint8_t> file = test::WriteItemTable({Row(0, "Espada", 50, 30), Row(3646, "Elmo raro", 40, 30),
                                                            Row(2055, "Flechas", 255, 1)});
    // Records lie in the file at type times the record size, so type 2055 starts 2055 records in.
    // Only the three written types are read; the rest of the table stays as Clear left it.
    for (const int type : {0, 3646, 2055})
      world::ReadItemAttributeRecord(file.data() + static_cast<size_t>(type) * test::kItemTableRecordSize,
                                     table.GetItemAttribute(type));
    // The price goes in as text (%s) because its thousands are already grouped, whereas the
    // durability line takes two plain integers.
    text::SetGlobalText(238, "Reparo: %s zen");
    text::SetGlobalText(71, "Durabilidade: %d / %d");
  }
  void TearDown() override {
    // The table is a singleton that outlives the test, so its rows would otherwise reach the next
    // one.
    world::CGMItemMng::GetInstance().Clear();
    assets::CharacterAttr = saved_;
  }
  static test::ItemTableRow Row(int type, const char* name, uint8_t durability, uint8_t value) {
    test::ItemTableRow row;
    row.type = type;
    row.name = name;
    row.durability = durability;
    row.value = value;
    row.level = 20;
    return row;
  }
  static std::vector<std::string> Texts(const std::vector<TooltipLine>& lines) {
    std::vector<std::string> out;
    for (const TooltipLine& l : lines) out.push_back(l.text);
    return out;
  }
  assets::CharacterAttribute hero_;
  assets::CharacterAttribute* saved_ = nullptr;
};

TEST_F(RepairTooltipTest, AWornItemShowsItsPriceNameAndDurability) {
  const assets::ITEM sword = test::MakeItem({0, 0, 25});
  const int64_t price = ItemRepairPrice(sword);
  // The expected value is composed from the shown price, the current durability 25 and the table's
  // maximum 50. It checks which inputs ItemRepairPrice feeds to the formula, not the formula's own
  // result.
  EXPECT_EQ(price, CalcRepairPrice(static_cast<int>(world::CalculateItemPrice(sword, world::kPriceShown)), 25, 50, 0));
  // A price of zero would let the text comparison below pass without showing a real amount.
  ASSERT_GT(price, 0);
  std::string grouped = std::to_string(price);
  AddThousandsSeparators(grouped);
  // The blank spacer lines count as entries, which puts the price at index 1, the name at 3 and
  // the durability at 5. The other tests rely on these indexes.
  const std::vector<std::string> expected = {"\n", "Reparo: " + grouped + " zen", "\n", "Espada", "\n",
                                             "Durabilidade: 25 / 50", "\n"};
  const std::vector<TooltipLine> lines = RepairTooltipLines(sword);
  EXPECT_EQ(Texts(lines), expected);
  EXPECT_TRUE(lines[1].bold) << "the price takes the name's emphasis";
}

TEST_F(RepairTooltipTest, FullDurabilityCostsNothingAndBannedItemsShowNoTooltip) {
  const std::vector<TooltipLine> full = RepairTooltipLines(test::MakeItem({0, 0, 50}));
  // Stops the test here if the tooltip is too short, since the next line reads index 1.
  ASSERT_GE(full.size(), 2u);
  EXPECT_EQ(full[1].text, "Reparo: 0 zen");
  EXPECT_TRUE(RepairTooltipLines(test::MakeItem({2055, 0, 10})).empty()) << "arrows are never repaired";
  EXPECT_TRUE(RepairTooltipLines(test::MakeItem({6274, 0, 10})).empty()) << "a hidden type";
  const std::vector<TooltipLine> plus = RepairTooltipLines(test::MakeItem({0, 7, 10}));
  EXPECT_EQ(plus[3].text, "Espada +7");
  EXPECT_EQ(plus[3].colorCode, 3) << "level 7 and up";
}

TEST_F(RepairTooltipTest, TheSumCountsWornRepairableItemsOnly) {
  hero_.equipment[0] = test::MakeItem({0, 0, 25});
  hero_.equipment[1] = test::MakeItem({0, 0, 50});     // full
  hero_.equipment[2] = test::MakeItem({3646, 0, 10});  // special armour
  hero_.equipment[3] = test::MakeItem({2055, 0, 10});  // never repaired
  // Only slot 0 counts. Slot 1 is at its full 50, and slots 2 and 3 are worn (10 of 40 and 10 of
  // 255) yet left out because of their type, so the sum equals one sword's price.
  const uint64_t expected = static_cast<uint64_t>(ItemRepairPrice(hero_.equipment[0]));
  EXPECT_EQ(SumRepairPrices(), expected);
  EXPECT_EQ(TotalRepairPrice(), expected);
  ItemRuleShopServices services;
  EXPECT_EQ(services.CalculateRepairAllCost(), static_cast<int64_t>(expected));
}

TEST_F(RepairTooltipTest, TheShopServicesAnswerWithTheRules) {
  ItemRuleShopServices services;
  EXPECT_EQ(services.GetPriceColor(10000000), 0xFF0000FFu);
  EXPECT_EQ(services.GetPriceColor(-5), 0xFF96DCFFu) << "a negative amount counts as nothing";
  // Same type with 3 against 4: the lower one compares as less.
  EXPECT_EQ(services.CompareItems(test::MakeItem(0, 3), test::MakeItem(0, 4)), -1);
  // Only the last flag differs from a plain item of type 0, so the restriction comes from that
  // flag and not from the type.
  EXPECT_TRUE(services.IsTradeRestrictedItem(test::MakeItem({0, 0, 0, 0, 0, true})));
  EXPECT_TRUE(services.IsNpcSellForbiddenItem(test::MakeItem(3646)));
  EXPECT_TRUE(services.IsHighValueItem(test::MakeItem(0, 7)));
  EXPECT_TRUE(services.IsPersonalShopForbiddenItem(test::MakeItem(6710)));
  EXPECT_TRUE(services.IsStorageRestrictedItem(test::MakeItem(6676, 1)));
}

}  // namespace repair_tooltip_test
}  // namespace qx::ui
