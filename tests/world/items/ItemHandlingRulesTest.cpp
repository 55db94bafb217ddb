// The item handling rules as case tables, one per predicate: the fixed type
// lists, the level and option conditions, the time-limit flags, the
// restricted-action profiles and the item windows that block a drop.
#include "world/items/ItemHandlingRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/ItemFixtures.h"
#include "world/items/ItemFlagProfiles.h"

namespace qx::world {
namespace item_handling_rules_test {

using test::ItemFixture;
using test::MakeItem;

// The flag is the expected answer of the predicate under test. In most suites true means refused,
// but for the high value rule it means that the item is valuable.
struct RuleCase {
  const char* name;
  ItemFixture item;
  bool refused;
};

// Test names must be unique within a suite and made of letters, digits and underscores, so the
// case names have to keep to that.
std::string CaseName(const testing::TestParamInfo<RuleCase>& entry) { return entry.param.name; }

// The query lambda below has no captures, so it reaches the set through this function. The same
// set lives on from test to test.
std::set<int>& OpenWindows() {
  static std::set<int> windows;
  return windows;
}

// Gives each predicate suite an item built from its case and a window query that the test
// controls. The query is removed after every test, so no later test sees these windows.
class ItemRuleTest : public testing::TestWithParam<RuleCase> {
 protected:
  void SetUp() override {
    // The set is static, so windows opened by an earlier test would still block drops here.
    OpenWindows().clear();
    SetItemRuleWindowQuery([](int id) { return OpenWindows().count(id) != 0; });
  }
  void TearDown() override { SetItemRuleWindowQuery(nullptr); }
  // Returns a new item by value. The tests keep it in a local because the predicates take a
  // pointer.
  assets::ITEM Item() const { return MakeItem(GetParam().item); }
};

// An empty subclass gives the predicate a suite name of its own, so its cases can be instantiated
// apart from the others.
class DropBanTest : public ItemRuleTest {};
TEST_P(DropBanTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsDropBan(&item), GetParam().refused);
}
// 6720 is a pass item and gets through although it stands on the fixed list that refuses 6710. A
// time limit is enough to refuse even a plain sword.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropBanTest,
    testing::Values(RuleCase{"PlainSwordDrops", {0}, false},
                    RuleCase{"FixedRestrictedListIsRefused", {6710}, true},
                    RuleCase{"PassItemOnTheFixedListDrops", {6720}, false},
                    RuleCase{"InventorySpecialTypeIsRefused", {6784}, true},
                    RuleCase{"TimeLimitedItemIsRefused", {0, 0, 0, 0, 0, true}, true},
                    RuleCase{"RestrictedActionTypeIsRefused", {6791}, true},
                    RuleCase{"Type6676AtLevelZeroDrops", {6676, 0}, false},
                    RuleCase{"ListedBanType7191IsRefused", {7191}, true}),
    CaseName);

// Not a parameterised test, so GetParam and therefore Item() can't be used here and the sword is
// made directly.
TEST_F(DropBanTest, AnOpenItemWindowRefusesEveryDrop) {
  const assets::ITEM sword = MakeItem(0);
  for (const int window : {9, 8, 7, 12}) {
    // The assignment replaces the whole set, so each window is shown to block the drop by itself.
    OpenWindows() = {window};
    EXPECT_TRUE(IsDropBan(&sword)) << "window " << window;
  }
  OpenWindows() = {13};
  EXPECT_FALSE(IsDropBan(&sword)) << "another window leaves the drop alone";
}

class HighValueTest : public ItemRuleTest {};
TEST_P(HighValueTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsHighValueItem(&item), GetParam().refused);
}
// Level 7 is the limit for a sword, and below it one excellent or set option is enough. Level 7
// alone does not do it for type 6151, while 6144 is on the type list. A running time limit cancels
// what the level would give, but type 6732 works the other way round and counts once its limit has
// expired.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighValueTest,
    testing::Values(RuleCase{"SwordPlus7IsValuable", {0, 7}, true},
                    RuleCase{"SwordPlus6WithoutOptionsIsNot", {0, 6}, false},
                    RuleCase{"WingPlus7ByItsTypeList", {6144, 7}, true},
                    RuleCase{"LevelAboveSixOnAWingTypeAloneIsNot", {6151, 7}, false},
                    RuleCase{"ExcellentOptionMakesItValuable", {0, 0, 0, 1}, true},
                    RuleCase{"SetItemIsValuable", {0, 0, 0, 0, 1}, true},
                    RuleCase{"Type6676AtLevelZero", {6676, 0}, true},
                    RuleCase{"Type6676AtLevelOneIsNot", {6676, 1}, false},
                    RuleCase{"RunningTimeLimitIsNot", {0, 7, 0, 0, 0, true, false}, false},
                    RuleCase{"Type6732OnlyWhenLimitedAndExpired", {6732, 0, 0, 0, 0, true, true}, true},
                    RuleCase{"Type6732WithoutLimitIsNot", {6732}, false},
                    RuleCase{"SpecialTypeAtFullCount", {6784, 0, 255}, true}),
    CaseName);

