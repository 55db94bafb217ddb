// Writes the quest tracker's picture sheet at its real size: the map-only
// tick in its cell, the rest clear.
#pragma once

#include <filesystem>

namespace qx::test {

void WriteQuestTrackerPicture(const std::filesystem::path& root);

}  // namespace qx::test
