/*
 * Draws four texture sheets from flat shapes and writes each as a wrapped TGA with alpha. Every
 * sheet has its own SheetCanvas, which starts fully transparent, takes shapes in call order and is
 * written last. Later shapes replace earlier texels instead of blending with them, so order
 * matters wherever shapes overlap. The coordinates are fixed texel places in each sheet, and
 * moving a shape moves it away from the rectangle its window cuts.
 */
#include "tools/writers/CollectionsAndSoulPictureWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct Colour {
  uint8_t r, g, b, a;
};

class SheetCanvas {
 public:
  SheetCanvas(int width, int height) : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4, 0) {}
  // The range is clipped before the loops, and an empty or negative size draws nothing. The right
  // and bottom limits are exclusive.
  void Fill(int x, int y, int w, int h, Colour c) {
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
      for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) Put(xx, yy, c);
  }
  // A box with an edge of `edge` texels.
  void Box(int x, int y, int w, int h, Colour fill, Colour border, int edge) {
    // The border is a full box that the fill then overwrites. As nothing blends, a translucent
    // fill keeps its own alpha and shows no border colour beneath.
    Fill(x, y, w, h, border);
    Fill(x + edge, y + edge, w - 2 * edge, h - 2 * edge, fill);
  }
  // A triangle pointing left (dir -1) or right (dir 1) inside the box.
  void Arrow(int x, int y, int w, int h, int dir, Colour c) {
    for (int yy = 0; yy < h; ++yy) {
      const int half = std::abs(yy - h / 2);
      // Rows shorten away from the middle one. For a 27 x 43 box the middle row 21 is 27 texels
      // long, while rows 0 and 42 have 27 - 1134 / 43 = 1.
      const int len = w - (w * 2 * half) / h;
      // Each row starts at the box's flat side, left for dir 1 and right for dir -1, so the long
      // middle row makes the point.
      for (int k = 0; k < len; ++k) Put(dir > 0 ? x + k : x + w - 1 - k, y + yy, c);
    }
  }
  // A diagonal cross (the close mark).
  void Cross(int x, int y, int s, Colour c) {
    // Two mirrored diagonals, three texels thick. The clamp keeps the thickness inside the box at
    // the first and last columns.
    for (int k = 0; k < s; ++k)
      for (int t = -1; t <= 1; ++t) {
        Put(x + k, y + std::clamp(k + t, 0, s - 1), c);
        Put(x + s - 1 - k, y + std::clamp(k + t, 0, s - 1), c);
      }
  }
  // A tick in the box.
  void Tick(int x, int y, int w, int h, Colour c) {
    for (int k = 0; k < w; ++k) {
      // The first third falls one row per column and the rest climbs to the top. In a 45 x 44 box,
      // at runs from 22 to 36 over columns 0 to 14, then from 43 at column 15 to 1 at column 44.
      const int at = k < w / 3 ? h / 2 + k : h - 1 - (k - w / 3) * h / (w - w / 3);
      Fill(x + k, y + std::clamp(at - 3, 0, h - 1), 1, 6, c);
    }
  }
  void Disc(int x, int y, int s, Colour c) {
    const int r = s / 2;
    for (int yy = 0; yy < s; ++yy)
      for (int xx = 0; xx < s; ++xx)
        if ((xx - r) * (xx - r) + (yy - r) * (yy - r) <= r * r) Put(x + xx, y + yy, c);
  }
  void Write(const std::filesystem::path& root, const std::string& relative) const {
    WriteFileUnder(root, relative, WrapImage(EncodeTga(width_, height_, 4, px_, true), kOztPrefix));
  }

 private:
  // Arrow, Cross and Disc do no clipping of their own and rely on this bounds check.
  void Put(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* t = &px_[(static_cast<size_t>(y) * width_ + static_cast<size_t>(x)) * 4];
    t[0] = c.r, t[1] = c.g, t[2] = c.b, t[3] = c.a;
  }
  int width_, height_;
  std::vector<uint8_t> px_;
};

constexpr Colour kGold{196, 150, 70, 255}, kBright{255, 214, 120, 255}, kDark{26, 19, 17, 255};
constexpr Colour kPlate{44, 34, 30, 235}, kGreen{70, 200, 100, 255}, kGrey{90, 90, 96, 240}, kRed{200, 50, 40, 255};

