// The harmony option table over a written, masked JewelOfHarmonyOption.bmd:
// the records by kind, the item kinds and valid options, what each query
// adds, a level past the table, a missing or short file, and the restore
// cost the chaos mix asks.
#include "world/items/JewelHarmonyInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/InventoryItem.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HarmonyOptionWriter.h"

namespace qx::world {
namespace jewel_harmony_info_test {

constexpr char kTablePath[] = "Data/Local/Por/JewelOfHarmonyOption.bmd";

// Gives each test its own temporary game folder and log. The table file is not written by the
// constructor, so a test can look at the unread or missing state before it calls Write().
class JewelHarmonyInfoTest : public ::testing::Test {
 protected:
  // The mask has to be the one Write() uses, or Load would unmask the records into other values.
  JewelHarmonyInfoTest() {
    client::SetXorMask3(test::TestXorMask3());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~JewelHarmonyInfoTest() override { ClientLogClose(); }
  // A whole table takes 5400 bytes; a smaller length writes a cut file.
  void Write(size_t length = 5400) {
    folder_.WriteFile(kTablePath, test::WriteHarmonyOptionFile(test::SampleHarmonyOptions(), test::TestXorMask3(), length));
    // Clears remembered path lookups, so that the next Load finds the file just written even if an
    // earlier Load looked for it in vain.
    client::data::ClearPathCache();
  }
  static assets::ITEM Item(int type, int option, int level) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    item.HarmonyOption = static_cast<uint16_t>(option);
    item.HarmonyLevel = static_cast<uint16_t>(level);
    return item;
  }
  // The sample table's value of any option at a level.
  static int32_t SampleValue(int option, int level) { return (option + 1) * (level + 1); }

