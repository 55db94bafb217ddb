// The [Debug] settings a player wrote into the sample folder's config.ini
// (LayoutCheck, ItemStateLog, ...), kept when the folder is written again.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qx::sample {

using DebugSettings = std::vector<std::pair<std::string, std::string>>;

// Every key of every [Debug] section of root's Data/Custom/config.ini, in
// file order (a later line of a key wins); none when the file is missing.
DebugSettings ReadSampleDebugSettings(const std::filesystem::path& root);

// Sets each kept key in the [Debug] section of root's config.ini (added when
// the file has none).
void WriteSampleDebugSettings(const std::filesystem::path& root, const DebugSettings& settings);

}  // namespace qx::sample
