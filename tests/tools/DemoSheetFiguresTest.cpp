// The sheet's damage and defence the demo server works out: each class from
// its own statistics, the worn hands' damage and the worn pieces' defence
// from the sample's item table, and new figures once points are added.
#include <gtest/gtest.h>

#include <map>

#include "tools/demo/DemoSheetFigures.h"
#include "tools/writers/GameDataTableWriter.h"

namespace qx::demo {
namespace {

struct Worn {
  int32_t damageMin = 0, damageMax = 0, defense = 0;
};

// What the worn records of the inventory add, read from the table apart from the rule.
Worn WornOf(const std::vector<test::InventoryRecord>& gear) {
  std::map<int, test::ItemTableRow> rows;
  for (const test::ItemTableRow& row : test::SampleItemTableRows()) rows[row.type] = row;
  Worn w;
  for (const test::InventoryRecord& r : gear) {
    const auto row = rows.find(test::ItemTypeOfBytes(r.item));
    if (r.position > 11 || row == rows.end()) continue;
    if (r.position <= 1) w.damageMin += row->second.damageMin, w.damageMax += row->second.damageMax;
    w.defense += row->second.defense;
  }
  return w;
}

TEST(DemoSheetFigures, FollowClassStatsAndGear) {
  const std::vector<test::InventoryRecord> none;
  const std::vector<test::InventoryRecord> sword = test::SampleHeroInventory();
  const std::vector<test::InventoryRecord> bow = test::SampleBowHeroInventory();
  const Worn swordAdds = WornOf(sword), bowAdds = WornOf(bow);
  ASSERT_GT(swordAdds.damageMax, 0) << "the sample sword has damage in the table";
  ASSERT_GT(swordAdds.defense, 0) << "the sample armour has defence in the table";
  struct Case {
    const char* what;
    uint8_t packedClass;
    std::array<uint32_t, 5> stats;
    const std::vector<test::InventoryRecord>& gear;
    DemoSheetFigures expected;
  };
  const Case cases[] = {
      {"a bare knight", 0x10, {60, 30, 25, 10, 0}, none, {10, 15, 10}},
      {"a knight with the sword and armour", 0x10, {60, 30, 25, 10, 0}, sword,
       {10 + swordAdds.damageMin, 15 + swordAdds.damageMax, 10 + swordAdds.defense}},
      {"a knight with 5 more strength", 0x10, {65, 30, 25, 10, 0}, sword,
       {10 + swordAdds.damageMin, 16 + swordAdds.damageMax, 10 + swordAdds.defense}},
      {"a bare wizard, her magic from energy", 0x00, {16, 20, 20, 60, 0}, none, {2, 4, 5, 6, 15}},
      {"a wizard with 3 more energy", 0x00, {16, 20, 20, 63, 0}, none, {2, 4, 5, 7, 15}},
      {"a gladiator, who casts too", 0x30, {40, 26, 26, 36, 0}, none, {9, 14, 6, 4, 9}},
      {"a summoner, with curses as well", 0x50, {21, 21, 18, 90, 0}, none, {6, 10, 5, 10, 22, 10, 22}},
      {"an elf with her bow", 0x20, {30, 40, 20, 15, 0}, bow,
       {10 + bowAdds.damageMin, 17 + bowAdds.damageMax, 10 + bowAdds.defense}},
      {"an evolved elf as her base class", 0x24, {30, 40, 20, 15, 0}, none, {10, 17, 10}},
      {"a lord", 0x40, {70, 28, 20, 42, 0}, none, {13, 18, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DemoSheetFigures f = DemoHeroSheetFigures(c.packedClass, c.stats, c.gear);
    EXPECT_EQ(f.damageMin, c.expected.damageMin);
    EXPECT_EQ(f.damageMax, c.expected.damageMax);
    EXPECT_EQ(f.defense, c.expected.defense);
    EXPECT_EQ(f.magicMin, c.expected.magicMin);
    EXPECT_EQ(f.magicMax, c.expected.magicMax);
    EXPECT_EQ(f.curseMin, c.expected.curseMin);
    EXPECT_EQ(f.curseMax, c.expected.curseMax);
  }
  // The three roster heroes' gear and classes do not come out alike.
  const DemoSheetFigures knight = DemoHeroSheetFigures(0x10, {60, 30, 25, 10, 0}, sword);
  const DemoSheetFigures elf = DemoHeroSheetFigures(0x20, {60, 30, 25, 10, 0}, bow);
  EXPECT_FALSE(knight.damageMin == elf.damageMin && knight.damageMax == elf.damageMax && knight.defense == elf.defense);
}

}  // namespace
}  // namespace qx::demo
