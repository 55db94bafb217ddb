/*
 * Checks how a table row and three item bytes turn into the damage, requirements and options of an
 * ITEM. The fixture loads Rows() into the item table and sets the hero's level before each of its
 * tests; Convert() then builds an item and OptionsOf() reads its option list back in order. The
 * table has to be loaded before a conversion, so the custom wing test loads it again with one more
 * row. The last three tests use the byte, custom option and category lookups without the fixture.
 */
#include "world/items/ItemValueConversion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/world/items/ItemRuleFakes.h"
#include "world/items/CustomItemOptions.h"

namespace qx::world {
namespace item_value_conversion_test {

using assets::ITEM;
using test::ItemTableRow;
using Options = std::vector<std::pair<int, int>>;

// A type is group * 512 + index: 2600 is 5 * 512 + 40, 3100 is 6 * 512 + 28 and 6700 is 13 * 512 +
// 44.
constexpr int kSword = 5;
constexpr int kStaff = 2600;
constexpr int kArmour = 3100;
constexpr int kHighItem = 6700;

std::vector<ItemTableRow> Rows() {
  ItemTableRow sword;
  sword.type = kSword;
  sword.level = 20;
  sword.damageMin = 10;
  sword.damageMax = 20;
  sword.skill = 20;
  sword.requireStrength = 50;
  sword.requireDexterity = 40;
  sword.requireLevel = 10;
  sword.cellWidth = 1;
  sword.cellHeight = 3;
  ItemTableRow staff;
  staff.type = kStaff;
  staff.level = 30;
  staff.magicPower = 21;
  staff.requireEnergy = 60;
  ItemTableRow armour;
  armour.type = kArmour;
  armour.level = 30;
  armour.defense = 20;
  armour.magicDefense = 4;
  armour.requireStrength = 80;
  ItemTableRow custom;
  custom.type = 6173;
  custom.kind = 29;
  ItemTableRow categorised;
  categorised.type = 2607;
  categorised.level = 40;
  ItemTableRow wing;
  wing.type = 6147;
  wing.level = 100;
  wing.defense = 30;
  wing.requireLevel = 180;
  ItemTableRow high;
  high.type = kHighItem;
  high.requireLevel = 50;
  ItemTableRow scroll;
  scroll.type = 6155;
  scroll.kind1 = 10;
  scroll.requireEnergy = 11;
  ItemTableRow ring2055;
  ring2055.type = 2055;
  // No level is set here, so the excellent magic power boost has no attribute level to divide by.
  ItemTableRow levelless;
  levelless.type = 2601;
  levelless.magicPower = 20;
  return {sword, staff, armour, custom, categorised, wing, high, scroll, ring2055, levelless};
}

// One row of the conversion table. A number of -1 skips that check, while options are compared in
// every case, so an empty list means that no option may appear.
struct ConversionCase {
  const char* name;
  int type;
  // levelByte holds the skill in bit 7, the level in bits 3 to 6, luck in bit 2 and the add
  // level's low part in bits 0 and 1. Bit 6 of excellentByte adds 4 to the add level, so 1 with
  // 0x40 is add level 5.
  int levelByte, excellentByte, setByte;
  int damageMin, damageMax;  // -1: not checked
  int magicPower, defense;
  int requireStrength, requireEnergy, requireLevel;
  Options options;
};

// The excellent and set bytes go both into the item's fields and into the call. Level is left
// alone here because ConvertItemValues writes it from levelByte.
ITEM Convert(int type, int levelByte, int excellentByte, int setByte) {
  ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.ExcellentOption = static_cast<uint8_t>(excellentByte);
  item.AncientOption = static_cast<uint8_t>(setByte);
  ConvertItemValues(item, levelByte, excellentByte, setByte);
  return item;
}

Options OptionsOf(const ITEM& item) {
  Options out;
  for (int i = 0; i < item.SpecialNum; ++i) out.emplace_back(item.Special[i], item.SpecialValue[i]);
  return out;
}

class ItemValueConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadItemRows(Rows());
    hero_.Record().level = 100;
  }
  test::ItemRuleFakes fakes_;
  test::TestHero hero_;
};

