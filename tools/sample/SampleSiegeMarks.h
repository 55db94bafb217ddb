// The sample game folder's siege side marks: the sign a character of a
// siege side carries over his head while the castle's battle runs, one cell
// of a 3 x 3 atlas per mark (the three sides, the same with the gold crown of
// their leader, and the crown guild's side and its leader), each a shield on
// a see-through ground that the sprite's alpha test cuts away.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qx::sample {

// The atlas picture's side in pixels, a power of two as the texture keeps
// it (a picture of another size is padded, and the cells would slip); the
// sprite shows 0.33 of it per cell.
inline constexpr int kSiegeMarkAtlasSide = 128;
// The shield colours of sides 1 to 3 and of the crown guild's side.
inline constexpr std::array<std::array<uint8_t, 3>, 4> kSiegeMarkColours = {{
    {200, 30, 40},   // side 1 (buff 15, cells 0 and 3): crimson
    {40, 80, 215},   // side 2 (buff 16, cells 1 and 4): royal blue
    {40, 160, 60},   // side 3 (buff 17, cells 2 and 5): green
    {130, 40, 170},  // the crown guild (buff 14, cells 6 and 7): purple
}};

// The atlas as RGBA rows, top row first.
std::vector<uint8_t> SiegeMarkAtlasPixels();
// Writes it as Data/Effect/FormationMark.OZT.
void WriteSampleSiegeMarks(const std::filesystem::path& root);

}  // namespace qx::sample
