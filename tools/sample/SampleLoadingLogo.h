// The sample game folder's loading screen: loading.json in logo mode and a
// generated logo picture.
#pragma once

#include <filesystem>

namespace qx::sample {

inline constexpr int kSampleLogoWidth = 256;
inline constexpr int kSampleLogoHeight = 128;

void WriteSampleLoadingLogo(const std::filesystem::path& root);

}  // namespace qx::sample