class PersonalShopBanTest : public ItemRuleTest {};
TEST_P(PersonalShopBanTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsPersonalShopBan(&item), GetParam().refused);
}
// Some types depend on one exact value: 7189 is allowed at level 3 but not at 2, and 6784 at a
// count of 255 but not at 3. The count is the item's durability field.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersonalShopBanTest,
    testing::Values(RuleCase{"PlainSwordMayBeOffered", {0}, false},
                    RuleCase{"PassItem6720MayBeOffered", {6720}, false},
                    RuleCase{"FixedRestricted6710IsRefused", {6710}, true},
                    RuleCase{"TimeLimitedIsRefused", {0, 0, 0, 0, 0, true}, true},
                    RuleCase{"Type6676AtLevelZeroMayBeOffered", {6676, 0}, false},
                    RuleCase{"Type6676AtLevelOneIsRefused", {6676, 1}, true},
                    RuleCase{"Type7189AtLevelThreeMayBeOffered", {7189, 3}, false},
                    RuleCase{"Type7189AtAnotherLevelIsRefused", {7189, 2}, true},
                    RuleCase{"SpecialTypeAtFullCountMayBeOffered", {6784, 0, 255}, false},
                    RuleCase{"SpecialTypeOtherwiseIsRefused", {6784, 0, 3}, true},
                    RuleCase{"RestrictedProfileRefusesTheShop", {6791}, true}),
    CaseName);

class RepairBanTest : public ItemRuleTest {};
TEST_P(RepairBanTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsRepairBan(&item), GetParam().refused);
}
// 7168 is 14 * 512, the start of group 14, and 7300 stands for the types from there on.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairBanTest,
    testing::Values(RuleCase{"SwordIsRepaired", {0}, false},
                    RuleCase{"TransformationRingIsNot", {6666}, true},
                    RuleCase{"ArrowsAreNot", {2055}, true},
                    RuleCase{"EveryTypeFrom7168IsNot", {7300}, true},
                    RuleCase{"RestrictedProfileRefusesRepair", {6791}, true},
                    RuleCase{"FixedRestrictedIsNot", {6699}, true}),
    CaseName);

class SellingBanTest : public ItemRuleTest {};
TEST_P(SellingBanTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsSellingBan(&item), GetParam().refused);
}
// What counts for a normal item is whether the limit has run out: a sword with a running limit
// sells and an expired one does not. Type 6676 at level 0 is stricter and is refused while its
// limit is still running. 3646 is index 62 of group 7, the lower end of the special armour range.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellingBanTest,
    testing::Values(RuleCase{"SwordSells", {0}, false},
                    RuleCase{"ExpiredItemIsRefused", {0, 0, 0, 0, 0, true, true}, true},
                    RuleCase{"RunningTimeLimitSells", {0, 0, 0, 0, 0, true, false}, false},
                    RuleCase{"SpecialArmourIsRefused", {3646}, true},
                    RuleCase{"SpecialTypeWithCount254IsRefused", {6784, 0, 254}, true},
                    RuleCase{"Type6676AtLevelOneIsRefused", {6676, 1}, true},
                    RuleCase{"Type6676AtLevelZeroSells", {6676, 0}, false},
                    RuleCase{"Type6676AtLevelZeroWithARunningLimit", {6676, 0, 0, 0, 0, true, false}, true},
                    RuleCase{"Type7188AtLevelZeroSells", {7188, 0}, false},
                    RuleCase{"Type7188AtLevelFiveIsRefused", {7188, 5}, true},
                    RuleCase{"Type7319IsRefused", {7319}, true}),
    CaseName);

