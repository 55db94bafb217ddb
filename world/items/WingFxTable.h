// The wing effect table: per wing item type the sprites that sit on bones of
// the wing model, for a range of item levels, with a texture and four
// expressions for their size and light. Read once from
// Data\Custom\Talven21WingFx.txt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "world/items/FxExpr.h"

namespace qx::world {

inline constexpr char kWingFxPath[] = "Data\\Custom\\Talven21WingFx.txt";
// Sprite textures live in this folder.
inline constexpr char kWingTextureFolder[] = "Data\\Custom\\Talven21Wing\\";
// Files of this size or more are not read.
inline constexpr size_t kWingFxFileLimit = 4194304;
// The texture index of an entry whose texture is not loaded (yet).

struct WingFxEntry {
  int32_t bone = 0;
  int32_t lowestLevel = 0;   // 99 once the texture failed to load
  int32_t highestLevel = 0;
  std::string textureName;  // relative to kWingTextureFolder
  int32_t textureIndex = assets::BITMAP_UNKNOWN;
  bool textureFailed = false;  // a failed load is not tried again
  FxExpr size;
  FxExpr red;
  FxExpr green;
  FxExpr blue;
};

using WingFxTable = std::unordered_map<int32_t, std::vector<WingFxEntry>>;

// What a file's lines came to beyond the entries they added.
struct WingFxReadCounts {
  int invalidExpressions = 0;  // lines with an expression that did not parse
  int refusedNames = 0;        // lines whose texture name holds a separator or ".."
};

// Adds the entries of a file's text to table, in line order.
WingFxReadCounts ReadWingFxText(std::string_view text, WingFxTable& table);
// Reads the file at path into table when it opens and its size is
// 1..kWingFxFileLimit - 1; false (table untouched) otherwise.
bool LoadWingFxFile(const std::string& path, WingFxTable& table);

// The process-wide table; the first call reads kWingFxPath.
WingFxTable& GetWingFxTable();
// Empties the table so the next GetWingFxTable reads the file again (tests,
// a new game folder).
void ResetWingFxTable();

}  // namespace qx::world
