// Writes the boss bar's pictures at their real sizes: the 1024 x 1024 sheet
// with the frame's caps and edges and the ten life layers, and the damage
// statistics panel's sheet (header, row backs, bars, the hero's marker).
#pragma once

#include <filesystem>

namespace qx::test {

void WriteBossBarPictures(const std::filesystem::path& root);

}  // namespace qx::test
