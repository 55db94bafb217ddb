// The files the client's start-up asset load reads in a sample game folder:
// a small picture for every start-up image loaded with its failure report
// on, a short silent sound for every start-up sound id, a body model without
// meshes, the shadow model and the default body parts of the sample hero's
// class.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qx::test {

// The images relative to "Data\" as the load names them (one per name,
// whatever its case), with the language code "Por" and HUD look 1.
std::span<const char* const> StartupImagePaths();
// A player body model: bones and actions (enough for every tuned action),
// meshes only when asked for.
std::vector<uint8_t> PlayerBodyModelBytes(int meshes = 0);
inline constexpr int kPlayerBodyActions = 286;
// Writes the images, sounds and models under root.
void WriteStartupAssetFiles(const std::filesystem::path& root);

}  // namespace qx::test