// The strength figures fit 20 + base * (row level + 3 * item level) * 3 / 100, rounded down: the
// sword gives 20 + 50 * 20 * 3 / 100 = 50, and 95 at level 10. An excellent or set item counts 25
// more row levels, hence 87. The excellent damage boost fits 10 * 25 / 20 + 5 = 17, added to both
// bounds. With every excellent bit set the sword would have nine options; the list holds eight, so
// option 100 of bit 0, the last one read, drops out.
TEST_F(ItemValueConversionTest, ValuesRequirementsAndOptionsOfATableOfItems) {
  const ConversionCase cases[] = {
      {"plain weapon at level 0 keeps its damage", kSword, 0, 0, 0, 10, 20, -1, -1, 50, -1, 10, {}},
      {"plain weapon at level 10 gains 3 x 9 + 4", kSword, 10 << 3, 0, 0, 41, 51, -1, -1, 95, -1, 10, {}},
      {"a set item without excellent bits takes the value boost", kSword, 0, 0, 1, 33, 43, -1, -1, 87, -1, 30, {}},
      {"an excellent weapon boosts from the damage minimum on both bounds", kSword, 0, 1, 0, 27, 37, -1, -1, 87, -1,
       30, {{100, 0}}},
      {"skill and luck", kSword, 0x84, 0, 0, 10, 20, -1, -1, 50, -1, 10, {{20, 0}, {85, 0}}},
      {"add level 5 gives option 80 of 150 and 175 more strength", kSword, 1, 0x40, 0, 10, 20, -1, -1, 225, -1, 10,
       {{80, 150}}},
      {"all excellent bits and every option keep eight", kSword, 0x87, 0x7F, 0, -1, -1, -1, -1, -1, -1, -1,
       {{20, 0}, {85, 0}, {80, 210}, {93, 0}, {94, 5}, {95, 2}, {98, 7}, {99, 0}}},
      {"magic power 21 at level 0 is halved", kStaff, 0, 0, 0, -1, -1, 10, -1, -1, 92, -1, {}},
      {"magic power at level 3 gains 3 x 3 then twice the level", kStaff, 3 << 3, 0, 0, -1, -1, 21, -1, -1, -1, -1,
       {}},
      {"an excellent item of attribute level 0 takes no magic power boost (and divides by nothing)", 2601, 0, 1, 0,
       -1, -1, 10, -1, -1, -1, -1, {{100, 0}}},
      {"staff add option is 81", kStaff, 2, 0, 0, -1, -1, -1, -1, -1, -1, -1, {{81, 60}}},
      {"excellent staff bit 4 is option 96 with the hero's level / 20", kStaff, 0, 16, 0, -1, -1, -1, -1, -1, -1, -1,
       {{96, 5}}},
      {"armour gains its level in defence", kArmour, 4 << 3, 0, 0, -1, -1, -1, 24, 120, -1, -1, {}},
      {"armour excellent bits from bit 5 down", kArmour, 0, 0x21, 0, -1, -1, -1, -1, -1, -1, -1, {{87, 0}, {92, 0}}},
      {"armour add option 83", kArmour, 1, 0, 0, -1, -1, -1, -1, 127, -1, -1, {{83, 35}}},
      {"luck on 2055 adds no luck option", 2055, 0x04, 0, 0, -1, -1, -1, -1, -1, -1, -1, {}},
      {"category 2580 turns option 81 into 82", 2607, 1, 0, 0, -1, -1, -1, -1, -1, -1, -1, {{82, 30}}},
      {"wing 6147 high excellent: option 86 with n and the bits", 6147, 2 | (5 << 3), 0x21, 0, -1, -1, -1, 40, -1, -1,
       205, {{101, 75}, {86, 2}}},
      {"wing 6147 low: option 80 of 4n", 6147, 1, 0, 0, -1, -1, -1, 30, -1, -1, 180, {{80, 4}}},
      {"a high type grows its level requirement with the level and the boost", kHighItem, 2 << 3, 1, 0, -1, -1, -1,
       -1, -1, -1, 78, {}},
      {"the raw-requirement group keeps raw values and 6155 its energy steps", 6155, 3 << 3, 0, 0, -1, -1, -1, -1, 0,
       130, -1, {}},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ITEM item = Convert(c.type, c.levelByte, c.excellentByte, c.setByte);
    if (c.damageMin >= 0) {
      EXPECT_EQ(item.DamageMin, c.damageMin);
    }
    if (c.damageMax >= 0) {
      EXPECT_EQ(item.DamageMax, c.damageMax);
    }
    if (c.magicPower >= 0) {
      EXPECT_EQ(item.MagicPower, c.magicPower);
    }
    if (c.defense >= 0) {
      EXPECT_EQ(item.Defense, c.defense);
    }
    if (c.requireStrength >= 0) {
      EXPECT_EQ(item.RequireStrength, c.requireStrength);
    }
    if (c.requireEnergy >= 0) {
      EXPECT_EQ(item.RequireEnergy, c.requireEnergy);
    }
    if (c.requireLevel >= 0) {
      EXPECT_EQ(item.RequireLevel, c.requireLevel);
    }
    // Order matters in this comparison: skill, luck and add options come before the excellent
    // ones, which run from bit 5 down to bit 0.
    EXPECT_EQ(OptionsOf(item), c.options);
  }
}

