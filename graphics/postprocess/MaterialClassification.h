// The material category of a texture from its file name: PBR applies only
// inside the rule table's folders, and the first rule whose folder and name
// part fit gives the category (Default when none fits). Results are cached
// per texture number until the table is loaded again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/postprocess/MaterialRules.h"

namespace qx::client::graphics {

// The category of a texture path; fellToDefault is set when no rule fitted.
int MatchMaterialRule(const MaterialTable& table, std::string_view name, bool& fellToDefault);
// Through the cache, with the file name of the texture-table number;
// fellToDefault (when given) tells that no rule fitted.
int GetTextureMaterialCategory(int32_t texture);
int GetTextureMaterialCategory(int32_t texture, bool* fellToDefault);
size_t TextureCategoryCacheSize();

// The hand-made surface code of a texture path: 1..23 for the custom map's
// ground and object set, 24 for an ordinary texture of a numbered world or
// object folder (water, sky, fire, foliage and the like excepted), else 0.
int ClassifySurfaceTexture(std::string_view name);
// The category an armour texture or item name reads as: 8 fabric, 7 leather,
// 2 metal, 0 none; the texture's words go first.
int ClassifyArmourName(std::string_view itemName, std::string_view textureName);

}  // namespace qx::client::graphics
