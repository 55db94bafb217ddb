// The sample game folder's script windows: the first script folder with the
// shared skin (skin.lua, over two pictures of its own), the guide window
// (guia.lua, Ctrl+L), the jewel bank (jewelbank.lua, Ctrl+J), the other
// system windows, the script faces of the NPC talk (conversa.lua), the soul
// points (almas.lua, Ctrl+S) and the master skill tree (mestre.lua, Ctrl+A),
// and the switch that copies the script windows' diagnostic lines into the
// client log.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleScriptWindows(const std::filesystem::path& root);

}  // namespace qx::sample