// Level keeps the whole packed byte, not the number 5 inside 0x2B, so readers have to shift it.
// Cell sizes become 20 units per cell: 1 x 3 cells give 20 x 60.
TEST_F(ItemValueConversionTest, CopiesTheTableAndTheLevelByte) {
  const ITEM item = Convert(kSword, 0x2B, 0, 0);
  EXPECT_EQ(item.Level, 0x2B);
  EXPECT_EQ(item.Width, 20);
  EXPECT_EQ(item.Height, 60);
}

// Excellent bit 4 stores the hero's level / 20 as a plain number. The item converted at level 100
// keeps 5 after the hero reaches 400, and only a new conversion gives 20.
TEST_F(ItemValueConversionTest, TheHeroLevelIsReadAtConversionTime) {
  const ITEM before = Convert(kSword, 0, 16, 0);
  hero_.Record().level = 400;
  EXPECT_EQ(before.SpecialValue[0], 5);
  EXPECT_EQ(Convert(kSword, 0, 16, 0).SpecialValue[0], 20);
}

TEST_F(ItemValueConversionTest, ACustomOptionEntryReplacesEveryEarlierOption) {
  // Luck (row 1), add level 1 with bit 4 (row 2, scaled by n), bits 0 and 1 (rows 4 and 5).
  const ITEM item = Convert(6173, 0x05, 0x13, 0);
  EXPECT_EQ(OptionsOf(item), (Options{{85, 5}, {80, 4}, {103, 3}, {107, 5}}));
  // Without the scaled row's bit no kind-2 row applies.
  EXPECT_EQ(OptionsOf(Convert(6173, 0x05, 0x03, 0)), (Options{{85, 5}, {103, 3}, {107, 5}}));
}

TEST_F(ItemValueConversionTest, ExtraOptionItemsTakeTheirTierForOption98) {
  fakes_.extraOptionItems.insert(kSword);
  ITEM item;
  item.Type = kSword;
  item.ExcellentOption = 4;
  // The tier must be in the item before the conversion, which is why Convert() is not used here.
  // Tier 3 gives option 98 a value of 40 in place of the usual 7.
  item.ExtraTier98 = 3;
  ConvertItemValues(item, 0, 4, 0);
  EXPECT_EQ(OptionsOf(item), (Options{{98, 40}}));
}