class StoreBanTest : public ItemRuleTest {};
TEST_P(StoreBanTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsStoreBan(&item), GetParam().refused);
}
// Type 6726 turns on its count, refused at one and kept at two. The restricted type 6791 may be
// stored, although dropping it, repairing it and offering it in a shop are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreBanTest,
    testing::Values(RuleCase{"SwordIsKept", {0}, false},
                    RuleCase{"TimeLimitedIsRefused", {0, 0, 0, 0, 0, true}, true},
                    RuleCase{"Type6676AboveLevelZeroIsRefused", {6676, 1}, true},
                    RuleCase{"Type6726WithCountOneIsRefused", {6726, 0, 1}, true},
                    RuleCase{"Type6726WithCountTwoIsKept", {6726, 0, 2}, false},
                    RuleCase{"Type7179AtLevel13IsRefused", {7179, 13}, true},
                    RuleCase{"RestrictedProfileMayBeStored", {6791}, false}),
    CaseName);

class TradeBanTest : public ItemRuleTest {};
TEST_P(TradeBanTest, AnswersAsTheListsSay) {
  const assets::ITEM item = Item();
  EXPECT_EQ(IsTradeBan(&item), GetParam().refused);
}
// As with storing, the restricted profile does not stand in the way of a trade, but a time limit
// does.
INSTANTIATE_TEST_SUITE_P(Cases, TradeBanTest,
                         testing::Values(RuleCase{"SwordIsTraded", {0}, false},
                                         RuleCase{"TimeLimitedIsRefused", {0, 0, 0, 0, 0, true}, true},
                                         RuleCase{"RestrictedProfileMayBeTraded", {6791}, false}),
                         CaseName);

// Null does not mean the same to each predicate: drop, high value and personal shop answer false,
// while repair, selling, store and trade answer true. A caller that may hold no item must
// therefore check for it before asking about a drop or a shop offer.
TEST(ItemRuleNullItem, EachPredicateAnswersItsOwnDefault) {
  EXPECT_FALSE(IsDropBan(nullptr));
  EXPECT_FALSE(IsHighValueItem(nullptr));
  EXPECT_FALSE(IsPersonalShopBan(nullptr));
  EXPECT_TRUE(IsRepairBan(nullptr));
  EXPECT_TRUE(IsSellingBan(nullptr));
  EXPECT_TRUE(IsStoreBan(nullptr));
  EXPECT_TRUE(IsTradeBan(nullptr));
}

TEST(RestrictedActionTable, ListsTheProfileZeroTypesAndAnswersTheInvertedFlags) {
  EXPECT_EQ(RestrictedActionTable().size(), 14u);
  const assets::ITEM listed = MakeItem(7329);
  // These are the flags of profile 0 inverted: false, true, true, false, false, false in the
  // profile becomes true, false, false, true, true, true. The array is sized by the action count,
  // so a new action without a value here would be expected to be false.
  const bool expected[kItemActionCount] = {true, false, false, true, true, true};
  for (int action = 0; action < kItemActionCount; ++action)
    EXPECT_EQ(GetRestrictedActionFlag(listed, action, false), expected[action]) << "action " << action;
  EXPECT_FALSE(GetRestrictedActionFlag(MakeItem(0), kItemActionDrop, false)) << "an unlisted type is never restricted";
}

// The second argument picks the profile. 0, 1 and 2 each set their own flags, and an unknown
// number such as 9 leaves all six false. The item type is stored as given.
TEST(ItemFlagProfiles, EachProfileSetsItsFlags) {
  EXPECT_EQ(MakeItemFlagProfile(5, 0).flags, (std::array<bool, 6>{false, true, true, false, false, false}));
  EXPECT_EQ(MakeItemFlagProfile(5, 1).flags, (std::array<bool, 6>{false, false, false, false, true, false}));
  EXPECT_EQ(MakeItemFlagProfile(5, 2).flags, (std::array<bool, 6>{true, false, false, false, false, false}));
  EXPECT_EQ(MakeItemFlagProfile(5, 9).flags, (std::array<bool, 6>{}));
  EXPECT_EQ(MakeItemFlagProfile(5, 2).itemType, 5);
}

}  // namespace item_handling_rules_test
}  // namespace qx::world
