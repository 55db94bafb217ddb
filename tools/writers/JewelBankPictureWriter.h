// Writes the jewel bank window's atlas (Interface/JewelBank/jewelbank_ui.png,
// a plain PNG) at its real size, 1024 x 512, from our own flat shapes: the
// frame's top, red title band, body and bottom edged in gold, the close
// cross, the three row backgrounds and the three withdraw buttons at the
// texel rectangles the window reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

inline constexpr int kJewelAtlasWidth = 1024;
inline constexpr int kJewelAtlasHeight = 512;
// Fills (RGB) that a drawn window shows in the middle of each piece.
inline constexpr uint8_t kJewelAtlasBodyColor[3] = {26, 22, 24};
inline constexpr uint8_t kJewelAtlasBandColor[3] = {104, 24, 18};
inline constexpr uint8_t kJewelAtlasRowColor[3] = {44, 38, 34};
inline constexpr uint8_t kJewelAtlasRowHoveredColor[3] = {74, 60, 38};
inline constexpr uint8_t kJewelAtlasRowPressedColor[3] = {112, 84, 34};
inline constexpr uint8_t kJewelAtlasButtonColor[3] = {52, 104, 56};
inline constexpr uint8_t kJewelAtlasButtonHoveredColor[3] = {84, 160, 80};
inline constexpr uint8_t kJewelAtlasButtonEmptyColor[3] = {70, 70, 74};
inline constexpr uint8_t kJewelAtlasCloseColor[3] = {150, 40, 30};

// RGBA texels of the atlas, rows from the top.
std::vector<uint8_t> JewelBankAtlasPixels();
void WriteJewelBankPicture(const std::filesystem::path& root);

}  // namespace qx::test