TEST_F(ItemValueConversionTest, CustomWingsTakeTheirOwnOptions) {
  CustomWingEntry wing;
  wing.defensePerLevel = 3;
  wing.addOptions[0][0] = 80;
  wing.addOptions[0][1] = 4;
  // The add options form three slots. With excellent byte 0x02 the conversion takes slot 2 and not
  // slot 0, and multiplies its value by the add level: 1 * 2 = 2.
  wing.addOptions[2][0] = 86;
  wing.addOptions[2][1] = 1;
  wing.excellentOptions[1][0] = 104;
  wing.excellentOptions[1][1] = 7;
  CGMItemWings::GetInstance().SetWing(6160, wing);
  ItemTableRow row;
  row.type = 6160;
  row.defense = 10;
  row.level = 50;
  std::vector<ItemTableRow> rows = Rows();
  rows.push_back(row);
  test::LoadItemRows(rows);
  // The level byte packs add level 2, level 4 and luck. Excellent bit 1 selects
  // excellentOptions[1], and on a custom wing that option comes before luck.
  const ITEM item = Convert(6160, 2 | (4 << 3) | 4, 0x02, 0);
  EXPECT_EQ(item.Defense, 10 + 3 * 4) << "the wing's defence step per level, no value boost";
  EXPECT_EQ(OptionsOf(item), (Options{{104, 7}, {85, 0}, {86, 2}}));
}

// Byte 0 is the low part of the type, bit 7 of byte 3 adds 256, and the high four bits of byte 5
// are the group. In the second array 0xC0 gives group 12.
TEST(ItemBytesTest, TypeFromTheItemBytes) {
  const uint8_t plain[12] = {5, 0, 0, 0, 0, 0x20};
  const uint8_t high[12] = {3, 0, 0, 0x80, 0, 0xC0};
  EXPECT_EQ(GetItemTypeFromBytes(plain), 2 * 512 + 5);
  EXPECT_EQ(GetItemTypeFromBytes(high), 12 * 512 + 256 + 3);
}

// A result of -1 means refused input or a type without an entry; otherwise the result is the
// number of codes written. The values 16, 8 and 64 are each refused in their own position.
TEST(CustomOptionRowsTest, RefusesOutOfRangeInputsAndTypesWithoutEntry) {
  CustomOptionCode out[8];
  EXPECT_EQ(EvaluateCustomOptionRows(kSword, 0, 0, 0, 0, 0, out, 8), -1);
  EXPECT_EQ(EvaluateCustomOptionRows(6173, 16, 0, 0, 0, 0, out, 8), -1);
  EXPECT_EQ(EvaluateCustomOptionRows(6173, 0, 0, 0, 8, 0, out, 8), -1);
  EXPECT_EQ(EvaluateCustomOptionRows(6173, 0, 0, 0, 0, 64, out, 8), -1);
  // A full output array is no error: the call fills its two places and returns 2.
  EXPECT_EQ(EvaluateCustomOptionRows(6173, 0, 0, 1, 0, 3, out, 2), 2) << "stops at the capacity";
}

// The strict comparison rules out duplicate types as well as a wrong order.
TEST(CustomOptionTablesTest, SortedAndHoldingTheKnownData) {
  for (size_t i = 1; i < kCustomOptionTableSize; ++i)
    EXPECT_LT(kCustomOptionTable[i - 1].itemType, kCustomOptionTable[i].itemType);
  for (size_t i = 1; i < kItemCategoryTableSize; ++i)
    EXPECT_LT(kItemCategoryTable[i - 1].itemType, kItemCategoryTable[i].itemType);
  // Asserted, not expected, because the next line dereferences the entry.
  ASSERT_NE(FindCustomOptionEntry(6324), nullptr);
  EXPECT_EQ(FindCustomOptionEntry(6324)->values[1], 55);
  EXPECT_EQ(FindCustomOptionEntry(6325), nullptr);
  const int category2580[] = {2607, 2617, 2618, 2619, 2620, 2623, 2626, 2657, 2661, 2666, 2706, 2713, 2722};
  for (int type : category2580) EXPECT_EQ(GetItemCategory(type), 2580) << type;
  EXPECT_EQ(GetItemCategory(2608), 2608) << "an unlisted type is its own category";
  EXPECT_TRUE(IsFlatMagicPowerType(1035));
  EXPECT_FALSE(IsFlatMagicPowerType(1040));
}

}  // namespace item_value_conversion_test
}  // namespace qx::world
