#include "tools/writers/SiegeHudPictureWriter.h"

#include <cstdint>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr int kFrameW = 154, kFrameH = 162;
// The map window the map picture shows through, and the zoom corner.
constexpr int kMapX = 25, kMapY = 28, kMapSize = 128;
constexpr int kZoomX = 134, kZoomY = 7, kZoomW = 13, kZoomH = 12;

void Paint(std::vector<uint8_t>& rgba, int width, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b,
           uint8_t a) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      uint8_t* texel = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      texel[0] = r, texel[1] = g, texel[2] = b, texel[3] = a;
    }
  }
}

}  // namespace

const std::vector<KitPictureFile>& SiegeHudPanelFiles() {
  static const std::vector<KitPictureFile> files = {
      {"Data/Interface/newui_SW_Time_Frame.OZT", 134, 37, false},
      {"Data/Interface/i_attack.OZT", 16, 16, false, 1, 'x'},
      {"Data/Interface/i_defense.OZT", 32, 16, false},
      {"Data/Interface/i_wait.OZT", 16, 16, false, 1, 'v'},
      {"Data/Interface/newui_SW_BattleSkill_Frame.OZT", 128, 53, false},
      {"Data/Interface/newui_Bt_skill_scroll_up.OZJ", 15, 13, true},
      {"Data/Interface/newui_Bt_skill_scroll_dn.OZJ", 15, 13, true},
      // Three states stacked.
      {"Data/Interface/newui_SW_MiniMap_Bt_clearness.OZJ", 38, 69, true, 3},
      {"Data/Interface/newui_SW_Minimap_Bt_group.OZT", 26, 66, false, 3},
      {"Data/Interface/newui_SW_Minimap_Bt_Command.OZT", 30, 66, false, 3},
  };
  return files;
}

void WriteSiegeHudPictures(const std::filesystem::path& root) {
  WriteKitPictureList(root, SiegeHudPanelFiles());
  std::vector<uint8_t> frame = PanelPixels(kFrameW, kFrameH, 50, 45, 70);
  // A light rim round the map window, which stays open.
  Paint(frame, kFrameW, kMapX - 2, kMapY - 2, kMapSize + 3, kMapSize + 3, 170, 150, 90, 255);
  Paint(frame, kFrameW, kMapX, kMapY, kMapSize, kMapSize, 0, 0, 0, 0);
  Paint(frame, kFrameW, kZoomX, kZoomY, kZoomW, kZoomH, 200, 200, 220, 255);
  WriteFileUnder(root, "Data/Interface/newui_SW_Minimap_Frame.OZT",
                 WrapImage(EncodeTga(kFrameW, kFrameH, 4, frame, true), kOztPrefix));
}

}  // namespace qx::test
