// Writes the party list's three icons as plain PNG files under
// Interface/PartyIcon, at their real sizes and from our own shapes: the red
// X (10 x 10), the gold call icon (27 x 27) and the buff toggle's 2 x 2
// sheet of 32 x 34 cells (columns plain and lit, rows for buffs shown and
// hidden).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::test {

// The colours (RGB) in the middle of each icon.
inline constexpr uint8_t kPartyIconXColor[3] = {230, 60, 40};
inline constexpr uint8_t kPartyIconFollowColor[3] = {250, 200, 70};
// The toggle's cell fill by (row, column): shown/hidden × plain/lit.
inline constexpr uint8_t kPartyIconArrowsColor[2][2][3] = {{{60, 110, 170}, {110, 170, 240}},
                                                           {{150, 70, 50}, {220, 110, 80}}};

// RGBA texels, rows from the top, and the sizes: kind 0 the X, 1 the call, 2 the toggle.
std::vector<uint8_t> PartyIconPixels(int kind, int& width, int& height);
void WritePartyIcons(const std::filesystem::path& root);

}  // namespace qx::test
