// Item names and grouped amounts over written tables: the special names chosen
// by level, the names built from the skill and monster name tables, copied
// texts that are never formats, dot-grouped numbers on both paths with their
// clamps, the mix price with its tax summed in 64 bits, and the recent
// numbers the formatters leave for the text renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "assets/GameDataTables.h"
#include "tests/support/FakeClockService.h"
#include "text/GlobalText.h"
#include "text/NumberAnimation.h"
#include "tools/writers/ItemTableWriter.h"
#include "ui/kit/GroupedNumbers.h"
#include "world/items/MixRecipeMgr.h"
#include "ui/mix/MixWindowHooks.h"
#include "ui/tooltip/ItemNames.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {
namespace item_texts_test {

// The type numbers follow the item table: 512 indices to a group, so Type(14, 11) is 7179.
constexpr int Type(int group, int index) { return group * 512 + index; }

// The item table rows the cases read, written as the item table stores them.
const std::vector<test::ItemTableRow>& Rows() {
  // The rows are built once, on the first call, and keep their order. The fixture relies on that
  // order to pair each saved attribute with its row.
  static const std::vector<test::ItemTableRow> rows = [] {
    std::vector<test::ItemTableRow> r;
    auto add = [&r](int type, const char* name, uint8_t durability = 0) {
      test::ItemTableRow row;
      row.type = type;
      row.name = name;
      row.durability = durability;
      r.push_back(row);
    };
    add(Type(0, 1), "Short Sword");
    add(Type(14, 23), "Scroll of Oath");
    add(Type(14, 11), "Box of Luck");
    add(Type(13, 15), "Fruit");
    add(Type(13, 31), "Spirit");
    add(Type(12, 30), "Bundle of Bless");  // a gem bundle
    add(Type(12, 100), "Orb of Sparks");
    // The 3 is stored as durability, which for fireworks at level 2 is read as the number of the
    // event to name.
    add(Type(14, 12), "Fireworks", 3);
    add(Type(14, 7), "Potion of Bless");
    return r;
  }();
  return rows;
}

// The name tables, the item attributes and the remembered numbers are shared by the whole program,
// so the fixture replaces them before each test and puts the tables back afterwards.
class ItemTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::CGMItemMng& items = world::CGMItemMng::GetInstance();
    for (const test::ItemTableRow& row : Rows()) {
      // The old attribute is copied before the next line overwrites it. kept_[i] belongs to
      // Rows()[i].
      kept_.push_back(items.GetItemAttribute(row.type));
      // The row goes through the written record and the real reader, so the names are tested on
      // attributes as the game would load them.
      world::ReadItemAttributeRecord(test::WriteItemTableRecord(row).data(), items.GetItemAttribute(row.type));
    }
    for (const auto& [number, text] : kTexts) text::MainTextTable().Replace(number, text);
    keptSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(assets::kSkillRecords, assets::SKILL_ATTRIBUTE{});
    // Row 32 is the skill of a summoning orb at level 2, 30 + 2.
    std::strcpy(reinterpret_cast<char*>(assets::SkillAttributeTable()[32].Bytes), "Summon Goblin");
    keptMonsters_ = assets::MonsterNameTable();
    assets::MonsterNameTable() = {};
    // Two rows share type 14 so that the ring case can tell the last match from the first: it
    // expects the chief of row 30, not the elite of row 20.
    SetMonster(10, 0, "Dummy");
    SetMonster(20, 14, "Elite Goblin");
    SetMonster(30, 14, "Goblin Chief");
    text::ResetNumberAnimation();
  }
  void TearDown() override {
    world::CGMItemMng& items = world::CGMItemMng::GetInstance();
    // Walking the rows in the same order as SetUp gives each type its own saved attribute back.
    for (size_t i = 0; i < Rows().size(); ++i) items.GetItemAttribute(Rows()[i].type) = kept_[i];
    for (const auto& [number, text] : kTexts) text::MainTextTable().Replace(number, "");
    assets::SkillAttributeTable() = keptSkills_;
    assets::MonsterNameTable() = keptMonsters_;
    text::ResetNumberAnimation();
  }
  // The name is copied without a length check, so it has to fit the entry's buffer with its
  // closing zero.
  static void SetMonster(int row, uint16_t type, const char* name) {
    assets::MONSTER_NAME_ENTRY& entry = assets::MonsterNameTable().Rows[row];
    entry.Type = type;
    std::strcpy(entry.Name, name);
  }

  // A percent sign is doubled here as in the game's own texts, and the names are expected to show
  // it once.
  static constexpr std::pair<int, const char*> kTexts[] = {
      {100, "Red Fireworks"}, {102, "Orb"},          {103, "Ring"},
      {105, "Heart"},         {106, "Silver Medal"}, {115, "Box of Kundun"},
      {117, "Box of 100%% Luck"},                    {168, "Strength"},
      {1187, "Elder"},        {1413, "Small Bless"}, {1414, "Large Bless"},
      {1650, "A box whose name is long, far longer than one line of the window could ever hold, and then some"},
  };

  std::vector<world::ITEM_ATTRIBUTE> kept_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
  assets::MonsterNames keptMonsters_;
  // The tests move this clock by hand, so the age of a remembered number does not depend on real
  // time.
  test::FakeClockService clock_;
};

