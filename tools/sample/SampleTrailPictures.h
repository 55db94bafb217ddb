// The sample game folder's weapon-trail pictures: soft bands, brighter at
// the blade's tip and fading along the swing.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleTrailPictures(const std::filesystem::path& root);

}  // namespace qx::sample
