/*
 * Draws a chosen set of a model's meshes, one pass each, for a recipe number. The number is looked
 * up in a constant table whose rows pair a list of recipe numbers with a list of meshes and an
 * alpha rule. A number found in no row still draws mesh 0.
 */
#include "world/mesh/MeshDrawRecipes.h"

#include "assets/MeshDrawTarget.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

// A number belongs in one list only: the search stops at the first row that holds it, so a second
// entry would have no effect.
constexpr int32_t kNumbers012[] = {0, 7, 22, 25, 28, 36, 59, 60, 62, 63};
constexpr int32_t kNumbers01[] = {1, 3, 6, 16, 23, 24, 43, 44, 82, 83, 88};
constexpr int32_t kNumbers0124[] = {2};
constexpr int32_t kNumbers015[] = {4};
constexpr int32_t kNumbers023[] = {8, 19};
constexpr int32_t kNumbers02[] = {18, 69, 75, 76, 86, 87};
constexpr int32_t kNumbers1[] = {35, 39};
constexpr int32_t kNumbers3[] = {54};
constexpr int32_t kNumbers0123[] = {61};
constexpr int32_t kNumbers013[] = {64};
constexpr int32_t kNumbers03[] = {85, 89, 91};
constexpr int32_t kNumbers04[] = {90};
constexpr int32_t kNumbers23[] = {1001};
// The numbers in the Alpha lists ignore the caller's alpha and texture.
constexpr int32_t kNumbersAlpha01[] = {5, 27, 66};
constexpr int32_t kNumbersAlpha02[] = {68};
constexpr int32_t kNumbersAlpha04[] = {84};
constexpr int32_t kNumbersAlpha1[] = {21};

// The order in a list is the order in which the meshes are drawn.
constexpr int32_t kMeshes012[] = {0, 1, 2};
constexpr int32_t kMeshes01[] = {0, 1};
constexpr int32_t kMeshes0124[] = {0, 1, 2, 4};
constexpr int32_t kMeshes015[] = {0, 1, 5};
constexpr int32_t kMeshes023[] = {0, 2, 3};
constexpr int32_t kMeshes02[] = {0, 2};
constexpr int32_t kMeshes1[] = {1};
constexpr int32_t kMeshes3[] = {3};
constexpr int32_t kMeshes0123[] = {0, 1, 2, 3};
constexpr int32_t kMeshes013[] = {0, 1, 3};
constexpr int32_t kMeshes03[] = {0, 3};
constexpr int32_t kMeshes04[] = {0, 4};
constexpr int32_t kMeshes23[] = {2, 3};
// Not used by a row; it is the fallback for numbers the table lacks.
constexpr int32_t kMeshes0[] = {0};

// The flag that ends each row is objectAlpha. Recipes 1 and 5 both draw meshes 0 and 1, but only 5
// takes the object's alpha.
constexpr MeshDrawRecipe kRecipes[] = {
    {kNumbers012, kMeshes012, false},   {kNumbers01, kMeshes01, false},    {kNumbers0124, kMeshes0124, false},
    {kNumbers015, kMeshes015, false},   {kNumbers023, kMeshes023, false},  {kNumbers02, kMeshes02, false},
    {kNumbers1, kMeshes1, false},       {kNumbers3, kMeshes3, false},      {kNumbers0123, kMeshes0123, false},
    {kNumbers013, kMeshes013, false},   {kNumbers03, kMeshes03, false},    {kNumbers04, kMeshes04, false},
    {kNumbers23, kMeshes23, false},     {kNumbersAlpha01, kMeshes01, true}, {kNumbersAlpha02, kMeshes02, true},
    {kNumbersAlpha04, kMeshes04, true}, {kNumbersAlpha1, kMeshes1, true},
};

}  // namespace

std::span<const MeshDrawRecipe> MeshDrawRecipeTable() { return kRecipes; }

// The pointer refers to the constant table, so it stays valid and must not be freed; null means no
// row lists the number.
const MeshDrawRecipe* FindMeshDrawRecipe(int32_t recipe) {
  for (const MeshDrawRecipe& row : kRecipes) {
    for (int32_t number : row.recipeNumbers) {
      if (number == recipe) return &row;
    }
  }
  return nullptr;
}

bool RenderMeshRecipe(assets::BMD& model, int32_t recipe, const world::OBJECT& object, float alpha, int32_t flags,
                      int32_t texture) {
  const MeshDrawRecipe* row = FindMeshDrawRecipe(recipe);
  std::span<const int32_t> meshes = row != nullptr ? row->meshes : std::span<const int32_t>(kMeshes0);
  // Both arguments are replaced before the loop, so the override holds for each mesh of the row.
  if (row != nullptr && row->objectAlpha) {
    alpha = object.Alpha;
    texture = -1;
  }
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  for (int32_t mesh : meshes) {
    target.DrawMesh(model, mesh, flags, alpha, object.BlendMesh, object.BlendMeshLight, object.BlendMeshTexCoordU,
                    object.BlendMeshTexCoordV, texture);
  }
  // The result is false on every path, so it does not tell whether a row was found.
  return false;
}

}  // namespace qx::world