// An item with a special name by level either shows that name or nothing: it does not fall back to
// the table's name at a level it has no entry for. The box shows the subtraction in its level: at
// 10 it reads +3, because 10 - 7 = 3.
TEST_F(ItemTextsTest, ItemNamesFollowTheirTypeAndLevel) {
  const struct {
    const char* why;
    int type;
    unsigned level;
    std::string name;
  } cases[] = {
      {"an ordinary item at level 0 shows its bare name", Type(0, 1), 0, "Short Sword"},
      {"at level 9 it adds the level", Type(0, 1), 9, "Short Sword +9"},
      {"an unknown type has the empty name and keeps its level", 9000, 3, " +3"},
      {"a scroll chosen by level: its own name at 0", Type(14, 23), 0, "Scroll of Oath"},
      {"a level the scroll has no name for shows nothing", Type(14, 23), 2, ""},
      {"the box at level 1 is a numbered text", Type(14, 11), 1, "Heart"},
      {"the box at level 4 has no name", Type(14, 11), 4, ""},
      {"the box at 10 is the Kundun text with the level less seven", Type(14, 11), 10, "Box of Kundun +3"},
      {"a copied text turns a doubled percent sign into one", Type(14, 11), 13, "Box of 100% Luck"},
      {"a copied text keeps 99 characters", Type(14, 11), 14,
       std::string("A box whose name is long, far longer than one line of the window could ever hold, and then some")
           .substr(0, 99)},
      {"a fruit joins its kind and its name", Type(13, 15), 0, "Strength Fruit"},
      {"a fruit past its kinds shows nothing", Type(13, 15), 5, ""},
      {"the spirit at level 0 joins its text and its name", Type(13, 31), 0, "Elder Spirit"},
      {"fireworks at level 0 is a numbered text", Type(14, 12), 0, "Red Fireworks"},
      {"fireworks at level 2 names the event its record's byte 88 numbers", Type(14, 12), 2, EventItemName(3)},
      {"a summoning orb names the skill 30 + level", Type(12, 11), 2, "Summon Goblin Orb"},
      {"a transformation ring names the last matching monster row", Type(13, 10), 2, "Goblin Chief Ring"},
      {"a ring past the summon table looks for monster type 0", Type(13, 10), 7, "Dummy Ring"},
      {"a gem bundle at level 0 shows +1", Type(12, 30), 0, "Bundle of Bless +1"},
      {"an orb range shows its bare name at every level", Type(12, 100), 5, "Orb of Sparks"},
      {"the bless potion at level 0", Type(14, 7), 0, "Small Bless"},
      {"the bless potion at any other level", Type(14, 7), 6, "Large Bless"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatItemName(c.type, c.level), c.name) << c.why;
}

TEST_F(ItemTextsTest, TheMixRecipesNameTheirItemsAsTheItemTextsDo) {
  // Without a formatter the recipes build the name from the item table alone, so the box is not
  // yet known by its special name.
  world::SetMixItemNameFormatter(nullptr);
  EXPECT_EQ(world::MixItemNameOf(Type(14, 11), 1), "Box of Luck +1") << "the table's name with the level";
  RegisterMixItemNames();
  EXPECT_EQ(world::MixItemNameOf(Type(14, 11), 1), "Heart");
  EXPECT_EQ(world::MixItemNameOf(Type(0, 1), 9), "Short Sword +9");
  EXPECT_EQ(world::MixItemNameOf(Type(0, 1), -4), "Short Sword") << "a negative level reads as 0";
  // The formatter is shared state as well and would otherwise stay set for later tests.
  world::SetMixItemNameFormatter(nullptr);
}

TEST_F(ItemTextsTest, FireworksWithAnEventNumberPastTheListShowsNothing) {
  // This changes the live table, not the written row, and TearDown restores the attribute. Event
  // number 10 is the first one tested past the list, and gives an empty name instead of reading
  // on.
  world::CGMItemMng::GetInstance().GetItemAttribute(Type(14, 12)).Durability = 10;
  EXPECT_EQ(FormatItemName(Type(14, 12), 2), "");
  EXPECT_STREQ(EventItemName(10), "");
}

// The full stop groups and the comma starts the fraction. The fraction is written as a whole
// number: 2.0625 with two digits gives 6.25, cut to 6, hence 2,6. In the 32-bit case 4294968296 is
// 2^32 + 1000, so 1000 is left.
TEST_F(ItemTextsTest, NumbersAreGroupedByThreeWithAFullStop) {
  const struct {
    const char* why;
    double value;
    int fraction;
    const char* text;
  } cases[] = {
      {"below a thousand", 999, 0, "999"},
      {"a thousand", 1000, 0, "1.000"},
      {"a million", 1000000, 0, "1.000.000"},
      {"ten digits in four groups", 1234567890, 0, "1.234.567.890"},
      {"five thousand million takes the 64-bit path", 5e9, 0, "5.000.000.000"},
      {"10^15", 1e15, 0, "1.000.000.000.000.000"},
      {"one fraction digit", 12.5, 1, "12,5"},
      {"a zero fraction is written", 12.0, 1, "12,0"},
      {"two fraction digits", 2.25, 2, "2,25"},
      {"the fraction has no leading zeros", 2.0625, 2, "2,6"},
      {"with a fraction, values of 2^32 or more keep their low 32 bits", 4294968296.0, 1, "1.000,0"},
      {"no number is 0", std::nan(""), 0, "0"},
      {"2^63 and more clamp to the largest 64-bit value", 1e30, 0, "9.223.372.036.854.775.807"},
      {"an unsigned count past the signed range clamps the same", 18446744073709551615.0, 0,
       "9.223.372.036.854.775.807"},
      {"a negative amount keeps its sign", -45000, 0, "-45.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGroupedNumber(c.value, c.fraction), c.text) << c.why;
  // The integer call gets the limit exactly, which a double cannot hold: the nearest double is
  // 2^63.
  EXPECT_EQ(FormatGroupedInt64(std::numeric_limits<int64_t>::max()), "9.223.372.036.854.775.807");
}

// The tax source is given as a plain function pointer, which cannot capture anything, so the rate
// is passed through a global.
int g_mixTax = 0;
int MixTaxForTest() { return g_mixTax; }

// The tax is worked out as a whole number: 3 percent of 999 is 29.97, cut to 29, which gives 1028.
// In the last row 4,000,000,000 + 400,000,000 exceeds the largest 32-bit value, 4,294,967,295, so
// the sum needs 64 bits.
TEST_F(ItemTextsTest, TheMixPriceAddsTheTaxInSixtyFourBits) {
  SetMixTaxPercentSource(&MixTaxForTest);
  const struct {
    const char* why;
    int tax;
    uint32_t price;
    const char* text;
  } cases[] = {
      {"no tax", 0, 1000, "1.000"},
      {"three percent", 3, 1000, "1.030"},
      {"the tax truncates", 3, 999, "1.028"},
      {"a sum past 32 bits does not wrap", 10, 4000000000u, "4.400.000.000"},
  };
  for (const auto& c : cases) {
    g_mixTax = c.tax;
    EXPECT_EQ(FormatMixPrice(c.price), c.text) << c.why;
  }
  // The source is cleared and the rate set back to 0, so no later test sees a tax.
  SetMixTaxPercentSource(nullptr);
  g_mixTax = 0;
  EXPECT_FALSE(text::HasAnimatableNumber("4.400.000.000")) << "the mix price is not remembered";
}

TEST_F(ItemTextsTest, FormattedAmountsAreRecentForTwoSeconds) {
  clock_.tickCount = 10000;
  // The result is not used: formatting is itself what makes the renderer remember the text.
  FormatGroupedNumber(45000);
  FormatGroupedInt64(999);  // three characters: not remembered
  // The remembered number is looked for inside a longer text, as a label would show it.
  EXPECT_TRUE(text::HasAnimatableNumber("Preço 45.000"));
  EXPECT_FALSE(text::HasAnimatableNumber("Preço 999"));
  // At 12001 the entry is 2001 ticks old, just past the two seconds.
  clock_.tickCount += 2001;
  EXPECT_FALSE(text::HasAnimatableNumber("Preço 45.000"));
}

TEST_F(ItemTextsTest, TheRecentAmountsKeepSixtyFourTextsAndReplaceTheOneUsedLongestAgo) {
  // These are five-character texts without separators, from 10000 to 10063, long enough to be
  // remembered.
  const auto amount = [](int i) { return std::to_string(10000 + i); };
  for (int i = 0; i < 64; ++i) {
    // Each text gets its own tick, 20000 to 20063, so there is never a tie over which was used
    // longest ago.
    clock_.tickCount = 20000 + static_cast<uint32_t>(i);
    RememberGroupedNumber(amount(i).c_str());
  }
  // The clock stays within two seconds of the first entry, so a text that goes missing below was
  // replaced and has not expired.
  clock_.tickCount = 20100;
  // Renewing the first text makes the second, 10001, the oldest. If this added a second entry
  // instead, the full list would lose 10001 and the loop below would fail.
  RememberGroupedNumber(amount(0).c_str());  // the first text again: one entry, used just now
  RememberGroupedNumber("999");              // too short: no entry, nothing replaced
  RememberGroupedNumber(nullptr);
  for (int i = 0; i < 64; ++i) EXPECT_TRUE(text::HasAnimatableNumber(("Total " + amount(i)).c_str())) << i;
  RememberGroupedNumber("77.777");  // the 65th text takes the place of the one used longest ago
  EXPECT_TRUE(text::HasAnimatableNumber("Total 77.777"));
  EXPECT_TRUE(text::HasAnimatableNumber(("Total " + amount(0)).c_str())) << "renewed, so it stays";
  EXPECT_FALSE(text::HasAnimatableNumber(("Total " + amount(1)).c_str())) << "used longest ago, so replaced";
  // The next oldest is still there, so exactly one entry made room for the new text.
  EXPECT_TRUE(text::HasAnimatableNumber(("Total " + amount(2)).c_str()));
}

}  // namespace item_texts_test
}  // namespace qx::ui
