// Writes the cash shop dialogs' own pictures into a game folder, wrapped as
// the client reads them: the dialogs' button sheet (three stacked rows:
// normal, over, pressed), the backgrounds of the storage line's and the
// gift's information, and the classic look's frame pieces. Each is a
// generated panel of ours; the texts the dialogs draw stay readable on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct ShopPictureFile {
  std::string relative;  // '/'-separated, the wrapped file under the folder
  int width;
  int height;  // of the whole picture; a button sheet holds three rows
  int rows;    // 1 for a panel, 3 for a button sheet
  // The panel's fill; its two-texel edge is lighter.
  uint8_t r, g, b;
};

const std::vector<ShopPictureFile>& ShopPictureFiles();
// Writes every picture of ShopPictureFiles under root.
void WriteShopPictures(const std::filesystem::path& root);

}  // namespace qx::test