// The frame (0, 0, 1104, 944) is a border round a plain panel, with no
// title band or line across its top. The old windows and the collections
// window stretch it whole over heights from 100 to 600 units, their titles'
// letters some 9 to 23 (collections 18 to 32) units down, so one row of the
// picture lands in a different place in each: a band edge clear of every
// title would lie in the top 14 rows or below row 217, a third of a tall
// window down. The border's 6 rows end within 4 units of any window's top.
void WriteCollectionsFrame(const std::filesystem::path& root) {
  SheetCanvas c(1344, 960);
  c.Box(0, 0, 1104, 944, kDark, kGold, 6);
  c.Box(1270, 180, 30, 30, {60, 20, 18, 255}, kGold, 2);
  // The mark is 18 texels in a 30-texel box, so an inset of 6 on each side centres it; the second
  // close button below does the same.
  c.Cross(1276, 186, 18, kRed);
  c.Box(1300, 180, 30, 30, {110, 30, 26, 255}, kBright, 2);
  c.Cross(1306, 186, 18, {255, 120, 110, 255});
  c.Tick(1270, 215, 45, 44, kGreen);
  // The four button faces share one size and step by 40 rows, which leaves two transparent rows
  // between neighbours.
  c.Box(1110, 180, 154, 38, {150, 96, 34, 250}, kBright, 3);
  c.Box(1110, 220, 154, 38, {200, 130, 50, 250}, kBright, 3);
  c.Box(1110, 260, 154, 38, {30, 90, 50, 250}, kGreen, 3);
  c.Box(1110, 300, 154, 38, {50, 48, 52, 250}, kGrey, 3);
  c.Write(root, "Data/Interface/Collections/collections_ui.OZT");
}

void WriteCollectionsParts(const std::filesystem::path& root) {
  SheetCanvas c(2048, 720);
  c.Box(1470, 80, 154, 38, {200, 200, 200, 240}, {255, 255, 255, 255}, 3);
  c.Box(1060, 380, 160, 24, {16, 22, 36, 245}, {80, 96, 130, 255}, 2);
  c.Box(1150, 0, 115, 114, {30, 22, 20, 220}, {100, 100, 110, 255}, 4);
  c.Box(1270, 0, 115, 114, {46, 34, 20, 230}, kBright, 5);
  c.Arrow(1030, 380, 27, 43, -1, kGold);
  c.Arrow(970, 380, 27, 43, 1, kGold);
  // Each column holds a bright slot at row 180 and a grey one at row 280. Offset and size of the
  // disc change with i, so the five marks can be told apart: i = 1 gives offset 32 and size 32, i
  // = 2 gives 36 and 40.
  for (int i = 0; i < 5; ++i) {
    c.Box(790 + 100 * i, 180, 96, 94, {70, 50, 28, 245}, kBright, 4);
    c.Box(790 + 100 * i, 280, 96, 94, {34, 28, 26, 235}, kGrey, 4);
    for (int v : {180, 280}) c.Disc(790 + 100 * i + 28 + 4 * i, v + 26, 40 - 8 * (i % 2), v == 180 ? kBright : kGrey);
  }
  c.Box(790, 380, 119, 21, kPlate, {120, 96, 60, 255}, 2);
  c.Box(2040, 0, 5, 774, {40, 40, 50, 220}, {70, 70, 84, 230}, 1);
  c.Box(970, 0, 176, 173, {70, 48, 26, 240}, kBright, 6);
  c.Box(790, 0, 176, 173, {34, 26, 24, 235}, kGold, 4);
  c.Box(790, 440, 667, 265, {14, 16, 26, 230}, {60, 66, 90, 240}, 4);
  c.Disc(920, 380, 24, kBright);
  c.Disc(950, 380, 14, {255, 204, 25, 255});
  c.Box(0, 150, 782, 484, {20, 12, 28, 235}, {70, 50, 90, 240}, 4);
  c.Write(root, "Data/Interface/Collections/collections_cv.OZT");
}

