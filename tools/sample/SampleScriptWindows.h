// The sample game folder's script windows: the first script folder with the
// shared skin (skin.lua, over two pictures of its own), the guide window
// (guia.lua, Ctrl+L) and the jewel bank (jewelbank.lua, Ctrl+J), and the
// switch that copies the script windows' diagnostic lines into the client log.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleScriptWindows(const std::filesystem::path& root);

}  // namespace qx::sample
