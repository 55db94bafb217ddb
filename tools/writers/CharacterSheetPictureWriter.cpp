/*
 * Generates the character sheet's pictures and one INI file below a root folder. Atlas cells are
 * flat colours with a light border, and each colour is computed from the cell's index, so a cell
 * can be recognised by its colour. The colour functions have external linkage, so callers can
 * compute the same values. The portrait atlas is stored as TGA with alpha, the buff atlases as
 * JPEG without it, where lossy coding can shift colours slightly.
 */
#include "tools/writers/CharacterSheetPictureWriter.h"

#include <string>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr int kAtlasSize = 256;
constexpr int kPortraitWidth = 736;
constexpr int kPortraitHeight = 344;

// Paints an opaque rectangle into a buffer whose rows are width pixels long. Nothing is clipped,
// so the rectangle must fit inside the buffer.
void Fill(std::vector<uint8_t>& rgba, int width, int x0, int y0, int w, int h, const std::array<uint8_t, 3>& c,
          bool edge) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      // True for the outer two pixels on each side: with w = 20 these are columns 0, 1, 18 and 19.
      const bool border = edge && (x - x0 < 2 || y - y0 < 2 || x0 + w - x <= 2 || y0 + h - y <= 2);
      uint8_t* t = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      t[0] = border ? 250 : c[0];
      t[1] = border ? 240 : c[1];
      t[2] = border ? 200 : c[2];
      t[3] = 255;
    }
}

}  // namespace

const std::vector<KitPictureFile>& CharacterSheetPictureFiles() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<KitPictureFile> files = {
      {"Data/Interface/newui_cha_textbox02.OZT", 170, 21, false},
      // The "+" buttons: normal and pressed frames stacked.
      {"Data/Interface/newui_chainfo_btn_level.OZT", 16, 30, false, 2},
      {"Data/Interface/newui_chainfo_btn_quest.OZT", 36, 87, false, 3},
      {"Data/Interface/newui_chainfo_btn_pet.OZT", 36, 87, false, 3},
      {"Data/Interface/newui_chainfo_btn_master.OZT", 36, 87, false, 3},
      {"Data/Interface/HUD/bundle_icon.OZT", 64, 32, false},
  };
  return files;
}

std::array<uint8_t, 3> BuffCellColor(int atlas, int cell) {
  // Red tells the column, green the row and blue the atlas: atlas 1, cell 23 gives 145, 100, 140.
  // Cells 0 to 79 and atlases 0 to 2 stay within a byte.
  return {static_cast<uint8_t>(100 + (cell % 10) * 15), static_cast<uint8_t>(50 + (cell / 10) * 25),
          static_cast<uint8_t>(60 + atlas * 80)};
}

std::array<uint8_t, 3> PortraitCellColor(int cell) {
  // Cells 0 to 7 fit a byte; the last gives 245, 75, 120.
  return {static_cast<uint8_t>(70 + cell * 25), static_cast<uint8_t>(180 - cell * 15), static_cast<uint8_t>(120)};
}

std::vector<uint8_t> BuffAtlasPixels(int atlas) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
  Fill(rgba, kAtlasSize, 0, 0, kAtlasSize, kAtlasSize, {20, 20, 20}, false);
  // Ten columns of 20 and eight rows of 28 cover 200 x 224 pixels; the rest keeps the dark
  // background.
  for (int cell = 0; cell < 80; ++cell)
    Fill(rgba, kAtlasSize, (cell % 10) * 20, (cell / 10) * 28, 20, 28, BuffCellColor(atlas, cell), true);
  return rgba;
}

void WriteCharacterSheetPictures(const std::filesystem::path& root, int soulSystem) {
  WriteKitPictureList(root, CharacterSheetPictureFiles());
  // The portrait atlas: classes 0..7 in 4 columns of 184 x 136, the header
  // icons (Gear Score, PK, guild) of 64 x 64 from row 280.
  std::vector<uint8_t> portrait(static_cast<size_t>(kPortraitWidth) * kPortraitHeight * 4, 0);
  for (int c = 0; c < 8; ++c) Fill(portrait, kPortraitWidth, (c % 4) * 184, (c / 4) * 136, 180, 132, PortraitCellColor(c), true);
  const std::array<uint8_t, 3> icons[3] = {{230, 190, 60}, {200, 60, 60}, {80, 140, 220}};
  // Icons start 80 pixels apart, and 280 + 64 = 344 is exactly the atlas height.
  for (int i = 0; i < 3; ++i) Fill(portrait, kPortraitWidth, i * 80, 280, 64, 64, icons[i], true);
  WriteFileUnder(root, "Data/Interface/cvchar_ui.OZT",
                 WrapImage(EncodeTga(kPortraitWidth, kPortraitHeight, 4, portrait, true), kOztPrefix));
  const char* atlases[3] = {"newui_statusicon", "newui_statusicon2", "newui_statusicon3"};
  for (int a = 0; a < 3; ++a) {
    const std::vector<uint8_t> rgba = BuffAtlasPixels(a);
    std::vector<uint8_t> rgb;
    // Every fourth byte, the alpha, is skipped because the JPEG is encoded from three channels.
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    WriteFileUnder(root, std::string("Data/Interface/") + atlases[a] + ".OZJ",
                   WrapImage(EncodeJpeg(kAtlasSize, kAtlasSize, 3, rgb, 95), kOzjPrefix));
  }
  // The number is written as given, without a range check.
  const std::string ini = "[ClientFeatures]\r\nSoulSystem=" + std::to_string(soulSystem) + "\r\n";
  WriteFileUnder(root, "Data/Custom/ClientFeatures.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
}

}  // namespace qx::test
