#include "tools/writers/EventWindowPictureWriter.h"

#include <cstdint>
#include <cstdlib>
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
  WriteDuelSpectatorPictures(root);
}

void WriteDuelSpectatorPictures(const std::filesystem::path& root) {
  // The spectator bar's three parts (51 high): a dark panel under a gold
  // top line, the bars' troughs (life at row 11, shield at row 21) and the
  // name plates of the middle part darker still.
  struct Part {
    const char* file;
    int w;
    int troughX, troughW;  // where the part's troughs run
  };
  for (const Part& part : {Part{"Data/Interface/menu_pk_01.OZJ", 256, 60, 196},
                           Part{"Data/Interface/menu_pk_02.OZJ", 128, 0, 128},
                           Part{"Data/Interface/menu_pk_03.OZJ", 256, 0, 196}}) {
    constexpr int h = 51;
    std::vector<uint8_t> px(static_cast<size_t>(part.w) * h * 4);
    FillFigureRect(px, part.w, 0, 0, part.w, h, 34, 28, 24, 255);
    FillFigureRect(px, part.w, 0, 0, part.w, 2, 150, 115, 50, 255);
    FillFigureRect(px, part.w, part.troughX, 10, part.troughW, 9, 10, 8, 8, 255);
    FillFigureRect(px, part.w, part.troughX, 20, part.troughW, 6, 10, 8, 8, 255);
    if (part.w == 128) FillFigureRect(px, part.w, 8, 33, 112, 16, 18, 14, 12, 255);
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < px.size(); i += 4) rgb.insert(rgb.end(), {px[i], px[i + 1], px[i + 2]});
    WriteFileUnder(root, part.file, WrapImage(EncodeJpeg(part.w, h, 3, rgb), kOzjPrefix));
  }
  // Life in red, shield in gold, each over a lighter trail.
  struct Bar {
    const char* file;
    int h;
    uint8_t r, g, b;
  };
  for (const Bar& bar : {Bar{"Data/Interface/menu_pk_hp03(bar2).OZJ", 7, 200, 30, 30},
                         Bar{"Data/Interface/menu_pk_hp06(bar).OZJ", 7, 250, 190, 170},
                         Bar{"Data/Interface/menu_pk_sd03(bar2).OZJ", 4, 230, 180, 40},
                         Bar{"Data/Interface/menu_pk_sd05(bar).OZJ", 4, 250, 240, 190}})
    WriteFileUnder(root, bar.file, WrapImage(EncodeJpeg(256, bar.h, 3, SolidPixels(256, bar.h, {bar.r, bar.g, bar.b})),
                                              kOzjPrefix));
  // The score mark: a gold diamond.
  {
    constexpr int w = 16, h = 17;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
      const int half = 8 - std::abs(y - 8);
      FillFigureRect(px, w, 8 - half, y, 2 * half, 1, 240, 200, 60, 255);
    }
    WriteFileUnder(root, "Data/Interface/menu_pk_bt02.OZT", WrapImage(EncodeTga(w, h, 4, px, true), kOztPrefix));
  }
  // The spectator name box: a gold frame, clear inside (a dark box is drawn under it).
  {
    constexpr int w = 57, h = 17;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    FillFigureRect(px, w, 0, 0, w, 1, 150, 115, 50, 255);
    FillFigureRect(px, w, 0, h - 1, w, 1, 150, 115, 50, 255);
    FillFigureRect(px, w, 0, 0, 1, h, 150, 115, 50, 255);
    FillFigureRect(px, w, w - 1, 0, 1, h, 150, 115, 50, 255);
    WriteFileUnder(root, "Data/Interface/Pk_box.OZT", WrapImage(EncodeTga(w, h, 4, px, true), kOztPrefix));
  }
}

}  // namespace qx::test
