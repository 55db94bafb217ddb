// The sample game folder's collections and soul points windows: their four
// generated atlases and the SoulSystem switch in ClientFeatures.ini, so L
// and S open both windows against the demo server.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleCollectionsAndSoul(const std::filesystem::path& root);

}  // namespace qx::sample
