// A picture in the sample game folder for the guild master's emblem upload:
// "emblema.png", a gold sun with a violet ring on transparency, which the
// guild window's Emblema takes by its name typed in the path box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::sample {

inline constexpr const char* kSampleEmblemFile = "emblema.png";

// The picture's PNG bytes (128 x 128 RGBA).
std::vector<uint8_t> SampleEmblemPicture();
void WriteSampleGuildEmblem(const std::filesystem::path& root);

}  // namespace qx::sample
