/*
 * Paints a 1024 x 1024 RGBA atlas in memory and writes it as a wrapped TGA under the given root.
 * SeasonCanvas owns the pixels, and its shapes all end in Set, which replaces a pixel, alpha
 * included, instead of blending. Within one part the later shape therefore wins, while the four
 * Draw functions use separate areas and could run in another order. The coordinates are fixed
 * atlas positions, so moving a part also moves it for whoever cuts it out of the picture.
 */
#include "tools/writers/SeasonPassPictureWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr int kSeasonAtlasSize = 1024;

struct SeasonCanvas {
  // Starts at zero in all four channels, so whatever is not painted stays fully transparent.
  std::vector<uint8_t> px = std::vector<uint8_t>(static_cast<size_t>(kSeasonAtlasSize) * kSeasonAtlasSize * 4, 0);

  void Set(int x, int y, int r, int g, int b, int a = 255) {
    // Clips to the atlas; without this an x past the right edge would land in the next row.
    if (x < 0 || y < 0 || x >= kSeasonAtlasSize || y >= kSeasonAtlasSize) return;
    uint8_t* t = &px[(static_cast<size_t>(y) * kSeasonAtlasSize + static_cast<size_t>(x)) * 4];
    t[0] = static_cast<uint8_t>(r), t[1] = static_cast<uint8_t>(g), t[2] = static_cast<uint8_t>(b);
    t[3] = static_cast<uint8_t>(a);
  }
  void Fill(int x0, int y0, int w, int h, int r, int g, int b, int a = 255) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) Set(x, y, r, g, b, a);
  }
  // Top-to-bottom blend of two colours.
  void Gradient(int x0, int y0, int w, int h, const int top[3], const int bottom[3], int a = 255) {
    for (int y = 0; y < h; ++y) {
      // Dividing by h - 1 makes the last row reach the bottom colour exactly; a single row takes
      // the top colour and avoids a division by zero.
      const float f = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
      const auto mix = [&](int c) { return static_cast<int>(static_cast<float>(top[c]) * (1 - f) + static_cast<float>(bottom[c]) * f); };
      for (int x = x0; x < x0 + w; ++x) Set(x, y0 + y, mix(0), mix(1), mix(2), a);
    }
  }
  void Border(int x0, int y0, int w, int h, int t, int r, int g, int b, int a = 255) {
    Fill(x0, y0, w, t, r, g, b, a);
    Fill(x0, y0 + h - t, w, t, r, g, b, a);
    Fill(x0, y0, t, h, r, g, b, a);
    Fill(x0 + w - t, y0, t, h, r, g, b, a);
  }
  // A thick line from (x0, y0) to (x1, y1).
  void Line(float x0, float y0, float x1, float y1, float thick, int r, int g, int b) {
    // About two samples per pixel of length, so the stamped discs leave no gaps: (912, 44) to
    // (932, 66) is 29.7 long and gives 59 steps. The + 1 keeps steps above zero when both ends are
    // the same point.
    const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0)) * 2 + 1;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const float cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
      // thick is the brush's radius, not the line's width: 6 gives a stroke about 13 pixels wide,
      // and 1.5 a full 3 x 3 square, since 1 + 1 is below 2.25.
      for (int dy = -static_cast<int>(thick); dy <= static_cast<int>(thick); ++dy)
        for (int dx = -static_cast<int>(thick); dx <= static_cast<int>(thick); ++dx)
          if (static_cast<float>(dx * dx + dy * dy) <= thick * thick)
            Set(static_cast<int>(cx) + dx, static_cast<int>(cy) + dy, r, g, b);
    }
  }
  void Plate(int x, int y, int w, int h, const int top[3], const int bottom[3], int br, int bg, int bb) {
    // The fill is slightly see-through; the opaque border must follow it to replace its rim.
    Gradient(x, y, w, h, top, bottom, 240);
    Border(x, y, w, h, 2, br, bg, bb);
  }
};

