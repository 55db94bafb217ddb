// The sample game folder's particle pictures: soft round glows for the
// sparks, flames, smoke, blood and blasts, at sizes that show in the world.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleParticlePictures(const std::filesystem::path& root);

}  // namespace qx::sample
