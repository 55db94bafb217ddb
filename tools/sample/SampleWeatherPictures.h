// The sample game folder's weather pictures: an autumn leaf for the leaves
// of world 0 and the rain streak and its two splashes the rain worlds share.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleWeatherPictures(const std::filesystem::path& root);

}  // namespace qx::sample