void DrawSeasonWindowBands(SeasonCanvas& c) {
  const int navyTop[3] = {30, 36, 58}, navyMid[3] = {16, 19, 32}, navyLow[3] = {10, 12, 20};
  // The three bands stack without a gap: rows 0..112, 113..426 and 427..529, each 687 wide.
  c.Gradient(0, 0, 687, 113, navyTop, navyMid, 245);
  c.Gradient(0, 113, 687, 314, navyMid, navyLow, 240);
  c.Gradient(0, 427, 687, 103, navyMid, navyLow, 245);
  // Gold edges: the outer frame runs down the three bands.
  c.Border(0, 0, 687, 113, 3, 176, 140, 70);
  c.Fill(0, 0, 3, 113, 176, 140, 70), c.Fill(684, 0, 3, 113, 176, 140, 70);
  c.Fill(0, 113, 3, 314, 176, 140, 70), c.Fill(684, 113, 3, 314, 176, 140, 70);
  c.Fill(0, 427, 3, 103, 176, 140, 70), c.Fill(684, 427, 3, 103, 176, 140, 70);
  c.Fill(0, 527, 687, 3, 176, 140, 70);
  // Rows 113..115 adjoin the header border's lower edge at 110..112, which makes one gold rule six
  // rows thick.
  c.Fill(0, 113, 687, 3, 176, 140, 70);
  // A thin line above the title and one under the header's row.
  c.Fill(30, 56, 627, 1, 120, 96, 50);
}

void DrawSeasonCells(SeasonCanvas& c) {
  const int slateTop[3] = {44, 50, 66}, slateLow[3] = {24, 27, 38};
  c.Plate(700, 0, 90, 102, slateTop, slateLow, 120, 130, 150);
  const int goldTop[3] = {92, 70, 30}, goldLow[3] = {40, 30, 14};
  c.Plate(800, 0, 90, 102, goldTop, goldLow, 236, 190, 90);
  // Set 3 pixels in, so one pixel of the gradient shows between the 2-pixel border and this thin
  // line.
  c.Border(803, 3, 84, 96, 1, 255, 226, 140);
  // Check mark: a green tick on a clear ground.
  c.Line(912, 44, 932, 66, 6, 70, 200, 90);
  // Starts where the first stroke ends, so the round brush joins the two at (932, 66).
  c.Line(932, 66, 972, 16, 6, 70, 200, 90);
}

void DrawSeasonPlates(SeasonCanvas& c) {
  const int litTop[3] = {150, 100, 40}, litLow[3] = {96, 58, 20};
  c.Plate(700, 110, 124, 32, litTop, litLow, 236, 190, 100);
  const int hoverTop[3] = {120, 90, 60}, hoverLow[3] = {70, 52, 34};
  c.Plate(700, 145, 124, 32, hoverTop, hoverLow, 200, 170, 120);
  const int darkTop[3] = {30, 34, 46}, darkLow[3] = {18, 20, 28};
  c.Plate(830, 110, 124, 32, darkTop, darkLow, 80, 88, 108);
  const int wideTop[3] = {60, 40, 90}, wideLow[3] = {34, 22, 56};
  c.Plate(700, 180, 216, 32, wideTop, wideLow, 170, 140, 210);
  // The bar fill sits inside the wide plate: a gold bar.
  const int barTop[3] = {255, 214, 110}, barLow[3] = {196, 130, 40};
  // Leaves 12 pixels of the plate at each side and 8 above and below. It overwrites the plate
  // painted before it, so that plate's cell holds the full bar.
  c.Gradient(712, 188, 192, 16, barTop, barLow, 255);
  const int wideLitTop[3] = {170, 120, 50}, wideLitLow[3] = {110, 70, 24};
  c.Plate(700, 215, 216, 32, wideLitTop, wideLitLow, 255, 220, 130);
}

