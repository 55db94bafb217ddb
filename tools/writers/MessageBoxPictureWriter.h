// Writes the message boxes' own pictures into a game folder, wrapped as the
// client reads them: the button strips (three stacked frames: normal, over,
// pressed), the lines, the progress bar, the duel panel, the window
// menu's pieces and the number renderer's digits. The box frame
// pieces come with the kit's pictures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct MessageBoxPictureFile {
  std::string relative;  // '/'-separated, the wrapped file under the folder
  int width;
  int height;  // of the whole picture; a strip holds three frames
  bool jpeg;
  bool strip;
  bool digits = false;  // the ten digits 0..9 side by side in 12-texel cells
};

const std::vector<MessageBoxPictureFile>& MessageBoxPictureFiles();
// Writes every picture of MessageBoxPictureFiles under root.
void WriteMessageBoxPictures(const std::filesystem::path& root);
// 128 x 16 RGBA, transparent but for the seven-segment white digits 0..9,
// digit d in the 12-texel cell from x = 12 d, 14 rows high.
std::vector<uint8_t> NumberDigitPixels();

}  // namespace qx::test
