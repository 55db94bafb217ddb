#include "tools/writers/ShopPictureWriter.h"

#include <algorithm>
#include <cstdint>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

const std::vector<ShopPictureFile>& ShopPictureFiles() {
  static const std::vector<ShopPictureFile> files = {
      // The OK and cancel buttons of every shop dialog, 52 x 26 a row.
      {"Data/Interface/InGameShop/Ingame_Bt03.OZT", 52, 78, 3, 40, 64, 120},
      // The storage line's information: white title and lines, the item in yellow.
      {"Data/Interface/InGameShop/ingame_Box_List_A.OZT", 210, 202, 1, 18, 22, 32},
      // The gift's information: dark sender and message lines, light ones under UI style 6.
      {"Data/Interface/InGameShop/ingame_Box_List_B.OZT", 210, 306, 1, 196, 186, 160},
      {"Data/Interface/InGameShop/ingame_Box_List_B_cv.OZT", 210, 306, 1, 18, 22, 32},
      // The classic look's top and side pieces (outside UI style 6).
      {"Data/Interface/newui_option_top.OZT", 190, 64, 1, 34, 30, 26},
      {"Data/Interface/newui_option_back06(L).OZT", 21, 10, 1, 34, 30, 26},
      {"Data/Interface/newui_option_back06(R).OZT", 21, 10, 1, 34, 30, 26},
  };
  return files;
}

void WriteShopPictures(const std::filesystem::path& root) {
  for (const ShopPictureFile& file : ShopPictureFiles()) {
    const int rows = std::max(file.rows, 1);
    const int rowHeight = file.height / rows;
    std::vector<uint8_t> rgba;
    for (int row = 0; row < rows; ++row) {
      // Each row a little lighter than the one above it: over, then pressed.
      const auto shade = [row](uint8_t c) { return static_cast<uint8_t>(std::min(255, c + 30 * row)); };
      const int height = row == rows - 1 ? file.height - rowHeight * (rows - 1) : rowHeight;
      const std::vector<uint8_t> panel = PanelPixels(file.width, height, shade(file.r), shade(file.g), shade(file.b));
      rgba.insert(rgba.end(), panel.begin(), panel.end());
    }
    WriteFileUnder(root, file.relative, WrapImage(EncodeTga(file.width, file.height, 4, rgba, true), kOztPrefix));
  }
}

}  // namespace qx::test