  test::TempGameFolder folder_;
};

// The cases sit on both sides of each border: weapons are the five groups of 512 types below 2560,
// staffs the one group up to 3071, and armour the six groups up to 6143.
TEST(HarmonyItemKinds, TypeRangesGiveWeaponStaffArmourOrNone) {
  const struct {
    int type;
    HarmonyItemKind kind;
  } cases[] = {{-1, kHarmonyNone},   {0, kHarmonyWeapon},    {2559, kHarmonyWeapon}, {2560, kHarmonyStaff},
               {3071, kHarmonyStaff}, {3072, kHarmonyArmour}, {6143, kHarmonyArmour}, {6144, kHarmonyNone}};
  for (const auto& c : cases) EXPECT_EQ(GetHarmonyItemKind(c.type), c.kind) << c.type;
}

// Option 0 counts as valid for kinds 0 to 2 although it stands for no option and has no record.
// Kind 3 accepts nothing, not even 0.
TEST(HarmonyValidOptions, WeaponsHaveTenOptionsStaffsAndArmourEightAndNoneNothing) {
  const struct {
    int kind, option;
    bool valid;
  } cases[] = {{0, 0, true},  {0, 10, true}, {0, 11, false}, {1, 8, true},  {1, 9, false},
               {2, 8, true},  {2, 9, false}, {3, 0, false},  {3, 1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(JewelHarmonyInfo::IsValidOption(c.kind, c.option), c.valid) << c.kind << "/" << c.option;
}

TEST_F(JewelHarmonyInfoTest, TheRecordsComeInKindOrderWithTheirNamesAndLevelValues) {
  JewelHarmonyInfo table;
  // A table that was never loaded is filled with -1, which tells it apart from one whose values
  // are 0.
  EXPECT_EQ(table.Records()[0].number, -1) << "unread records stay at -1";
  EXPECT_EQ(table.Records()[0].values[13], -1);
  Write();
  ASSERT_TRUE(table.Load("Por"));
  ASSERT_NE(table.Record(0, 1), nullptr);
  EXPECT_EQ(table.Record(0, 1)->name, "Dano m\xEDnimo");
  // The literal is split because a hex escape takes every hex digit after it: without the break
  // the letter a would become part of \xE7.
  EXPECT_EQ(table.Record(1, 2)->name, "For\xE7" "a necess\xE1ria");
  EXPECT_EQ(table.Record(2, 1)->name, "Defesa");
  // Options count from 1 in Record(), so a kind's last option is found under its own number. The
  // null results below cover an unknown kind, option 0 and an option past the last.
  EXPECT_EQ(table.Record(2, 10)->number, 10);
  EXPECT_EQ(table.Record(1, 4)->values[0], SampleValue(4, 0));
  EXPECT_EQ(table.Record(1, 4)->values[13], SampleValue(4, 13));
  // The second value fits (level + 1) * 100000, so level 5 gives 600000. The restore cost test
  // relies on the same numbers.
  EXPECT_EQ(table.Record(2, 3)->secondValues[5], 600000);
  EXPECT_EQ(table.Record(3, 1), nullptr);
  EXPECT_EQ(table.Record(0, 0), nullptr);
  EXPECT_EQ(table.Record(0, 11), nullptr);
}

TEST_F(JewelHarmonyInfoTest, EachQueryFillsItsGroupByKindAndOption) {
  Write();
  JewelHarmonyInfo table;
  ASSERT_TRUE(table.Load("Por"));
  constexpr int kLevel = 6;
  struct Case {
    const char* name;
    int type, option, query;
    HarmonyOptionEffect expected;
  };
  // Starts from a default effect, so each case names only the fields that its query should change.
  auto effect = [](auto fill) {
    HarmonyOptionEffect e;
    fill(e);
    return e;
  };
  // At level 6 these are 4 * 7 = 28, 5 * 7 = 35 and 3 * 7 = 21. They differ, so a value read from
  // the wrong option shows up.
  const int32_t v3 = SampleValue(3, kLevel), v4 = SampleValue(4, kLevel), v2 = SampleValue(2, kLevel);
  const Case cases[] = {
      {"weapon_strength_cut", 0, 3, kHarmonyRequirement,
       effect([&](HarmonyOptionEffect& e) { e.requirementSet = 1, e.strengthCut = v3; })},
      {"weapon_dexterity_cut", 0, 4, kHarmonyRequirement,
       effect([&](HarmonyOptionEffect& e) { e.requirementSet = 1, e.dexterityCut = v4; })},
      {"staff_strength_cut", 2600, 2, kHarmonyRequirement,
       effect([&](HarmonyOptionEffect& e) { e.requirementSet = 1, e.strengthCut = v2; })},
      {"armour_has_no_requirement_group", 3100, 3, kHarmonyRequirement, {}},
      {"weapon_option_5_sets_both_damages", 10, 5, kHarmonyAttack, effect([&](HarmonyOptionEffect& e) {
         e.attackSet = 1, e.attack[0] = e.attack[1] = SampleValue(5, kLevel);
       })},
      {"weapon_option_8_sets_value_4", 10, 8, kHarmonyAttack,
       effect([&](HarmonyOptionEffect& e) { e.attackSet = 1, e.attack[3] = SampleValue(8, kLevel); })},
      {"weapon_option_10_sets_the_flag_alone", 10, 10, kHarmonyAttack,
       effect([](HarmonyOptionEffect& e) { e.attackSet = 1; })},
      {"staff_option_4_sets_value_5", 2600, 4, kHarmonyAttack,
       effect([&](HarmonyOptionEffect& e) { e.attackSet = 1, e.attack[4] = v4; })},
      {"staff_option_9_is_past_its_options", 2600, 9, kHarmonyAttack, {}},
      {"armour_option_6_sets_defence_4", 3100, 6, kHarmonyDefence,
       effect([&](HarmonyOptionEffect& e) { e.defenceSet = 1, e.defence[3] = SampleValue(6, kLevel); })},
      {"defence_query_on_a_weapon_leaves_it_untouched", 0, 1, kHarmonyDefence, {}},
      {"option_0_is_no_option", 0, 0, kHarmonyAttack, {}},
      {"type_past_armour_is_no_kind", 6144, 1, kHarmonyAttack, {}},
  };
  // Every field is compared, not just the expected group, so a query that also writes into another
  // group fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarmonyOptionEffect got;
    table.GetItemOption(got, Item(c.type, c.option, kLevel), c.query);
    EXPECT_EQ(got.requirementSet, c.expected.requirementSet);
    EXPECT_EQ(got.strengthCut, c.expected.strengthCut);
    EXPECT_EQ(got.dexterityCut, c.expected.dexterityCut);
    EXPECT_EQ(got.attackSet, c.expected.attackSet);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got.attack[i], c.expected.attack[i]) << i;
    EXPECT_EQ(got.defenceSet, c.expected.defenceSet);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got.defence[i], c.expected.defence[i]) << i;
  }
  // The requirement answer the item checks read.
  const HarmonyOption cut = table.GetItemOption(Item(0, 3, kLevel));
  EXPECT_TRUE(cut.valid);
  EXPECT_EQ(cut.values[0], v3);
  // Armour has no requirement group, so the same option 3 that cuts a weapon's strength is not
  // valid here.
  EXPECT_FALSE(table.GetItemOption(Item(3100, 3, kLevel)).valid);
}

// Levels 0 to 13 have values. From 14 on a query leaves the effect at its defaults and does not
// even set the group's flag.
TEST_F(JewelHarmonyInfoTest, ALevelPastTheTableAddsNothing) {
  Write();
  JewelHarmonyInfo table;
  ASSERT_TRUE(table.Load("Por"));
  HarmonyOptionEffect top;
  table.GetItemOption(top, Item(0, 1, 13), kHarmonyAttack);
  EXPECT_EQ(top.attack[0], SampleValue(1, 13));
  for (int level : {14, 15, 255}) {
    HarmonyOptionEffect past;
    table.GetItemOption(past, Item(0, 1, level), kHarmonyAttack);
    EXPECT_EQ(past.attackSet, 0) << level;
    EXPECT_EQ(past.attack[0], 0) << level;
    // Starts at -5 to prove that ValueAt writes 0 when it returns false, rather than leaving the
    // caller's number in place.
    int32_t value = -5;
    EXPECT_FALSE(table.ValueAt(0, 1, level, value));
    EXPECT_EQ(value, 0);
  }
}

TEST_F(JewelHarmonyInfoTest, AMissingOrShortFileIsRefusedAndLeavesTheRecordsUnread) {
  JewelHarmonyInfo table;
  EXPECT_FALSE(table.Load("Por"));
  // One byte short of a full table. The load must refuse the file as a whole, so even the complete
  // first record stays at -1.
  Write(5399);
  EXPECT_FALSE(table.Load("Por"));
  EXPECT_EQ(table.Records()[29].number, -1);
  EXPECT_EQ(table.Records()[0].values[0], -1);
  // The log is closed before it is read, so that its lines are on disk.
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  EXPECT_NE(log.find("[HARMONY] Data\\Local\\Por\\JewelOfHarmonyOption.bmd not found"), std::string::npos) << log;
  EXPECT_NE(log.find("holds fewer than 5400 bytes"), std::string::npos) << log;
}

// HarmonyRestoreCost reads a table registered through a global pointer; loading one is not enough.
// Level 3 costs 4 * 100000 and level 13 costs 14 * 100000, while a level or kind outside the table
// costs 0.
TEST_F(JewelHarmonyInfoTest, TheRestoreCostIsTheLoadedTablesSecondValue) {
  EXPECT_EQ(HarmonyRestoreCost(0, 1, 3), 0u) << "no table loaded";
  Write();
  JewelHarmonyInfo table;
  ASSERT_TRUE(table.Load("Por"));
  SetLoadedJewelHarmonyInfo(&table);
  EXPECT_EQ(HarmonyRestoreCost(0, 1, 3), 400000u);
  EXPECT_EQ(HarmonyRestoreCost(2, 8, 13), 1400000u);
  EXPECT_EQ(HarmonyRestoreCost(2, 8, 14), 0u);
  EXPECT_EQ(HarmonyRestoreCost(3, 1, 0), 0u);
  // The table is a local of this test, so the global pointer must be dropped before it goes out of
  // scope.
  SetLoadedJewelHarmonyInfo(nullptr);
}

}  // namespace jewel_harmony_info_test
}  // namespace qx::world
