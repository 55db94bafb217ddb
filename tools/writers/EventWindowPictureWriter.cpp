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

  // 99 x 78: the third Reravor world's panel, dark violet in a gold frame
  // with a darker band under the countdown (drawn from row 55).
  constexpr int rw = 99, rh = 78;
  std::vector<uint8_t> panel(static_cast<size_t>(rw) * rh * 4);
  FillFigureRect(panel, rw, 0, 0, rw, rh, 150, 115, 50, 255);
  FillFigureRect(panel, rw, 3, 3, rw - 6, rh - 6, 34, 20, 52, 235);
  FillFigureRect(panel, rw, 8, 53, rw - 16, 18, 16, 10, 26, 255);
  WriteFileUnder(root, "Data/Interface/newui_Figure_didize.OZT", WrapImage(EncodeTga(rw, rh, 4, panel, true), kOztPrefix));

  // 227 x 87: the doppelganger bar's panel, dark blue in a gold frame with
  // the bar's dark track at row 78.
  constexpr int dw = 227, dh = 87;
  std::vector<uint8_t> back(static_cast<size_t>(dw) * dh * 4);
  FillFigureRect(back, dw, 0, 0, dw, dh, 150, 115, 50, 255);
  FillFigureRect(back, dw, 3, 3, dw - 6, dh - 6, 16, 20, 44, 235);
  FillFigureRect(back, dw, 58, 77, 169, 9, 6, 6, 12, 255);
  WriteFileUnder(root, "Data/Interface/Double_back.OZT", WrapImage(EncodeTga(dw, dh, 4, back, true), kOztPrefix));
  // The three bars (256 x 8, the bar uses 165 x 6 of it) and the markers.
  struct Bar {
    const char* file;
    uint8_t r, g, b;
  };
  for (const Bar& bar : {Bar{"Data/Interface/Double_bar(R).OZJ", 220, 30, 20},
                         Bar{"Data/Interface/Double_bar(O).OZJ", 235, 120, 20},
                         Bar{"Data/Interface/Double_bar(Y).OZJ", 240, 210, 40}}) {
    const std::vector<uint8_t> pixels = SolidPixels(256, 8, {bar.r, bar.g, bar.b});
    WriteFileUnder(root, bar.file, WrapImage(EncodeJpeg(256, 8, 3, pixels), kOzjPrefix));
  }
  struct Mark {
    const char* file;
    int w, h;
    uint8_t r, g, b;
  };
  for (const Mark& mark : {Mark{"Data/Interface/Double_Baricon04.OZT", 9, 8, 90, 230, 90},
                           Mark{"Data/Interface/Double_Baricon01.OZT", 9, 8, 90, 160, 240},
                           Mark{"Data/Interface/Double_Micon01.OZT", 13, 7, 250, 250, 250}}) {
    const std::vector<uint8_t> pixels = SolidPixels(mark.w, mark.h, {mark.r, mark.g, mark.b, 255});
    WriteFileUnder(root, mark.file, WrapImage(EncodeTga(mark.w, mark.h, 4, pixels), kOztPrefix));
  }
}

}  // namespace qx::test
