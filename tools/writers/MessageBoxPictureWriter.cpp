/*
 * Writes placeholder pictures for the message boxes and menus from one table of paths, sizes and
 * kinds. For each entry the writer picks a painter (digits, a three-state button strip or a plain
 * panel), gets RGBA pixels from it and stores them as a wrapped JPEG or TGA. The table is also
 * open to callers, so it is the one place to add a picture or change its size.
 */
#include "tools/writers/MessageBoxPictureWriter.h"

#include <algorithm>
#include <cstdint>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The flags after the sizes are jpeg, strip and digits; the last is left out except for the digit
// sheet.
const std::vector<MessageBoxPictureFile>& MessageBoxPictureFiles() {
  static const std::vector<MessageBoxPictureFile> files = {
      {"Data/Interface/newui_Message_Line.OZT", 180, 4, false, false},
      {"Data/Interface/newui_Message_03.OZT", 64, 64, false, false},
      {"Data/Interface/newui_separate_line.OZJ", 180, 2, true, false},
      {"Data/Interface/newui_button_ok.OZT", 54, 90, false, true},
      {"Data/Interface/newui_button_cancel.OZT", 54, 90, false, true},
      {"Data/Interface/newui_button_close.OZT", 54, 90, false, true},
      {"Data/Interface/newui_btn_empty.OZT", 108, 87, false, true},
      {"Data/Interface/newui_btn_empty_small.OZT", 64, 87, false, true},
      {"Data/Interface/newui_btn_empty_big.OZT", 180, 87, false, true},
      {"Data/Interface/newui_btn_empty_very_small.OZT", 54, 69, false, true},
      {"Data/Interface/newui_Bar_switch01.OZJ", 160, 18, true, false},
      {"Data/Interface/newui_Bar_switch02.OZJ", 150, 8, true, false},
      {"Data/Interface/newui_DuelWindow.OZT", 256, 256, false, false},
      // The window menu's frame pieces, separator and arrows.
      {"Data/Interface/newui_commamd01.OZT", 112, 45, false, false},
      {"Data/Interface/newui_commamd02.OZT", 112, 15, false, false},
      {"Data/Interface/newui_commamd03.OZT", 112, 45, false, false},
      // The quick command menu's top piece.
      {"Data/Interface/newui_commamd04.OZT", 112, 45, false, false},
      {"Data/Interface/newui_commamd_Line.OZJ", 82, 2, true, false},
      {"Data/Interface/newui_arrow(L).OZT", 6, 9, false, false},
      {"Data/Interface/newui_arrow(R).OZT", 6, 9, false, false},
      // The number renderer's digits.
      {"Data/Interface/newui_number1.OZT", 128, 16, false, false, true},
  };
  return files;
}

namespace {

// Three panels stacked, each a shade lighter: normal, over, pressed.
std::vector<uint8_t> StripPixels(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  const int frame = height / 3;
  std::vector<uint8_t> pixels;
  for (int state = 0; state < 3; ++state) {
    // The last panel takes the rows that the division leaves over, so the strip has exactly height
    // rows: 87 gives 29, 29 and 29, while 100 would give 33, 33 and 34.
    const int rows = state == 2 ? height - 2 * frame : frame;
    // The cap keeps a bright channel from wrapping round to dark: 120 becomes 120, 170 and 220,
    // but 220 stops at 255 in the second panel.
    const auto shade = [state](uint8_t c) { return static_cast<uint8_t>(std::min(255, c + 50 * state)); };
    const std::vector<uint8_t> part = PanelPixels(width, rows, shade(r), shade(g), shade(b));
    pixels.insert(pixels.end(), part.begin(), part.end());
  }
  return pixels;
}

}  // namespace

// Draws 0 to 9 as white seven-segment shapes on a transparent sheet, one 12-texel cell per digit,
// which leaves the last 8 columns empty. The boxes stay within columns 2 to 9 of a cell, so
// neighbouring digits never touch.
std::vector<uint8_t> NumberDigitPixels() {
  constexpr int kWidth = 128, kHeight = 16, kCell = 12;
  // Segments a (top), b, c (right, top and bottom), d (bottom), e, f (left,
  // bottom and top), g (middle): x0, y0, x1, y1 inside the cell, exclusive.
  constexpr int kSegments[7][4] = {{3, 1, 9, 3},  {8, 2, 10, 7}, {8, 7, 10, 12}, {3, 11, 9, 13},
                                   {2, 7, 4, 12}, {2, 2, 4, 7},  {3, 6, 9, 8}};
  constexpr const char* kDigitSegments[10] = {"abcdef", "bc",  "abdeg", "abcdg", "bcfg",
                                              "acdfg",  "acdefg", "abc", "abcdefg", "abcdfg"};
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4, 0);
  for (int digit = 0; digit < 10; ++digit)
    for (const char* segment = kDigitSegments[digit]; *segment != 0; ++segment) {
      // The letter is the index into the boxes, so their order must stay a to g. For digit 1,
      // letter b picks {8, 2, 10, 7}, which fills columns 20 and 21 in rows 2 to 6.
      const int* box = kSegments[*segment - 'a'];
      for (int y = box[1]; y < box[3]; ++y)
        for (int x = digit * kCell + box[0]; x < digit * kCell + box[2]; ++x) {
          const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
          pixels[at] = pixels[at + 1] = pixels[at + 2] = pixels[at + 3] = 255;
        }
    }
  return pixels;
}

void WriteMessageBoxPictures(const std::filesystem::path& root) {
  for (const MessageBoxPictureFile& file : MessageBoxPictureFiles()) {
    // The name matters for strips alone: the cancel button swaps red and blue and comes out
    // reddish, the other buttons bluish.
    const bool cancel = file.relative.find("cancel") != std::string::npos;
    // The digits flag is tested first and would win over strip if an entry set both.
    const std::vector<uint8_t> rgba = file.digits  ? NumberDigitPixels()
                                      : file.strip ? StripPixels(file.width, file.height, cancel ? 120 : 40, 70,
                                                               cancel ? 40 : 120)
                                                 : PanelPixels(file.width, file.height, 70, 90, 60);
    if (file.jpeg) {
      std::vector<uint8_t> rgb;
      // JPEG has no alpha channel, so the fourth byte of each pixel is dropped: a 180 x 2 line
      // shrinks from 1440 to 1080 bytes.
      for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
      WriteFileUnder(root, file.relative, WrapImage(EncodeJpeg(file.width, file.height, 3, rgb), kOzjPrefix));
    } else {
      WriteFileUnder(root, file.relative, WrapImage(EncodeTga(file.width, file.height, 4, rgba, true), kOztPrefix));
    }
  }
}

}  // namespace qx::test
