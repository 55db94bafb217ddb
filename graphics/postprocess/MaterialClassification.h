// The material category of a texture from its file name: PBR applies only
// inside the rule table's folders, and the first rule whose folder and name
// part fit gives the category (Default when none fits). Results are cached
// per texture number until the table is loaded again.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/postprocess/MaterialRules.h"

namespace qx::client::graphics {

// The category of a texture path; fellToDefault is set when no rule fitted.
int MatchMaterialRule(const MaterialTable& table, std::string_view name, bool& fellToDefault);
// Through the cache, with the file name of the texture-table number.
int GetTextureMaterialCategory(int32_t texture);

}  // namespace qx::client::graphics
