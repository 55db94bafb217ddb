// The sample game folder's script windows: the first script folder, empty
// for now, and the switch that copies the script windows' diagnostic lines
// into the client log.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleScriptWindows(const std::filesystem::path& root);

}  // namespace qx::sample
