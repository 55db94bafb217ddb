// The item level table for a weapon, a shield, a book and a scepter: the
// level steps, the shield's defence, where magic power goes, the stat
// requirements, the requirements-met flag and the cache of the last type.
#include "world/items/ItemLevelTable.h"

#include <gtest/gtest.h>

namespace qx::world {
namespace item_level_table_test {

// Up to +9 each level adds 3, so 10 becomes 37. The tenth level adds 4 and each one after it adds
// 1, which ends at 46. A base of 0 stays 0, so an item without the value does not gain it by its
// level.
TEST(ItemLevelStep, AddsThreePerLevelToNineThenFourToNine) {
  const int expected[16] = {10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 41, 42, 43, 44, 45, 46};
  for (int L = 0; L < 16; ++L) EXPECT_EQ(ItemLevelStep(10, L), expected[L]) << "+" << L;
  EXPECT_EQ(ItemLevelStep(0, 15), 0);
}

// Strength is 20 + (item level + 3 * plus) * requirement * 3 / 100 in integers. At +0 that is 20 +
// 30 = 50, at +2 it is 20 + 39 = 59, and at +3 it is 20 + 43 = 63, which is more than the hero's
// 60. The required level stays at 30 on the row checked.
TEST(ItemLevelTable, AWeaponStepsItsDamageAndRequirements) {
  ITEM_ATTRIBUTE sword;
  sword.Level = 20;
  sword.DamageMin = 10;
  sword.DamageMax = 20;
  sword.RequireStrength = 50;
  sword.RequireLevel = 30;
  assets::CharacterAttribute hero;
  hero.strength = 60;
  hero.level = 40;
  ItemLevelTable table;
  table.Compute(0, sword, &hero);
  const ItemLevelRows& rows = table.Rows();
  EXPECT_EQ(rows[9][kLevelDamageMin], 37);
  EXPECT_EQ(rows[15][kLevelDamageMax], 46 + 10);
  EXPECT_EQ(rows[0][kLevelStrength], 20 + 20 * 50 * 3 / 100);
  EXPECT_EQ(rows[5][kLevelStrength], 20 + 35 * 50 * 3 / 100);
  EXPECT_EQ(rows[0][kLevelAgility], 0) << "no requirement, 0 at every level";
  EXPECT_EQ(rows[15][kLevelAgility], 0);
  EXPECT_EQ(rows[3][kLevelRequiredLevel], 30);
  EXPECT_EQ(rows[0][kLevelMagicPower], 0);
  EXPECT_EQ(rows[4][kLevelMagicPower], 0) << "no magic power, none at any level (and no column for it)";
  EXPECT_EQ(rows[4][kLevelScepterMagicPower], 0);
  EXPECT_EQ(rows[0][kLevelRequirementsMet], 1) << "50 strength asked at +0, the hero has 60";
  EXPECT_EQ(rows[2][kLevelRequirementsMet], 1) << "59 asked at +2";
  EXPECT_EQ(rows[3][kLevelRequirementsMet], 0) << "63 asked at +3";
}

TEST(ItemLevelTable, AShieldAddsOneDefencePerLevel) {
  ITEM_ATTRIBUTE shield;
  shield.Defense = 10;
  ItemLevelTable table;
  // 3072 is 6 * 512, the shield group. Defence grows by 1 a level here and not by the larger steps
  // of ItemLevelStep.
  table.Compute(3072, shield, nullptr);
  for (int L = 0; L < 16; ++L) EXPECT_EQ(table.Rows()[static_cast<size_t>(L)][kLevelDefence], 10 + L);
  EXPECT_EQ(table.Rows()[0][kLevelRequirementsMet], 0) << "no hero meets nothing";
}

TEST(ItemLevelTable, BooksAndSceptersKeepTheirMagicPowerApart) {
  ITEM_ATTRIBUTE book;
  book.MagicPower = 20;
  book.RequireEnergy = 100;
  book.Level = 10;
  ItemLevelTable table;
  table.Compute(2581, book, nullptr);
  // The step of 20 at +2 is 26, and half of it is 13. The book adds 4 to that and shows 17, while
  // the scepter below stays at 13. Both leave the general magic power column at 0.
  EXPECT_EQ(table.Rows()[2][kLevelBookMagicPower], ItemLevelStep(20, 2) / 2 + 4);
  EXPECT_EQ(table.Rows()[2][kLevelMagicPower], 0);
  EXPECT_EQ(table.Rows()[2][kLevelEnergy], 20 + 12 * 100 * 3 / 100) << "a book's energy grows by one level a step";

  table.Compute(1032, book, nullptr);
  EXPECT_EQ(table.Rows()[2][kLevelScepterMagicPower], ItemLevelStep(20, 2) / 2) << "no per-level bonus";
  EXPECT_EQ(table.Rows()[2][kLevelMagicPower], 0);
  // The scepter's energy grows by three item levels per plus and uses a factor of 4: 20 + 64 = 84,
  // against 20 + 36 = 56 for the book at the same +2.
  EXPECT_EQ(table.Rows()[2][kLevelEnergy], 20 + 16 * 100 * 4 / 100);
}

// The cache compares the type alone, so new attributes for the same type are ignored and 10 stays
// in the table. Computing another type fills it again, this time with 99.
TEST(ItemLevelTable, TheSameTypeTwiceLeavesTheTable) {
  ITEM_ATTRIBUTE first, second;
  first.DamageMin = 10;
  second.DamageMin = 99;
  ItemLevelTable table;
  table.Compute(5, first, nullptr);
  table.Compute(5, second, nullptr);
  EXPECT_EQ(table.Rows()[0][kLevelDamageMin], 10);
  table.Compute(6, second, nullptr);
  EXPECT_EQ(table.Rows()[0][kLevelDamageMin], 99);
}

}  // namespace item_level_table_test
}  // namespace qx::world
