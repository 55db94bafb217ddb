#include "tools/writers/ReconnectPictureWriter.h"

#include <cstdint>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct ReconnectSheet {
  int w, h;
  std::vector<uint8_t> px;
  ReconnectSheet(int width, int height)
      : w(width), h(height), px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {}
  void Fill(int x0, int y0, int rw, int rh, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    for (int y = y0; y < y0 + rh && y < h; ++y)
      for (int x = x0; x < x0 + rw && x < w; ++x) {
        uint8_t* t = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        t[0] = r, t[1] = g, t[2] = b, t[3] = a;
      }
  }
  // A framed box: the border colour, then the inside inset by the border's width.
  void Box(int x, int y, int rw, int rh, int border, const uint8_t (&edge)[4], const uint8_t (&inside)[4]) {
    Fill(x, y, rw, rh, edge[0], edge[1], edge[2], edge[3]);
    Fill(x + border, y + border, rw - 2 * border, rh - 2 * border, inside[0], inside[1], inside[2], inside[3]);
  }
};

}  // namespace

void WriteReconnectPicture(const std::filesystem::path& root) {
  ReconnectSheet sheet(512, 256);
  // The panel (0, 0, 440, 102): a gold edge around a dark slate face, the
  // spinner's round well on the left.
  sheet.Box(0, 0, 440, 102, 3, {176, 140, 72, 255}, {24, 28, 38, 236});
  sheet.Fill(3, 3, 434, 2, 230, 196, 120);
  sheet.Box(20, 44, 52, 52, 2, {90, 80, 60, 255}, {14, 16, 22, 255});
  // The bar's fill (0, 108, 362, 24): gold, lighter at the top.
  sheet.Fill(0, 108, 362, 24, 214, 160, 58);
  sheet.Fill(0, 108, 362, 8, 246, 204, 110);
  // The bar's track (0, 132, 368, 28).
  sheet.Box(0, 132, 368, 28, 2, {96, 84, 58, 255}, {10, 12, 16, 240});
  WriteFileUnder(root, "Data/Interface/SolsticeUI/reconnect.OZT",
                 WrapImage(EncodeTga(sheet.w, sheet.h, 4, sheet.px, true), kOztPrefix));
}

}  // namespace qx::test
