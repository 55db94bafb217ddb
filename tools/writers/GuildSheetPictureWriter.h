// Writes the guild window's look-6 sheet (Interface/GuildManager/guild_ui.tga,
// wrapped), 585 x 640, from our own flat shapes in steel blue: the frame's
// top, middle and bottom, the tab in its three states, the close corner
// plain and lit, the emblem frame and the list header at the texel
// rectangles the window reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

inline constexpr int kGuildSheetWidth = 585;
inline constexpr int kGuildSheetHeight = 640;
// Fills (RGB) in the middle of each region.
inline constexpr uint8_t kGuildSheetFrameColor[3] = {20, 30, 44};
inline constexpr uint8_t kGuildSheetTopColor[3] = {34, 52, 76};
// The tab by state: 0 under the pointer, 1 current, 2 another.
inline constexpr uint8_t kGuildSheetTabColor[3][3] = {{58, 96, 140}, {92, 140, 196}, {30, 42, 58}};
inline constexpr uint8_t kGuildSheetCloseColor[2][3] = {{120, 40, 40}, {210, 74, 60}};
inline constexpr uint8_t kGuildSheetEmblemFrameColor[3] = {12, 20, 32};
inline constexpr uint8_t kGuildSheetHeaderColor[3] = {46, 70, 100};

// RGBA texels of the sheet, rows from the top.
std::vector<uint8_t> GuildSheetPixels();
void WriteGuildSheetPicture(const std::filesystem::path& root);

}  // namespace qx::test
