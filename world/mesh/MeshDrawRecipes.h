// Built-in mesh draw recipes: for a recipe number of the render-group tables,
// which meshes of an item model are drawn, in order, and whether the
// object's own transparency replaces the caller's alpha and texture.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "assets/BMD.h"
#include "world/CharacterLookup.h"

namespace qx::world {

class OBJECT;

struct MeshDrawRecipe {
  std::span<const int32_t> recipeNumbers;
  std::span<const int32_t> meshes;
  // Draws with the object's Alpha and texture -1 instead of the caller's.
  bool objectAlpha = false;
};

// Every listed recipe; a number not listed draws mesh 0 only.
std::span<const MeshDrawRecipe> MeshDrawRecipeTable();
// The row of a recipe number; null when the number is not listed.
const MeshDrawRecipe* FindMeshDrawRecipe(int32_t recipe);

// Draws the recipe's meshes with RenderMesh (through the mesh draw target),
// each with the object's blend mesh, light and offsets; always false.
bool RenderMeshRecipe(assets::BMD& model, int32_t recipe, const world::OBJECT& object, float alpha, int32_t flags,
                      int32_t texture);

}  // namespace qx::world
