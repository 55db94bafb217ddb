// Writes the post-processing settings file Data/Engine/PostProcess.ini of a
// game folder: section [PostProcess] with the given keys in order.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qx::test {

using PostProcessIniKeys = std::vector<std::pair<std::string, std::string>>;

// The file's text ("\r\n" line ends).
std::string PostProcessIniText(const PostProcessIniKeys& keys);
// Writes it below root, creating the folders.
void WritePostProcessIni(const std::filesystem::path& root, const PostProcessIniKeys& keys);

// What the sample folder runs with: preset 2 (ambient occlusion, FXAA) with
// bloom and two cascades of 1024 sun shadows at full strength on, at half
// the window size, which llvmpipe draws fluidly, with the environment
// quality at 1 (the classic ground).
PostProcessIniKeys SamplePostProcessKeys();

}  // namespace qx::test
