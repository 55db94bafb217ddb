// The damage-number font image: eleven cells (the digits 0 to 9 and the
// comma) across the upper half of a 128 x 64 RGBA picture, white strokes on
// transparent texels, and the miss word's place in the lower left quarter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

inline constexpr int kDamageFontWidth = 128;
inline constexpr int kDamageFontHeight = 64;

// Tightly packed RGBA rows, top row first.
std::vector<uint8_t> DamageFontPixels();
// Writes it wrapped as the game folder's Engine\DamageReference\FontHit.tga.
void WriteDamageFont(const std::filesystem::path& root);

}  // namespace qx::test
