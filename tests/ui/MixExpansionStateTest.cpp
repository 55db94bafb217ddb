// The mix expansion's data over answers written by the frame writer: counts
// bounded by the frame, recipe ids the request cannot carry, the rate byte,
// special items, the box refill, AddToBox for a bad or occupied slot, the
// material states and the material texts.
#include "ui/mix/MixExpansionState.h"

#include <gtest/gtest.h>

#include <string>

#include "app/DataFileHelpers.h"
#include "assets/InventoryItem.h"
#include "platform/ByteReader.h"
#include "text/GlobalText.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MixExpansionFrameWriter.h"
#include "world/items/ItemStackTable.h"
#include "world/items/NewUIItemMng.h"

namespace qx::ui {
namespace mix_expansion_state_test {

using test::MakeItemBytes;
using test::MixRuleFields;

// Frames built by the test writers are fed to a MixExpansionState, and its public fields are read
// back. A details frame sets the rate, the currency and the material rules, and items then put in
// the box change the bonus and the state of each material without a further call. The state
// creates its items in the item manager beside it, so that manager's count shows whether refused,
// replaced or cleared items are really deleted. The stack table and the global texts are shared
// beyond one test and are emptied again.
constexpr int kJewel = 14 * 512 + 13;
// Types are numbered in blocks of 512, so this one is 5 and kJewel is 14 * 512 + 13 = 7181.
constexpr int kSword = 0 * 512 + 5;

class MixExpansionStateTest : public ::testing::Test {
 protected:
  // A pile rule loaded by one test would change how jewels are counted in the next, since the
  // table is static.
  ~MixExpansionStateTest() override { world::ItemStackTable::Clear(); }
  void Details(const test::MixDetailsFields& fields) {
    const test::Bytes frame = test::MakeMixRecipeDetailsFrame(fields);
    mix.ReceiveRecipeDetails(frame.data(), static_cast<int>(frame.size()));
  }
  // The rule accepts exactly one type, as both ends of the type range are the same; the fields not
  // set here keep the writer's defaults.
  static MixRuleFields Rule(int type, uint8_t countMin, uint8_t countMax) {
    MixRuleFields r;
    r.typeMin = r.typeMax = type;
    r.countMin = countMin;
    r.countMax = countMax;
    return r;
  }
  // The result is that of AddToBox, so a caller can test a refusal. The slot goes through
  // unchecked, which lets the tests pass -1 or a slot past the end.
  bool Box(int slot, int type, uint8_t levelByte = 0, uint8_t durability = 0) {
    const test::ItemBytes12 bytes = MakeItemBytes(type, levelByte, durability);
    return mix.AddToBox(slot, bytes.data());
  }
  // The manager is declared before the state that holds its address, so it is built first and
  // destroyed last.
  world::CNewUIItemMng items;
  MixExpansionState mix{&items};
};

TEST_F(MixExpansionStateTest, TheRecipeListTakesWhatTheFrameHoldsAndRefusesWideIds) {
  const std::vector<test::MixRecipeEntry> recipes = {{3, "Wings"}, {300, "Too wide"}, {7, "A name of twenty-nine chars!!"}};
  test::Bytes frame = test::MakeMixRecipeListFrame(recipes);
  mix.ReceiveRecipeList(frame.data(), static_cast<int>(frame.size()));
  ASSERT_EQ(mix.recipes.size(), 2u) << "id 300 cannot go into the one-byte request";
  EXPECT_EQ(mix.recipes[0].name, "Wings");
  // Positions in the list close up over the refused entry: id 7 was sent third and sits at index
  // 1, so an index is not the place in the frame.
  EXPECT_EQ(mix.recipes[1].id, 7);
  EXPECT_EQ(mix.recipes[1].name.size(), 29u);

  // The count claims 200 entries while two were written, and the call below withholds the last 10
  // bytes. Reading stops at the first entry that does not fit whole, which leaves one.
  frame = test::MakeMixRecipeListFrame({{1, "a"}, {2, "b"}}, 200);
  mix.ReceiveRecipeList(frame.data(), static_cast<int>(frame.size()) - 10);
  EXPECT_EQ(mix.recipes.size(), 1u) << "a count of 200 in a frame cut short of its second entry";
  // Three bytes end before the count, and the list from the previous frame stays as it was.
  mix.ReceiveRecipeList(frame.data(), 3);
  EXPECT_EQ(mix.recipes.size(), 1u) << "a frame without its count changes nothing";
}

// With the top bit set, the low seven bits are the maximum rate: 0x85 gives 5. A rate of 0 (0x80)
// or above 100 (0xFF gives 127) becomes 100. With the top bit clear the byte is the currency kind,
// as 0x02 gives kind 2 with the rate at 100.
TEST_F(MixExpansionStateTest, TheRateByteAndSpecialItems) {
  const struct {
    uint8_t currency;
    int maxRate, kind;
  } cases[] = {{0x85, 5, 0}, {0x80, 100, 0}, {0x02, 100, 2}, {0xFF, 100, 0}};
  for (const auto& c : cases) {
    test::MixDetailsFields fields;
    fields.currency = c.currency;
    Details(fields);
    EXPECT_EQ(mix.maxRate, c.maxRate) << int{c.currency};
    EXPECT_EQ(mix.currencyKind, c.kind) << int{c.currency};
  }
  test::MixDetailsFields fields;
  fields.baseRate = 50;
  fields.specialItemA = kJewel;
  fields.specialItemB = 9000;
  fields.bonusPerSpecialA = 10;
  fields.cost = 2500;
  Details(fields);
  EXPECT_EQ(mix.specialItemB, kMixNoSpecialItem) << "9000 is out of range and disables it";
  EXPECT_EQ(mix.cost, 2500);
  ASSERT_TRUE(Box(0, kJewel));
  ASSERT_TRUE(Box(1, kJewel));
  // Two boxed jewels at 10 each give 20, and 50 + 20 = 70 is the rate shown. Taking one out brings
  // the bonus back to 10.
  EXPECT_EQ(mix.rateBonus, 20);
  EXPECT_EQ(mix.ShownRate(), 70);
  mix.RemoveFromBox(0, true);
  EXPECT_EQ(mix.rateBonus, 10);
  EXPECT_EQ(mix.boxCount, 1);
}

TEST_F(MixExpansionStateTest, AddToBoxRefusesABadOrOccupiedSlot) {
  ASSERT_TRUE(Box(4, kSword));
  // The count is taken after the first item went in, so the three refusals must leave it exactly
  // there.
  const size_t held = items.Count();
  EXPECT_FALSE(Box(4, kSword)) << "occupied";
  EXPECT_FALSE(Box(kMixBoxSlots, kSword)) << "past the box";
  EXPECT_FALSE(Box(-1, kSword));
  EXPECT_EQ(items.Count(), held) << "a refused record is deleted again";
  EXPECT_EQ(mix.boxCount, 1);
  // The search runs from the lowest slot, so an occupied slot 4 does not matter; -1 is the answer
  // for a full box.
  EXPECT_EQ(mix.FirstFreeSlot(), 0);
  for (int slot = 0; slot < kMixBoxSlots; ++slot)
    if (slot != 4) Box(slot, kSword);
  EXPECT_EQ(mix.FirstFreeSlot(), -1);
  mix.ClearBox();
  EXPECT_EQ(mix.boxCount, 0);
  // Clearing deletes the items from the manager too and does not just empty the slots.
  EXPECT_EQ(items.Count(), 0u);
}

TEST_F(MixExpansionStateTest, TheBoxRefillReplacesTheBoxAndShowsTheOutcome) {
  Box(0, kSword);
  const std::vector<test::MixBoxEntry> entries = {
      {2, MakeItemBytes(kJewel)}, {2, MakeItemBytes(kSword)}, {500, MakeItemBytes(kSword)}, {9, MakeItemBytes(kSword)}};
  const test::Bytes frame = test::MakeMixBoxContentsFrame(entries);
  mix.selectedRecipe = 0;
  mix.ReceiveBoxContents(frame.data(), static_cast<int>(frame.size()));
  EXPECT_EQ(mix.boxCount, 2) << "slot 2 once, slot 500 skipped, slot 9";
  EXPECT_EQ(mix.boxItems[0].item, nullptr) << "the old contents are gone";
  EXPECT_EQ(mix.state, kMixExpansionBoxShown);
  // The old sword and the second item for slot 2 are gone from the manager as well; a leak of
  // either would make this 3 or more.
  EXPECT_EQ(items.Count(), 2u);
}

TEST_F(MixExpansionStateTest, MaterialStatesFollowTheBoxedItems) {
  test::MixDetailsFields fields;
  // The minimum and maximum are both 2, so one item is too few and three are too many. The state
  // goes back from met to wrong count when the third goes in.
  fields.rules = {Rule(kSword, 2, 2)};
  Details(fields);
  ASSERT_EQ(mix.materials.size(), 1u);
  EXPECT_EQ(mix.materials[0].state, kMaterialMissing);
  EXPECT_FALSE(mix.AllMaterialsMet());
  Box(0, kSword);
  EXPECT_EQ(mix.materials[0].state, kMaterialWrongCount);
  Box(1, kSword);
  EXPECT_EQ(mix.materials[0].state, kMaterialMet);
  EXPECT_TRUE(mix.AllMaterialsMet());
  Box(2, kSword);
  EXPECT_EQ(mix.materials[0].state, kMaterialWrongCount) << "three where two are asked";
  EXPECT_EQ(mix.materials[0].count, 3);
}

TEST_F(MixExpansionStateTest, RuleFiltersAndStackedQuantities) {
  MixRuleFields levelled = Rule(kSword, 1, 1);
  levelled.levelMin = 9;
  levelled.levelMax = 15;
  levelled.needExcellent = 1;
  MixRuleFields stack = Rule(kJewel, 10, 30);
  test::MixDetailsFields fields;
  fields.rules = {levelled, stack};
  Details(fields);
  assets::ITEM plain;
  plain.Type = kSword;
  // The level sits above the lowest three bits of the field, so level 9 is stored as 72 and level
  // 8 as 64.
  plain.Level = 9 << 3;
  EXPECT_FALSE(mix.CanAcceptItem(plain)) << "not excellent";
  plain.ExcellentOption = 1;
  EXPECT_TRUE(mix.CanAcceptItem(plain));
  plain.Level = 8 << 3;
  EXPECT_FALSE(mix.CanAcceptItem(plain)) << "level 8 is below the rule";

  // The durability of 20 is ignored without a pile rule, so the jewel counts as 1 against the
  // required 10 to 30.
  Box(0, kJewel, 0, 20);
  EXPECT_EQ(mix.materials[1].state, kMaterialWrongCount) << "without a pile rule a jewel counts once";
  // The box is emptied because slot 0 is used again below, and an occupied slot would refuse the
  // item.
  mix.ClearBox();

  // Jewels pile up to 50: the durability byte is the quantity.
  client::SetXorMask3(test::TestXorMask3());
  test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
  const std::vector<uint8_t> table =
      pack.StackableRule(kJewel, -1, 50, 1, 1, 0).SectionBytes(test::PackSection::kStackableItems);
  client::ByteReader reader(table);
  // The rule has to be loaded before the jewel is boxed, as the quantity is worked out when the
  // box changes.
  ASSERT_TRUE(world::ItemStackTable::Load(reader));
  Box(0, kJewel, 0, 20);
  EXPECT_EQ(mix.materials[1].state, kMaterialMet) << "a pile of 20";
  // The first pile of 20 is still in the box, yet the empty one turns the whole material to
  // missing and does not simply add 0.
  Box(1, kJewel, 0, 0);
  EXPECT_EQ(mix.materials[1].state, kMaterialMissing) << "an empty pile resets the material";
}

TEST_F(MixExpansionStateTest, MaterialTextsNameRangesOptionsAndCounts) {
  text::SetGlobalText(2336, "Any weapon");
  text::SetGlobalText(2343, " opt");
  text::SetGlobalText(2341, "+");
  text::SetGlobalText(2342, "-");
  text::SetGlobalText(2344, "any count");
  text::SetGlobalText(2345, "x");
  text::SetGlobalText(620, "Excellent");
  MixRuleFields weapons;
  weapons.typeMin = 0;
  // 6143 is 12 * 512 - 1, so the range covers the first twelve blocks of types and is named by one
  // text, not by an item.
  weapons.typeMax = 6143;
  weapons.levelMin = 7;
  weapons.levelMax = 9;
  weapons.optionMin = 1;
  // An upper bound of 255 stands for no limit and is shown as a trailing plus, \"+1 opt+\", while
  // the levels 7 to 9 show both ends.
  weapons.optionMax = 255;
  weapons.countMin = 2;
  weapons.countMax = 2;
  weapons.needExcellent = 1;
  test::MixDetailsFields fields;
  fields.rules = {weapons};
  // A count from 0 to 255 asks for no particular number, so the text says so in place of a figure.
  MixRuleFields any = Rule(kSword, 0, 255);
  any.levelMin = 0;
  any.levelMax = 255;
  any.durabilityMin = any.durabilityMax = 0;
  fields.rules.push_back(any);
  Details(fields);
  ASSERT_EQ(mix.materials.size(), 2u);
  EXPECT_EQ(mix.materials[0].text, "Excellent Any weapon +7~+9 +1 opt+ 2x");
  EXPECT_NE(mix.materials[1].text.find("(0) (any count)"), std::string::npos) << mix.materials[1].text;

  const test::Bytes list = test::MakeMixRecipeListFrame({{240, "Ancient"}});
  mix.ReceiveRecipeList(list.data(), static_cast<int>(list.size()));
  // A recipe must be selected before the details arrive, because the text of a rule of kind 1
  // takes the recipe's name, here \"Ancient\".
  mix.selectedRecipe = 0;
  MixRuleFields fixed = Rule(kSword, 1, 1);
  fixed.kind = 1;
  fields.rules = {fixed, Rule(kSword, 3, 3)};
  Details(fields);
  EXPECT_EQ(mix.materials[0].text, "1x Ancient +9+, Life +1+");
  // Finding the text at position 0 means that it starts with the count; the rest depends on the
  // item's name and is not compared.
  EXPECT_EQ(mix.materials[1].text.rfind("3x ", 0), 0u) << mix.materials[1].text;
  text::ClearGlobalTexts();
}

}  // namespace mix_expansion_state_test
}  // namespace qx::ui
