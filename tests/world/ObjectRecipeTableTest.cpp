#include "world/ObjectRecipeTable.h"

#include <gtest/gtest.h>

namespace qx::world {
namespace object_recipe_table_test {

// Every row must be reachable: a row for any SubType placed before a row of
// the same type naming SubTypes would hide it.
TEST(ObjectRecipeTableTest, EveryRowIsTheOneFoundForItsTypesAndSubTypes) {
  for (const ObjectRecipe& row : ObjectRecipesAfterHooks()) {
    SCOPED_TRACE(row.first);
    ASSERT_LE(row.first, row.last);
    const int mode = row.extraMode == ObjectRecipe::kAnyExtraMode       ? 7
                     : row.extraMode == ObjectRecipe::kNonZeroExtraMode ? 7
                                                                        : row.extraMode;
    for (int type : {row.first, row.last}) {
      if (row.subTypes.empty()) {
        EXPECT_EQ(FindObjectRecipeAfterHooks(type, 99, mode, row.action >= 0 ? row.action : 99), &row);
      } else {
        for (int s : row.subTypes)
          EXPECT_EQ(FindObjectRecipeAfterHooks(type, s, mode, row.action >= 0 ? row.action : 99), &row) << s;
      }
    }
  }
}

TEST(ObjectRecipeTableTest, EveryRowBeforeTheHooksIsFoundInItsWorlds) {
  for (const ObjectRecipe& row : ObjectRecipesBeforeHooks()) {
    SCOPED_TRACE(row.first);
    ASSERT_LE(row.first, row.last);
    ASSERT_LE(row.worldFirst, row.worldLast);
    const int world = row.worldFirst >= 0 ? row.worldLast : 77;
    const int sub = row.subTypes.empty() ? 99 : row.subTypes[0];
    // The event-map kinds the row asks for, and the ones it refuses.
    const RecipeWorldKinds kinds{row.worldKind == ObjectRecipe::kVurirArozuzWorlds,
                                 row.worldKind == ObjectRecipe::kReravor3World};
    EXPECT_EQ(FindObjectRecipeBeforeHooks(row.first, sub, world, kinds), &row);
    EXPECT_EQ(FindObjectRecipeBeforeHooks(row.last, sub, world, kinds), &row);
    // Outside its worlds another row (or none) is found.
    if (row.worldFirst >= 0) {
      EXPECT_NE(FindObjectRecipeBeforeHooks(row.first, sub, row.worldFirst - 1, kinds), &row) << "another world";
      EXPECT_NE(FindObjectRecipeBeforeHooks(row.first, sub, row.worldLast + 1, kinds), &row) << "another world";
    }
    if (row.worldKind != ObjectRecipe::kAnyWorldKind) {
      EXPECT_NE(FindObjectRecipeBeforeHooks(row.first, sub, world, {}), &row) << "another map";
    }
  }
  // Rows for one world that stand alone leave the other worlds to the later steps.
  EXPECT_EQ(FindObjectRecipeBeforeHooks(105, 0, 1), nullptr);
  EXPECT_EQ(FindObjectRecipeBeforeHooks(64, 0, 44), nullptr);
}

TEST(ObjectRecipeTableTest, TypesWithoutARowFallBack) {
  for (int type : {100, 332, 9557, 9561, 1220, 402, 442})
    EXPECT_EQ(FindObjectRecipeAfterHooks(type, 0), nullptr) << type;
  // A row naming SubTypes leaves the others to the fallback.
  EXPECT_EQ(FindObjectRecipeAfterHooks(356, 1), nullptr);
  EXPECT_EQ(FindObjectRecipeAfterHooks(484, 0), nullptr);
}

TEST(ObjectRecipeTableTest, ExtraModesPickTheAlternativeLooks) {
  const ObjectRecipe* normal = FindObjectRecipeAfterHooks(829, 0, 0);
  const ObjectRecipe* select = FindObjectRecipeAfterHooks(829, 0, 301);
  const ObjectRecipe* other = FindObjectRecipeAfterHooks(829, 0, 5);
  ASSERT_NE(normal, nullptr);
  EXPECT_NE(normal, select);
  EXPECT_NE(select, other);
  EXPECT_NE(normal, other);
  EXPECT_EQ(FindObjectRecipeAfterHooks(823, 0, 0)->steps.size(), 1u);
  EXPECT_EQ(FindObjectRecipeAfterHooks(823, 0, 2)->steps.size(), 3u);
}

TEST(ObjectRecipeTableTest, GlowColumnOfSplitRows) {
  EXPECT_FALSE(FindObjectRecipeAfterHooks(434, 1)->glow);
  EXPECT_TRUE(FindObjectRecipeAfterHooks(434, 0)->glow);
  EXPECT_FALSE(FindObjectRecipeAfterHooks(481, 0)->glow);
  EXPECT_TRUE(FindObjectRecipeAfterHooks(481, 2)->glow);
  EXPECT_TRUE(FindObjectRecipeAfterHooks(754, 0)->steps.empty());
}

}  // namespace object_recipe_table_test
}  // namespace qx::world
