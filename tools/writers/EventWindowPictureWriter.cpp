#include "tools/writers/EventWindowPictureWriter.h"

#include <cstdint>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

void FillFigureRect(std::vector<uint8_t>& px, int w, int x0, int y0, int rw, int rh, uint8_t r, uint8_t g, uint8_t b,
                    uint8_t a) {
  for (int y = y0; y < y0 + rh; ++y)
    for (int x = x0; x < x0 + rw && x < w; ++x) {
      uint8_t* t = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      t[0] = r, t[1] = g, t[2] = b, t[3] = a;
    }
}

}  // namespace

void WriteEventWindowPictures(const std::filesystem::path& root) {
  // 131 x 70: a dark panel in a gold frame, with two darker cells under the
  // scores (drawn from x 31 at rows 33 and 56).
  constexpr int w = 131, h = 70;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  FillFigureRect(px, w, 0, 0, w, h, 150, 115, 50, 255);
  FillFigureRect(px, w, 3, 3, w - 6, h - 6, 30, 26, 22, 235);
  FillFigureRect(px, w, 27, 29, 24, 20, 12, 10, 10, 255);
  FillFigureRect(px, w, 27, 52, 24, 20 - 4, 12, 10, 10, 255);
  WriteFileUnder(root, "Data/Interface/newui_Figure_ground.OZT", WrapImage(EncodeTga(w, h, 4, px, true), kOztPrefix));

  // 124 x 81: the event clocks' frame, a dark red panel in a gold frame with
  // a darker band under the time (drawn from row 50).
  constexpr int cw = 124, ch = 81;
  std::vector<uint8_t> clock(static_cast<size_t>(cw) * ch * 4);
  FillFigureRect(clock, cw, 0, 0, cw, ch, 150, 115, 50, 255);
  FillFigureRect(clock, cw, 3, 3, cw - 6, ch - 6, 48, 14, 12, 235);
  FillFigureRect(clock, cw, 8, 48, cw - 16, 24, 20, 8, 8, 255);
  WriteFileUnder(root, "Data/Interface/newui_Figure_blood.OZT",
                 WrapImage(EncodeTga(cw, ch, 4, clock, true), kOztPrefix));
}

}  // namespace qx::test
