/*
 * Paints a small atlas in memory, the thumb's three rows and the two buttons, and writes it as a
 * wrapped JPEG under the given root. BarPicture owns the pixels: its constructor lays the ground
 * colour, later fills paint over it, and Wrapped encodes what has been painted by then.
 */
#include "tools/writers/ScrollBarPictureWriter.h"

#include <cstdint>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct BarRgb {
  uint8_t r, g, b;
};

constexpr int kWidth = 16;
constexpr int kHeight = 32;
constexpr int kButton = 13;
constexpr int kUpTop = 3;
constexpr int kDownTop = 16;
constexpr int kThumbWidth = 11;

// The dark blue and grey of the lists' frames, so the bar sits in them.
constexpr BarRgb kGround{12, 25, 39};
constexpr BarRgb kFace{30, 44, 60};
constexpr BarRgb kBevelLight{92, 108, 124};
constexpr BarRgb kBevelShadow{8, 14, 22};
constexpr BarRgb kArrow{196, 206, 216};
constexpr BarRgb kThumbTop{106, 123, 136};
constexpr BarRgb kThumbBody{48, 70, 94};
constexpr BarRgb kThumbBottom{18, 30, 44};

class BarPicture {
 public:
  BarPicture() : rgb_(static_cast<size_t>(kWidth) * kHeight * 3) { Fill(0, 0, kWidth, kHeight, kGround); }
  // Has no bounds check: x must stay in 0..15 and y in 0..31, for callers of Fill and Button as
  // well.
  void Set(int x, int y, BarRgb c) {
    uint8_t* t = &rgb_[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
    t[0] = c.r, t[1] = c.g, t[2] = c.b;
  }
  void Fill(int left, int top, int w, int h, BarRgb c) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) Set(x, y, c);
  }
  // A raised button face, lit along its top and left, with a 7-wide arrow in its middle.
  void Button(int top, bool pointsUp) {
    Fill(0, top, kButton, kButton, kFace);
    Fill(0, top, kButton, 1, kBevelLight);
    Fill(0, top, 1, kButton, kBevelLight);
    // The shadow edges come after the lit ones, so they win the top-right and bottom-left corners.
    Fill(0, top + kButton - 1, kButton, 1, kBevelShadow);
    Fill(kButton - 1, top, 1, kButton, kBevelShadow);
    constexpr int kRows = 4;
    const int arrowTop = top + (kButton - kRows) / 2;
    for (int row = 0; row < kRows; ++row) {
      // Pixels on each side of the centre column: an up arrow widens 1, 3, 5, 7, a down arrow
      // narrows 7 to 1. With top = 3 the arrow takes rows 7..10 and, at its widest, columns 3..9.
      const int half = pointsUp ? row : kRows - 1 - row;
      Fill(kButton / 2 - half, arrowTop + row, 2 * half + 1, 1, kArrow);
    }
  }
  std::vector<uint8_t> Wrapped() const { return WrapImage(EncodeJpeg(kWidth, kHeight, 3, rgb_), kOzjPrefix); }

 private:
  std::vector<uint8_t> rgb_;
};

}  // namespace

void WriteScrollBarPicture(const std::filesystem::path& root) {
  BarPicture p;
  p.Fill(0, 0, kThumbWidth, 1, kThumbTop);
  p.Fill(0, 1, kThumbWidth, 1, kThumbBody);
  p.Fill(0, 2, kThumbWidth, 1, kThumbBottom);
  p.Button(kUpTop, true);
  p.Button(kDownTop, false);
  WriteFileUnder(root, "Data/Interface/win_scrollbar.OZJ", p.Wrapped());
}

}  // namespace qx::test