void DrawSeasonSmallParts(SeasonCanvas& c) {
  // Lock: a grey shackle over a gold body.
  c.Border(708, 252, 14, 14, 3, 190, 190, 200);
  // Covers rows 262 and down, hiding the closed lower edge of the shackle's ring at rows 263..265
  // so that it reads as an arch.
  c.Fill(704, 262, 22, 16, 210, 170, 80);
  c.Fill(713, 267, 4, 6, 60, 40, 20);
  // Page arrows: gold triangles.
  for (int row = 0; row < 30; ++row) {
    // Length of the row: 0 at row 0, 15 at row 15, 1 at row 29. The left arrow runs from its flat
    // side at x = 790 to its tip at 776, the right one from 807 to 821.
    const int half = 15 - std::abs(row - 15);
    for (int col = 0; col < half; ++col) {
      c.Set(770 + 20 - col, 250 + row, 240, 200, 110);
      c.Set(800 + 7 + col, 250 + row, 240, 200, 110);
    }
  }
  // Close button: a red box with a light cross, and its lit variant.
  for (int variant = 0; variant < 2; ++variant) {
    // The plain button starts at x = 835 and the lit one at 865, with 2 clear columns between
    // them.
    const int x = 835 + variant * 30;
    c.Fill(x, 250, 28, 28, variant == 0 ? 120 : 190, variant == 0 ? 30 : 50, variant == 0 ? 30 : 40);
    c.Border(x, 250, 28, 28, 2, 220, 180, 110);
    c.Line(static_cast<float>(x + 8), 258, static_cast<float>(x + 20), 270, 1.5f, 250, 235, 220);
    c.Line(static_cast<float>(x + 20), 258, static_cast<float>(x + 8), 270, 1.5f, 250, 235, 220);
  }
  // Selection underline: a gold line that fades towards its ends.
  for (int x = 0; x < 124; ++x) {
    // Half a sine wave across the width: alpha is 0 at x = 0 and x = 123 and peaks at 254 in the
    // middle.
    const int a = static_cast<int>(255.0f * std::sin(3.14159f * static_cast<float>(x) / 123.0f));
    // Rows 543..547; the middle one, 545, has the full alpha and the two on either side have half,
    // which softens the line.
    for (int y = 3; y < 8; ++y) c.Set(530 + x, 540 + y, 255, 210, 110, y == 5 ? a : a / 2);
  }
  // Event icons: eight coloured badges, each with a light diamond.
  const int colours[8][3] = {{180, 60, 60},  {70, 110, 200}, {200, 150, 50}, {120, 80, 180},
                             {60, 160, 140}, {200, 70, 120}, {220, 190, 60}, {150, 90, 60}};
  for (int n = 0; n < 8; ++n) {
    // A 64-pixel badge every 70 pixels, so 6 clear columns separate neighbours; the last one spans
    // x = 490..553.
    const int x = 70 * n;
    const int top[3] = {colours[n][0], colours[n][1], colours[n][2]};
    const int low[3] = {colours[n][0] / 2, colours[n][1] / 2, colours[n][2] / 2};
    c.Gradient(x, 560, 64, 64, top, low, 255);
    for (int row = 0; row < 32; ++row) {
      // The diamond is widest at row 16, 32 pixels from x + 16 to x + 47, level with the badge's
      // middle at y = 592; row 0 draws nothing.
      const int half = 16 - std::abs(row - 16);
      for (int col = -half; col < half; ++col) c.Set(x + 32 + col, 576 + row, 245, 240, 225);
    }
  }
}

}  // namespace

void WriteSeasonPassPicture(const std::filesystem::path& root) {
  SeasonCanvas canvas;
  DrawSeasonWindowBands(canvas);
  DrawSeasonCells(canvas);
  DrawSeasonPlates(canvas);
  DrawSeasonSmallParts(canvas);
  WriteFileUnder(root, "Data/Interface/bpass_ui.OZT",
                 WrapImage(EncodeTga(kSeasonAtlasSize, kSeasonAtlasSize, 4, canvas.px, true), kOztPrefix));
}

}  // namespace qx::test
