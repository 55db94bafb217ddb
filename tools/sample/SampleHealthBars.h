// The life-bar skins of the sample game folder (healthbar.json and the
// picture its elements cut their bands from) and the blood screen's picture.
#pragma once

#include <filesystem>

namespace qx::sample {

// The picture's path as the skin file names it.
inline constexpr const char* kSampleHealthBarPicture = "Interface/HealthBar/bars.jpg";

void WriteSampleHealthBars(const std::filesystem::path& root);

}  // namespace qx::sample