void WriteSoulWindow(const std::filesystem::path& root) {
  SheetCanvas c(1888, 1860);
  constexpr Colour kEdge{120, 150, 230, 255}, kPanel{14, 16, 32, 246};
  c.Box(2, 2, 1202, 878, kPanel, kEdge, 6);
  c.Fill(8, 8, 1190, 60, {30, 36, 70, 250});
  c.Box(0, 1512, 184, 44, {30, 36, 64, 245}, {70, 84, 130, 255}, 3);
  c.Box(0, 1557, 184, 44, {50, 60, 100, 245}, kEdge, 3);
  c.Box(0, 1602, 184, 44, {80, 90, 160, 250}, {200, 210, 255, 255}, 3);
  const int columns[4][2] = {{1209, 0}, {0, 885}, {530, 885}, {1474, 0}};
  const Colour tints[4] = {{60, 22, 22, 240}, {20, 40, 70, 240}, {22, 56, 36, 240}, {50, 40, 20, 240}};
  // Columns and tints share the index t. The places are not in left-to-right order, so reordering
  // one array alone would give a column another's tint.
  for (int t = 0; t < 4; ++t) c.Box(columns[t][0], columns[t][1], 264, 626, tints[t], {80, 90, 130, 240}, 3);
  // The fill has zero alpha and replaces the border colour under it, which leaves a ring 6 texels
  // wide with a transparent middle.
  c.Box(1209, 627, 144, 148, {0, 0, 0, 0}, kEdge, 6);
  struct Button {
    int u, v;
    Colour fill;
    char mark;
  };
  const Button buttons[] = {
      {1826, 366, {150, 60, 40, 255}, 'r'}, {1826, 424, {60, 50, 50, 255}, 'r'}, {1739, 366, {80, 90, 140, 255}, '-'},
      {1826, 395, {90, 200, 120, 255}, '+'}, {1855, 366, {50, 140, 80, 255}, '+'}, {1739, 424, {50, 56, 60, 255}, '+'},
      {1768, 395, {220, 190, 80, 255}, 'm'}, {1739, 395, {170, 140, 50, 255}, 'm'}, {1768, 366, {60, 56, 50, 255}, 'm'},
  };
  // The marks are centred in the 28-texel face: a bar of 14 x 4 at (7, 12), a second one upright
  // for '+' and 'm' to form a plus, and a disc of 12 at (8, 8) for 'r'. A '-' gets the flat bar
  // alone.
  for (const Button& b : buttons) {
    c.Box(b.u, b.v, 28, 28, b.fill, {230, 230, 240, 255}, 2);
    if (b.mark != 'r') c.Fill(b.u + 7, b.v + 12, 14, 4, {255, 255, 255, 255});
    if (b.mark == '+' || b.mark == 'm') c.Fill(b.u + 12, b.v + 7, 4, 14, {255, 255, 255, 255});
    if (b.mark == 'r') c.Disc(b.u + 8, b.v + 8, 12, {255, 255, 255, 255});
  }
  c.Box(1739, 0, 28, 331, {20, 22, 36, 240}, {80, 90, 130, 255}, 3);
  c.Fill(265, 1557, 16, 300, {110, 190, 255, 255});
  c.Disc(1769, 310, 18, {255, 255, 255, 255});
  c.Box(1354, 627, 80, 64, {24, 28, 50, 240}, kEdge, 3);
  c.Box(1435, 627, 31, 36, {120, 120, 130, 255}, {60, 60, 70, 255}, 3);
  c.Box(1474, 717, 216, 44, {120, 70, 40, 250}, kBright, 3);
  c.Box(1474, 762, 216, 44, {90, 50, 30, 250}, kGold, 3);
  // These follow the 45-row step of the three boxes drawn at rows 1512 to 1602.
  c.Box(0, 1737, 184, 44, {70, 84, 150, 250}, {200, 210, 255, 255}, 3);
  c.Box(0, 1647, 184, 44, {40, 48, 90, 250}, kEdge, 3);
  c.Box(0, 1782, 184, 44, {60, 36, 40, 250}, {170, 110, 120, 255}, 3);
  c.Write(root, "Data/Interface/SoulSystem/soul_ui.OZT");
}

void WriteSoulIcons(const std::filesystem::path& root) {
  SheetCanvas c(1024, 368);
  const Colour tabColours[4] = {{230, 90, 70, 255}, {90, 150, 240, 255}, {90, 220, 130, 255}, {230, 190, 80, 255}};
  for (int tab = 0; tab < 4; ++tab)
    for (int i = 0; i < 4; ++i) {
      c.Box(92 * i, 92 * tab, 92, 92, {20, 20, 30, 255}, tabColours[tab], 4);
      // Offset and size change together, so the disc stays centred at 46 of 92 while it shrinks
      // from 48 to 24 texels.
      c.Disc(92 * i + 22 + 4 * i, 92 * tab + 22 + 4 * i, 48 - 8 * i, tabColours[tab]);
    }
  for (int q = 0; q < 48; ++q) {
    // Three neighbouring cells form a group and four groups share a colour, which makes each row
    // of twelve one colour. Cell 17 is column 5 of row 1: its colour index is (17 / 3) / 4 = 1 and
    // its disc has size 24 - 4 * 2 = 16.
    const Colour& t = tabColours[(q / 3) / 4];
    c.Box(368 + 52 * (q % 12), 52 * (q / 12), 52, 52, {24, 24, 36, 255}, t, 3);
    c.Disc(368 + 52 * (q % 12) + 14, 52 * (q / 12) + 14, 24 - 4 * (q % 3), t);
  }
  c.Write(root, "Data/Interface/SoulSystem/soul_icons.OZT");
}

}  // namespace

void WriteCollectionsAndSoulPictures(const std::filesystem::path& root) {
  WriteCollectionsFrame(root);
  WriteCollectionsParts(root);
  WriteSoulWindow(root);
  WriteSoulIcons(root);
}

}  // namespace qx::test
