/*
 * Checks the table that maps a recipe number to the meshes world::RenderMeshRecipe draws. One
 * parameterised test runs a recipe against a recording target and compares mesh order and draw
 * values. Two further tests cover the table's own consistency and a model that lacks the requested
 * mesh. The object's values differ from the arguments of the call, so each recorded pass shows
 * which of the two it took.
 */
#include "world/mesh/MeshDrawRecipes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/RecordingMeshDrawTarget.h"
#include "tests/support/TestCaseName.h"
#include "world/character/CharacterRecords.h"

namespace qx::assets {
namespace {

// objectAlpha marks recipes that ignore two arguments of the call: with it the pass has the
// object's alpha 0.25 and texture -1, without it the passed 0.8 and 123.
struct TableRecipeCase {
  std::string name;
  int32_t recipe;
  std::vector<int32_t> meshes;
  bool objectAlpha;
};

// The last two cases cover numbers with no row, which draw mesh 0 alone.
std::vector<TableRecipeCase> TableRecipeCases() {
  return {
      {"Recipe0DrawsTheFirstThreeMeshes", 0, {0, 1, 2}, false},
      {"Recipe63SharesTheFirstThreeMeshes", 63, {0, 1, 2}, false},
      {"Recipe88DrawsMeshes0And1", 88, {0, 1}, false},
      {"Recipe2SkipsMesh3", 2, {0, 1, 2, 4}, false},
      {"Recipe4JumpsToMesh5", 4, {0, 1, 5}, false},
      {"Recipe19SkipsMesh1", 19, {0, 2, 3}, false},
      {"Recipe87DrawsMeshes0And2", 87, {0, 2}, false},
      {"Recipe39DrawsOnlyMesh1", 39, {1}, false},
      {"Recipe54DrawsOnlyMesh3", 54, {3}, false},
      {"Recipe61DrawsFourMeshes", 61, {0, 1, 2, 3}, false},
      {"Recipe64SkipsMesh2", 64, {0, 1, 3}, false},
      {"Recipe91DrawsMeshes0And3", 91, {0, 3}, false},
      {"Recipe90DrawsMeshes0And4", 90, {0, 4}, false},
      {"Recipe1001DrawsMeshes2And3NotMesh0", 1001, {2, 3}, false},
      {"Recipe27TakesTheObjectsAlpha", 27, {0, 1}, true},
      {"Recipe68TakesTheObjectsAlpha", 68, {0, 2}, true},
      {"Recipe84TakesTheObjectsAlphaAndNoTexture", 84, {0, 4}, true},
      {"Recipe21TakesTheObjectsAlphaOnMesh1", 21, {1}, true},
      {"Recipe12IsNotListedAndDrawsMesh0", 12, {0}, false},
      {"NegativeRecipeDrawsMesh0", -5, {0}, false},
  };
}

class MeshDrawRecipeTest : public ::testing::TestWithParam<TableRecipeCase> {};

TEST_P(MeshDrawRecipeTest, DrawsTheRecipesMeshesInOrder) {
  const TableRecipeCase& c = GetParam();
  test::RecordingMeshDrawTarget target;
  // The model stays empty: the recipe decides which meshes are requested, and the target records
  // the requests.
  BMD model;
  world::OBJECT object;
  object.Alpha = 0.25f;
  object.BlendMesh = 7;
  object.BlendMeshLight = 0.6f;
  object.BlendMeshTexCoordU = 0.1f;
  object.BlendMeshTexCoordV = 0.2f;

  EXPECT_FALSE(world::RenderMeshRecipe(model, c.recipe, object, 0.8f, 0x42, 123));

  const std::vector<test::RecordedPass> draws = target.Draws();
  ASSERT_EQ(draws.size(), c.meshes.size());
  for (size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(draws[i].kind, test::RecordedPass::kMesh);
    EXPECT_EQ(draws[i].mesh, c.meshes[i]);
    EXPECT_EQ(draws[i].flags, 0x42);
    EXPECT_FLOAT_EQ(draws[i].alpha, c.objectAlpha ? 0.25f : 0.8f);
    EXPECT_EQ(draws[i].texture, c.objectAlpha ? -1 : 123);
    EXPECT_EQ(draws[i].blendMesh, 7);
    EXPECT_FLOAT_EQ(draws[i].light, 0.6f);
    EXPECT_FLOAT_EQ(draws[i].u, 0.1f);
    EXPECT_FLOAT_EQ(draws[i].v, 0.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MeshDrawRecipeTest, ::testing::ValuesIn(TableRecipeCases()), test::CaseName());

TEST(MeshDrawRecipeTableTest, EveryRecipeNumberHasOneRow) {
  std::set<int32_t> seen;
  size_t numbers = 0;
  // The row is bound by reference because its address is compared below; a copy would never match
  // the pointer that FindMeshDrawRecipe returns.
  for (const world::MeshDrawRecipe& row : world::MeshDrawRecipeTable()) {
    for (int32_t number : row.recipeNumbers) {
      ++numbers;
      seen.insert(number);
      EXPECT_EQ(world::FindMeshDrawRecipe(number), &row) << number;
    }
  }
  // The set drops duplicates while the counter doesn't, so the two differ as soon as a number
  // occurs twice, even within one row.
  EXPECT_EQ(seen.size(), numbers) << "a recipe number listed twice would hide its second row";
  // Adding or removing a recipe number means changing this count too.
  EXPECT_EQ(numbers, 47u) << "every number of the recipe table is listed";
}

TEST(MeshDrawRecipeTableTest, AMeshBeyondTheModelIsPassedOnUnchanged) {
  test::RecordingMeshDrawTarget target;
  BMD model;  // no meshes at all
  world::OBJECT object;
  // Recipe 4 asks for meshes 0, 1 and 5, so the third request must still name mesh 5.
  world::RenderMeshRecipe(model, 4, object, 1.0f, 0x2, -1);
  ASSERT_EQ(target.Draws().size(), 3u);
  EXPECT_EQ(target.Draws()[2].mesh, 5);
}

}  // namespace
}  // namespace qx::assets
