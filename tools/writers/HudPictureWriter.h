// Writes the art of the look-6 main frame and the skill icon sheets into a
// game folder at their real sizes, wrapped as the client reads them: the
// 1224 x 180 base with openings where the orbs and bars show through, opaque slot wells,
// the orb sprite sheets (6 x 10 frames of 152 x 152, a flat disc per frame),
// the bars, buttons, experience bar pieces, small icons, and the 256 x 256
// skill sheets whose 20 x 28 cells each hold a tile of its own colour (the
// dimmed sheets the same tiles in grey).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// The orb and bar colours the pictures are filled with (RGB).
inline constexpr uint8_t kHudLifeColor[3] = {210, 32, 36};
inline constexpr uint8_t kHudPoisonColor[3] = {60, 190, 60};
inline constexpr uint8_t kHudManaColor[3] = {36, 70, 220};
inline constexpr uint8_t kHudBaseColor[3] = {44, 40, 52};
// The inside of the base art's slots.
inline constexpr uint8_t kHudSlotColor[3] = {22, 20, 26};

struct HudPictureFile {
  std::string relative;  // the wrapped file under the folder
  int width;
  int height;
};

// Every picture the writer makes.
const std::vector<HudPictureFile>& HudPictureFiles();
// RGBA texels of the orb sheet in a colour: 6 columns, 10 rows of 152 x 152
// cells, each a disc of the colour on transparent texels.
std::vector<uint8_t> HudOrbSheetPixels(const uint8_t (&rgb)[3]);
// RGBA texels of the base art: opaque base colour and slots, transparent openings for the orbs and bars.
std::vector<uint8_t> HudBasePixels();
// The colour of the cell (column, row) of an enabled skill sheet.
void SkillCellColor(int sheet, int column, int row, uint8_t (&rgb)[3]);
// Writes every picture under root.
void WriteHudPictures(const std::filesystem::path& root);
// The helper settings windows' check box, tabs, input frames, range digits and
// threshold bars (part of WriteHudPictures).
void WriteHelperSettingsPictures(const std::filesystem::path& root);

}  // namespace qx::test
