// The sample game folder's ring pictures: the target markers, the magic
// circles, the ground rings, the shock wave and the spinning discs that the
// texture-numbered effects draw flat on the ground or as sprites.
#pragma once

#include <filesystem>

namespace qx::sample {

void WriteSampleRingPictures(const std::filesystem::path& root);

}  // namespace qx::sample
