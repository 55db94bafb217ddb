// Writes the character sheet's and the buff bar's pictures into a game
// folder: the stat box and buttons as generated panels, the portrait atlas
// (a cell of its own colour per class and the three header icons), the three
// buff icon atlases (10 x 8 cells of 20 x 28 texels, each cell its own
// colour) and the bar's group toggle; and ClientFeatures.ini.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/writers/KitPictureWriter.h"

namespace qx::test {

const std::vector<KitPictureFile>& CharacterSheetPictureFiles();
// The colour of buff atlas cell n (0..79) of atlas a (0..2), and of portrait cell c.
std::array<uint8_t, 3> BuffCellColor(int atlas, int cell);
std::array<uint8_t, 3> PortraitCellColor(int cell);
// RGBA texels of the 256 x 256 buff atlas a.
std::vector<uint8_t> BuffAtlasPixels(int atlas);
// Every picture above and "Data/Custom/ClientFeatures.ini" with the switch.
void WriteCharacterSheetPictures(const std::filesystem::path& root, int soulSystem = 0);

}  // namespace qx::test
