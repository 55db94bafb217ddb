/*
 * Paints flat rectangles into in-memory RGBA sheets and stores each as a TGA wrapped with the OZT
 * prefix under the game folder. Fills replace pixels without blending, so later calls lie over
 * earlier ones and their order matters where they overlap.
 */
#include "tools/writers/BossBarPictureWriter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct BossSheet {
  int w, h;
  std::vector<uint8_t> px;
  // The pixels start as zeros, so whatever no fill touches keeps alpha 0.
  BossSheet(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {}
  // Clips at the right and bottom edges only; x0 and y0 must not be negative.
  void Fill(int x0, int y0, int rw, int rh, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    for (int y = y0; y < y0 + rh && y < h; ++y)
      for (int x = x0; x < x0 + rw && x < w; ++x) {
        uint8_t* t = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        t[0] = r, t[1] = g, t[2] = b, t[3] = a;
      }
  }
};

void WriteBossTga(const std::filesystem::path& root, const std::string& relative, const BossSheet& sheet) {
  WriteFileUnder(root, relative, WrapImage(EncodeTga(sheet.w, sheet.h, 4, sheet.px, true), kOztPrefix));
}

}  // namespace

void WriteBossBarPictures(const std::filesystem::path& root) {
  BossSheet bar(1024, 1024);
  // The frame: caps and edges in dark gold with a darker inside.
  bar.Fill(6, 162, 130, 70, 120, 92, 40);
  // Inset by 8 pixels on each side of the cap, so it must follow the cap's fill or be covered by
  // it.
  bar.Fill(14, 170, 114, 54, 40, 30, 20);
  bar.Fill(600, 162, 62, 70, 120, 92, 40);
  // The edges run from 136, where the left cap ends (6 + 130), to 600, where the right cap starts.
  bar.Fill(136, 162, 464, 22, 120, 92, 40);
  bar.Fill(136, 209, 464, 23, 120, 92, 40);
  // Ten life layers, each a shade further from red to gold.
  for (int layer = 0; layer < 10; ++layer)
    bar.Fill(0, 755 + 24 * layer, 460, 24, static_cast<uint8_t>(200 + layer * 5), static_cast<uint8_t>(30 + layer * 18), 30);
  WriteBossTga(root, "Data/Interface/SolsticeUI/boss_health_bar.OZT", bar);

  BossSheet stat(256, 128);
  stat.Fill(0, 0, 238, 28, 60, 40, 24, 230);
  stat.Fill(0, 56, 232, 20, 24, 22, 30, 210);
  stat.Fill(0, 78, 232, 24, 36, 30, 24, 220);
  stat.Fill(0, 104, 122, 16, 170, 60, 40);
  stat.Fill(124, 104, 119, 24, 220, 150, 50);
  stat.Fill(240, 0, 16, 20, 250, 210, 90);
  WriteBossTga(root, "Data/Interface/DamageStatistic/damagestat_ui.OZT", stat);
}

}  // namespace qx::test
