// Writes the message boxes' own pictures into a game folder, wrapped as the
// client reads them: the button strips (three stacked frames: normal, over,
// pressed), the lines, the progress bar, the duel panel and the window
// menu's pieces. The box frame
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
};

const std::vector<MessageBoxPictureFile>& MessageBoxPictureFiles();
// Writes every picture of MessageBoxPictureFiles under root.
void WriteMessageBoxPictures(const std::filesystem::path& root);

}  // namespace qx::test
