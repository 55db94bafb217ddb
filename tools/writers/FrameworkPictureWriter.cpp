#include "tools/writers/FrameworkPictureWriter.h"

#include <cstdint>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr int kComboSkinWidth = 160;
constexpr int kComboSkinHeight = 96;

void PaintRect(std::vector<uint8_t>& rgba, int left, int top, int width, int height, const uint8_t (&colour)[4]) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      uint8_t* texel = &rgba[(static_cast<size_t>(y) * kComboSkinWidth + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 4; ++c) texel[c] = colour[c];
    }
}

// The combo skin the box cuts three pieces from: the closed box at v 50 and
// the hovered or open box at v 72 (160 x 21 each, a dark field inside a
// light rim, so the text on it reads), and the down arrow (8 x 7) at
// (143, 34). Everything else is clear.
std::vector<uint8_t> ComboSkinPixels() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kComboSkinWidth) * kComboSkinHeight * 4, 0);
  struct Box {
    int top;
    uint8_t rim[4], field[4];
  };
  const Box boxes[] = {{50, {96, 116, 150, 255}, {22, 32, 50, 255}}, {72, {150, 170, 210, 255}, {34, 50, 78, 255}}};
  for (const Box& box : boxes) {
    // One row of rim above and below as well, so linear filtering at the
    // cut's edges blends rim into rim, not into the clear texels.
    PaintRect(rgba, 0, box.top - 1, kComboSkinWidth, 23, box.rim);
    PaintRect(rgba, 2, box.top + 2, kComboSkinWidth - 4, 17, box.field);
  }
  const uint8_t arrow[4] = {236, 224, 190, 255};
  for (int row = 0; row < 7; ++row) {
    const int inset = row * 4 / 7;  // 8 texels wide at the top, 2 at the tip
    PaintRect(rgba, 143 + inset, 34 + row, 8 - 2 * inset, 1, arrow);
  }
  return rgba;
}

}  // namespace

const std::vector<KitPictureFile>& FrameworkPictureFiles() {
  static const std::vector<KitPictureFile> files = {
      // Set frame at v 0 with the tick, clear frame at v 16 without, 14 x 14 each.
      {"Data/Engine/HUD/SFCheckBox.OZT", 16, 32, false, 2, 'v', 1},
      // Normal, over and pressed states 13 texels apart.
      {"Data/Engine/HUD/SFButtonMin.OZT", 13, 39, false, 3},
      {"Data/Engine/HUD/SFButtonMax.OZT", 13, 39, false, 3},
      {"Data/Interface/newui_Bt_scroll_up.OZJ", 16, 16, true},
      {"Data/Interface/newui_Bt_scroll_dn.OZJ", 16, 16, true},
      {"Data/Interface/newui_guildmakeeditbox.OZT", 108, 23, false},
  };
  return files;
}

void WriteFrameworkPictures(const std::filesystem::path& root) {
  WriteKitPictureList(root, FrameworkPictureFiles());
  WriteFileUnder(root, "Data/Interface/Controls/combobox_ui.OZT",
                 WrapImage(EncodeTga(kComboSkinWidth, kComboSkinHeight, 4, ComboSkinPixels(), true), kOztPrefix));
}

}  // namespace qx::test
