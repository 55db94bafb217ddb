// The render effect table "RenderEffect.txt" that the render-effect editor
// writes for people: three header lines and one line of fourteen values per
// render group record; plus its reader, for checking what was written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/RenderGroupFiles.h"

namespace qx::assets {

inline constexpr const char* kRenderEffectFile = "RenderEffect.txt";

// The whole file for the records, lines ended by "\n".
std::string FormatRenderEffectTable(const std::vector<GroupRecord>& records);

// The records of a table in the written format; none when the header is
// missing or a record line does not hold fourteen values. Colours come back
// to the nearest byte; a colour flag of 0 gives Color 0.
std::optional<std::vector<GroupRecord>> ParseRenderEffectTable(std::string_view text);

}  // namespace qx::assets
