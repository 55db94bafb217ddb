// The maximum durability rules and the price colours as case tables: the
// base and level bonuses, the option bonuses and their exceptions, the pile
// sizes of the item stack table and the one-piece items.
#include "world/items/ItemDurability.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/DataFileHelpers.h"
#include "tests/support/ItemFixtures.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "world/items/ItemStackTable.h"

namespace qx::world {
namespace item_durability_test {

using test::ItemFixture;

// The base durability, kind and slot go into the attribute row, while the level and the options
// belong to the item itself.
struct DurabilityCase {
  const char* name;
  ItemFixture item;
  int baseDurability;
  uint8_t kind;
  uint8_t slot;
  int expected;
};

class MaxDurabilityTest : public testing::TestWithParam<DurabilityCase> {
 protected:
  // Loads the stack rules once for the whole suite, because the table is static. The pack is
  // written with the same mask that the client is given before reading. A rule level of -1 applies
  // at any level.
  static void SetUpTestSuite() {
    test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
    // Arrows pile to 255, type 100 to 20, and item 7170 to 50 at level 1 only.
    pack.StackableRule(2055, -1, 255, 1, 1, 0).StackableRule(100, -1, 20, 1, 1, 0).StackableRule(7170, 1, 50, 1, 1, 0);
    client::SetXorMask3(test::TestXorMask3());
    const std::vector<uint8_t> bytes = pack.SectionBytes(test::PackSection::kStackableItems);
    client::ByteReader reader(bytes);
    ASSERT_TRUE(ItemStackTable::Load(reader));
  }
  // The static table outlives the suite, so the rules would otherwise still apply in later tests.
  static void TearDownTestSuite() { ItemStackTable::Clear(); }
};

TEST_P(MaxDurabilityTest, FollowsTheRulesInOrder) {
  const DurabilityCase& c = GetParam();
  ITEM_ATTRIBUTE attribute;
  attribute.Durability = static_cast<uint8_t>(c.baseDurability);
  attribute.Kind = c.kind;
  attribute.Slot = c.slot;
  const assets::ITEM item = test::MakeItem(c.item);
  // The level is passed as its own argument, so it has to be the same one the item was built with.
  EXPECT_EQ(GetItemMaxDurability(item, attribute, c.item.level), c.expected);
}

// Level 15 adds 47 and an excellent option 15, so 100 becomes 162. A set item adds 20 in place of
// the 15, not on top of it, which gives 167 and not 182. The sum is capped: 250 + 47 + 20 would be
// 317 and comes out as 255. Up to level 4 the bonus is the level itself, but at level 9 it is 14.
// Having a stack rule is not enough to return the pile size: type 100 has a rule for 20 and still
// holds one, and 7170 without a rule for its level gives 1, not its base of 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxDurabilityTest,
    testing::Values(
        DurabilityCase{"Plus15ExcellentAdds47And15", {0, 15, 0, 1}, 100, 0, 0, 162},
        DurabilityCase{"Plus15AncientAdds47And20", {0, 15, 0, 1, 1}, 100, 0, 0, 167},
        DurabilityCase{"LevelsBelowFiveAddTheLevel", {0, 4}, 30, 0, 0, 34},
        DurabilityCase{"LevelNineAdds14", {0, 9}, 30, 0, 0, 44},
        DurabilityCase{"CappedAt255", {0, 15, 0, 0, 1}, 250, 0, 0, 255},
        DurabilityCase{"FixedItemKeepsItsBase", {6288, 15, 0, 1}, 40, 0, 0, 40},
        DurabilityCase{"Kind43KeepsItsBase", {3000, 15}, 40, 43, 0, 40},
        DurabilityCase{"OnePieceItem", {7189, 5}, 40, 0, 0, 1},
        DurabilityCase{"ArrowsPileToTheirCount", {2055}, 40, 0, 0, 255},
        DurabilityCase{"AnyOtherPiledTypeHoldsOne", {100}, 40, 0, 0, 1},
        DurabilityCase{"LevelledPileAtItsLevel", {7170, 1}, 40, 0, 0, 50},
        DurabilityCase{"LevelledPileTypeWithoutRuleHoldsOne", {7170, 0}, 40, 0, 0, 1},
        DurabilityCase{"PetItemHoldsOne", {6674}, 40, 0, 0, 1},
        DurabilityCase{"NoOptionBonusForTheListedWeapons", {19, 0, 0, 1}, 40, 0, 0, 40},
        DurabilityCase{"NoOptionBonusForSlotSeven", {6144, 0, 0, 1}, 40, 0, 7, 40}),
    [](const testing::TestParamInfo<DurabilityCase>& entry) { return entry.param.name; });

// The colours hold red in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red.
struct PriceColourCase {
  const char* name;
  uint64_t amount;
  uint32_t colour;
};

class PriceColourTest : public testing::TestWithParam<PriceColourCase> {};

TEST_P(PriceColourTest, BandsByAmount) { EXPECT_EQ(GetPriceColor(GetParam().amount), GetParam().colour); }

// The cases sit on both sides of a limit, such as 99999 and 100000. The last amount is 2 to the
// power of 32, which would turn into 0 in a 32-bit variable and come out pale gold, so the amount
// must stay 64 bits wide all the way.
INSTANTIATE_TEST_SUITE_P(Cases, PriceColourTest,
                         testing::Values(PriceColourCase{"BelowAHundredThousandIsPaleGold", 99999, 0xFF96DCFFu},
                                         PriceColourCase{"AHundredThousandIsGreen", 100000, 0xFF18C900u},
                                         PriceColourCase{"JustBelowTenMillionIsOrange", 9999999, 0xFF0096FFu},
                                         PriceColourCase{"TenMillionIsRed", 10000000, 0xFF0000FFu},
                                         PriceColourCase{"PastThirtyTwoBitsIsRed", 4294967296ull, 0xFF0000FFu}),
                         [](const testing::TestParamInfo<PriceColourCase>& entry) { return entry.param.name; });

}  // namespace item_durability_test
}  // namespace qx::world
