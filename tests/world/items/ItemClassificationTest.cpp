// The shared item tests: the special armour range, the trade ordering of
// two items, the event ticket entry levels by hero level and class, the
// class list switch and the hero's shown damage range.
#include "world/items/ItemClassification.h"

#include <gtest/gtest.h>

#include "tests/support/ItemFixtures.h"
#include "world/items/HeroCombatHelpers.h"

namespace qx::world {
namespace item_classification_test {

// A type is group * 512 + index. 3584 starts group 7, so 3646 is index 62 and 3656 is index 72,
// both inside the range, while 3645 and 3657 are the first ones outside. With an offset of 1, 3645
// counts as index 62. Plain 62 has a fitting index but belongs to group 0.
TEST(SpecialArmour, CoversIndex62To72OfTheArmourGroups) {
  EXPECT_FALSE(IsSpecialArmour(6144)) << "index 0";
  EXPECT_TRUE(IsSpecialArmour(3656));
  EXPECT_FALSE(IsSpecialArmour(3657));
  EXPECT_TRUE(IsSpecialArmour(3646));
  EXPECT_FALSE(IsSpecialArmour(3645));
  EXPECT_TRUE(IsSpecialArmour(3645, 1)) << "the offset moves the index";
  EXPECT_FALSE(IsSpecialArmour(62)) << "a weapon group";
}

TEST(ClassList, HiddenForTheListedAndTheInventorySpecialTypes) {
  EXPECT_TRUE(ShowsClassList(0));
  EXPECT_FALSE(ShowsClassList(6159));
  EXPECT_FALSE(ShowsClassList(6786));
  EXPECT_FALSE(ShowsClassList(7132));
  EXPECT_TRUE(ShowsClassList(6779));
}

// The expected result is 2 for types that can't be ranked against each other, 0 for equal, -1 when
// a is worse and 1 when a is better.
struct TradeCase {
  const char* name;
  assets::ITEM a, b;
  int expected;
};

// Takes the item by value and adds the options in list order, so the caller's item stays as it
// was.
assets::ITEM WithSpecials(assets::ITEM item, std::initializer_list<std::pair<int, int>> options) {
  for (const auto& [id, value] : options) item.AddSpecial(id, value);
  return item;
}

class TradeOrderTest : public testing::TestWithParam<TradeCase> {};

TEST_P(TradeOrderTest, RanksByTheFirstFieldThatDiffers) {
  EXPECT_EQ(CompareTradeItems(GetParam().a, GetParam().b), GetParam().expected);
}

// Excellent options rank by the number of set bits: 1 has one bit and 3 has two. A different
// option count gives -1 whichever side has more, so swapping a and b does not flip the sign there.
// In the last case levels 1 and 5 still give 0, which shows that the time limit is looked at
// before the level.
INSTANTIATE_TEST_SUITE_P(
    Cases, TradeOrderTest,
    testing::Values(
        TradeCase{"DifferentTypes", test::MakeItem(0), test::MakeItem(1), 2},
        TradeCase{"SameRecords", test::MakeItem(0, 3), test::MakeItem(0, 3), 0},
        TradeCase{"LowerLevelIsWorse", test::MakeItem(0, 3), test::MakeItem(0, 4), -1},
        TradeCase{"HigherLevelIsBetter", test::MakeItem(0, 5), test::MakeItem(0, 4), 1},
        TradeCase{"FewerExcellentBitsIsWorse", test::MakeItem({0, 0, 0, 1}), test::MakeItem({0, 0, 0, 3}), -1},
        TradeCase{"MoreOptionsIsWorseToo", WithSpecials(test::MakeItem(0), {{1, 0}, {2, 0}}),
                  WithSpecials(test::MakeItem(0), {{1, 0}}), -1},
        TradeCase{"FewerOptionsIsWorse", WithSpecials(test::MakeItem(0), {{1, 0}}),
                  WithSpecials(test::MakeItem(0), {{1, 0}, {2, 0}}), -1},
        TradeCase{"AdditionalOptionFoundOnlyOnA", WithSpecials(test::MakeItem(0), {{81, 8}}),
                  WithSpecials(test::MakeItem(0), {{1, 0}}), 1},
        TradeCase{"LowerAdditionalValueIsWorse", WithSpecials(test::MakeItem(0), {{81, 4}}),
                  WithSpecials(test::MakeItem(0), {{81, 8}}), -1},
        TradeCase{"LowerDurabilityIsWorse", test::MakeItem({0, 0, 10}), test::MakeItem({0, 0, 20}), -1},
        TradeCase{"TimeLimitKindDiffersCountsSame", test::MakeItem({0, 1, 0, 0, 0, true}), test::MakeItem({0, 5}), 0}),
    [](const testing::TestParamInfo<TradeCase>& entry) { return entry.param.name; });

struct EntryLevelCase {
  const char* name;
  int classCode, level;
  uint8_t kind0, kind1;
};

class EventEntryLevelTest : public testing::TestWithParam<EntryLevelCase> {};

// Kinds 0 and 1 have their own bands for the same hero, and a kind the function doesn't know, here
// 7, gives 0.
TEST_P(EventEntryLevelTest, BandsByLevelAndClass) {
  assets::CharacterAttribute hero;
  hero.class_code = static_cast<uint8_t>(GetParam().classCode);
  hero.level = static_cast<uint16_t>(GetParam().level);
  EXPECT_EQ(GetEventEntryLevel(0, &hero), GetParam().kind0);
  EXPECT_EQ(GetEventEntryLevel(1, &hero), GetParam().kind1);
  EXPECT_EQ(GetEventEntryLevel(7, &hero), 0);
}

// Class 3 enters its bands at lower levels than the others: 110 is enough for kind 1 to give 1.
// For the other classes, 130 and 131 lie on either side of a border, and both kinds go up by one
// there. Above 400 class 3 gets 0 for both kinds.
INSTANTIATE_TEST_SUITE_P(Cases, EventEntryLevelTest,
                         testing::Values(EntryLevelCase{"ClassThreeAt110", 3, 110, 0, 1},
                                         EntryLevelCase{"ClassThreeAt400", 3, 400, 5, 6},
                                         EntryLevelCase{"ClassThreeAt401", 3, 401, 0, 0},
                                         EntryLevelCase{"OtherClassAt130", 0, 130, 0, 1},
                                         EntryLevelCase{"OtherClassAt131", 0x10, 131, 1, 2},
                                         EntryLevelCase{"OtherClassAt80", 1, 80, 0, 0}),
                         [](const testing::TestParamInfo<EntryLevelCase>& entry) { return entry.param.name; });

// These kinds take their level from the registered source, so a null hero is accepted. The first
// check needs no source to be set, and the last line restores that state for other tests.
TEST(EventEntryLevel, KindsThreeAndFourAskTheEventWindow) {
  EXPECT_EQ(GetEventEntryLevel(3, nullptr), 0) << "no window reports a level";
  SetEventEntryLevelSource([] { return 4; });
  EXPECT_EQ(GetEventEntryLevel(3, nullptr), 4);
  EXPECT_EQ(GetEventEntryLevel(4, nullptr), 4);
  SetEventEntryLevelSource([] { return 9; });
  EXPECT_EQ(GetEventEntryLevel(3, nullptr), 0) << "a level outside 1..6 counts as none";
  SetEventEntryLevelSource(nullptr);
}

// Returns true when both hands were combined and false when one hand's pair is shown alone. The
// checks build on each other, since the same hero is changed step by step and keeps its equipment.
TEST(HeroDamageRange, CombinesTheHandsByClass) {
  assets::CharacterAttribute hero;
  hero.attack_damage_min_right = 100;
  hero.attack_damage_max_right = 120;
  hero.attack_damage_min_left = 40;
  hero.attack_damage_max_left = 60;
  hero.equipment[0].Type = 0;
  int lo = 0, hi = 0;
  hero.class_code = 1;
  EXPECT_FALSE(GetHeroDamageRange(&hero, lo, hi)) << "one empty hand";
  EXPECT_EQ(lo, 100);
  EXPECT_EQ(hi, 120);
  hero.equipment[1].Type = 1;
  EXPECT_TRUE(GetHeroDamageRange(&hero, lo, hi));
  // Class 1 scales each hand to 55 percent with integer division and then adds: 22 + 55 = 77 for
  // the low end and 33 + 66 = 99 for the high end.
  EXPECT_EQ(lo, 40 * 55 / 100 + 100 * 55 / 100);
  EXPECT_EQ(hi, 60 * 55 / 100 + 120 * 55 / 100);
  hero.class_code = 6;
  EXPECT_TRUE(GetHeroDamageRange(&hero, lo, hi));
  // Class 6 adds the hands first and uses a different percentage for each end: 140 at 60 percent
  // is 84 and 180 at 65 percent is 117.
  EXPECT_EQ(lo, 140 * 60 / 100);
  EXPECT_EQ(hi, 180 * 65 / 100);
  hero.class_code = 0;
  hero.ability = 2;
  // Class 0 does not combine these two weapons although both hands are filled, so the right hand's
  // 100 to 120 is the base for the bonus.
  EXPECT_FALSE(GetHeroDamageRange(&hero, lo, hi));
  EXPECT_EQ(lo, 115) << "the ability bit adds 15 to both";
  EXPECT_EQ(hi, 135);
  hero.ability = 0;
  hero.equipment[0].Type = 2560;
  GetHeroDamageRange(&hero, lo, hi);
  EXPECT_EQ(lo, 40) << "a staff in the first hand shows the second hand's pair";
}

// Lives at namespace scope so that the lambda below can read it without a capture while the loop
// changes it.
uint8_t g_serverFlags = 0;

TEST(PkFieldBattle, OnlyThePkFieldOfAPvpServer) {
  SetServerFlagsReader(nullptr);
  EXPECT_TRUE(IsPkFieldBattle(63)) << "no server list: the byte reads 0, a PvP server";
  SetServerFlagsReader([] { return g_serverFlags; });
  // Bit 0 of the flags decides: 0x02 is still a battle, while 0x01 and 0x03 are not. Worlds 62 and
  // 64 are the neighbours of 63 and stay false even with flags of 0.
  const struct {
    int world;
    uint8_t flags;
    bool battle;
  } cases[] = {{63, 0x00, true}, {63, 0x01, false}, {63, 0x02, true}, {63, 0x03, false}, {62, 0x00, false},
               {0, 0x00, false}, {64, 0x00, false}};
  for (const auto& c : cases) {
    g_serverFlags = c.flags;
    EXPECT_EQ(IsPkFieldBattle(c.world), c.battle) << "world " << c.world << " flags " << int{c.flags};
  }
  SetServerFlagsReader(nullptr);
}

}  // namespace item_classification_test
}  // namespace qx::world
