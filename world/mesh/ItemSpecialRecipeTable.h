// The steps of each item recipe, 0 .. kItemSpecialRecipeCount - 1.
#pragma once

#include <cstdint>
#include <span>

#include "world/mesh/ItemSpecialRecipeSteps.h"

namespace qx::world::item_recipe {

// The recipe's steps; empty for a number past the table.
std::span<const Step> RecipeSteps(int32_t recipe);

}  // namespace qx::world::item_recipe
