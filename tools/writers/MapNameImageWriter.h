// Writes the map-name banner's title images: a wrapped TGA per world under
// the language folder's "ImgsMapName", a framed plate in the world's colour.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// A 256 x 128 title plate (the banner draws its 166 x 90 corner): a dark
// field, a golden frame and a band in the colour; a wrapped TGA (.OZT).
std::vector<uint8_t> MapNameImageBytes(const std::array<uint8_t, 3>& colour);

// Writes Data/Local/<code>/ImgsMapName/<file stem>.OZT.
void WriteMapNameImage(const std::filesystem::path& root, const std::string& languageCode, const std::string& file,
                       const std::array<uint8_t, 3>& colour);

}  // namespace qx::test
