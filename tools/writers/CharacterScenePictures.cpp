/*
 * Draws the scene pictures in code and writes them as wrapped TGA and JPEG files below a root
 * folder. Each picture function paints a Canvas back to front and returns it; the writer then
 * encodes it, cutting the loading picture into four pieces first. Pixels are RGBA bytes, rows from
 * the top, and painting replaces what was there without blending. Pictures with transparency go
 * out as TGA, since the JPEG route drops alpha.
 */
#include "tools/writers/CharacterScenePictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct Rgba8 {
  uint8_t r, g, b, a;
};

// An RGBA drawing surface. Writes are clipped to its bounds, so shapes may hang over an edge;
// reads through Crop are not clipped.
class Canvas {
 public:
  Canvas(int w, int h, Rgba8 fill) : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h * 4) { Fill(0, 0, w, h, fill); }
  void Set(int x, int y, Rgba8 c) {
    // Every shape paints through this test, which keeps the index below inside the buffer.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
  void Fill(int x, int y, int w, int h, Rgba8 c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Set(i, j, c);
  }
  void Disc(float cx, float cy, float radius, Rgba8 c) {
    // Scans the bounding square and keeps the pixels whose distance from the centre is at most the
    // radius. Squares are compared, which avoids a root.
    for (int j = static_cast<int>(cy - radius); j <= static_cast<int>(cy + radius); ++j)
      for (int i = static_cast<int>(cx - radius); i <= static_cast<int>(cx + radius); ++i)
        if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= radius * radius) Set(i, j, c);
  }
  std::vector<uint8_t> Rgb() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(w_) * h_ * 3);
    for (size_t i = 0; i < pixels_.size(); i += 4) rgb.insert(rgb.end(), {pixels_[i], pixels_[i + 1], pixels_[i + 2]});
    return rgb;
  }
  std::vector<uint8_t> Tga() const { return WrapImage(EncodeTga(w_, h_, 4, pixels_, true), kOztPrefix); }
  std::vector<uint8_t> Jpeg() const { return WrapImage(EncodeJpeg(w_, h_, 3, Rgb()), kOzjPrefix); }
  // The rectangle must lie wholly inside this canvas, because the source pixels are read without a
  // bounds test.
  Canvas Crop(int x, int y, int w, int h) const {
    Canvas part(w, h, {0, 0, 0, 0});
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const uint8_t* p = &pixels_[(static_cast<size_t>(y + j) * w_ + x + i) * 4];
        part.Set(i, j, {p[0], p[1], p[2], p[3]});
      }
    return part;
  }

 private:
  int w_, h_;
  std::vector<uint8_t> pixels_;
};

// Goes linearly from a at t = 0 to b at t = 1 and drops the fraction: Mix(18, 150, 0.5) is 84. The
// clamp keeps the cast within a byte.
uint8_t Mix(int a, int b, float t) { return static_cast<uint8_t>(std::clamp(a + (b - a) * t, 0.0f, 255.0f)); }

// 800 x 600: a dusk sky over a dark ridge with a pale moon and a gold band.
Canvas LoadingPicture() {
  Canvas c(800, 600, {0, 0, 0, 255});
  for (int y = 0; y < 600; ++y) {
    // Dividing by 599, the last row, makes t reach exactly 1 at the bottom.
    const float t = y / 599.0f;
    const Rgba8 sky{Mix(18, 150, t), Mix(24, 80, t), Mix(60, 40, t), 255};
    c.Fill(0, y, 800, 1, sky);
  }
  c.Disc(610, 150, 60, {235, 228, 200, 255});
  for (int x = 0; x < 800; ++x) {
    // The two waves add at most 40 + 25, so the ridge stays between rows 365 and 495, well below
    // the moon, which ends at row 210.
    const int ridge = 430 + static_cast<int>(40 * std::sin(x / 70.0) + 25 * std::sin(x / 23.0));
    c.Fill(x, ridge, 1, 600 - ridge, {20, 16, 22, 255});
  }
  // Painted after the ridge, whose columns run down to the bottom and would cover the band.
  c.Fill(0, 540, 800, 6, {200, 160, 80, 255});
  return c;
}

// The base classes' cells: a head and shoulders in the class's colour on a dark card.
Canvas PortraitAtlas() {
  static constexpr std::array<Rgba8, 7> kColours = {{{100, 158, 255, 255},
                                                     {255, 97, 82, 255},
                                                     {102, 255, 140, 255},
                                                     {204, 115, 255, 255},
                                                     {255, 209, 89, 255},
                                                     {255, 128, 204, 255},
                                                     {255, 158, 64, 255}}};
  Canvas c(4 * kPortraitPitchX, 2 * kPortraitPitchY, {0, 0, 0, 0});
  for (int b = 0; b < 8; ++b) {
    const int x = (b % 4) * kPortraitPitchX;
    const int y = (b / 4) * kPortraitPitchY;
    // There are seven colours for eight cells, so the last cell reuses the first colour.
    const Rgba8 colour = kColours[static_cast<size_t>(b < 7 ? b : 0)];
    // The card is 4 pixels smaller than the pitch both ways, which leaves a transparent gap
    // between cells.
    c.Fill(x, y, 180, 132, {26, 28, 36, 255});
    c.Disc(x + 90.0f, y + 50.0f, 24.0f, colour);
    // The shoulders widen by one pixel on each side per row, from 40 to 138, and end on the card's
    // last row, 82 + 49 = 131.
    for (int j = 0; j < 50; ++j) c.Fill(x + 90 - 20 - j, y + 82 + j, 40 + 2 * j, 1, colour);
  }
  return c;
}

// A gold emblem with a bar, on transparency.
Canvas Logo() {
  Canvas c(256, 96, {0, 0, 0, 0});
  const Rgba8 gold{232, 186, 92, 255};
  for (int j = -40; j <= 40; ++j) {
    // Gives a diamond: one pixel wide at the tips (j = -40 and 40) and 81 at the middle row.
    const int half = 40 - std::abs(j);
    c.Fill(48 - half, 48 + j, 2 * half + 1, 1, gold);
  }
  c.Disc(48, 48, 16, {60, 40, 20, 255});
  c.Fill(100, 34, 140, 10, gold);
  c.Fill(100, 52, 110, 10, {200, 160, 80, 255});
  return c;
}

// The selection window's strip atlas: the banner above the enter button and the card strip.
Canvas StripAtlas() {
  Canvas c(1024, 1024, {0, 0, 0, 0});
  for (int j = 0; j < 39; ++j) {
    // t is 0 on the middle row and 1 on the outer rows. The banner therefore narrows from 230
    // pixels at x 300 to 190 at x 320, pointed evenly at both sides.
    const float t = std::abs(j - 19) / 19.0f;
    c.Fill(300 + static_cast<int>(20 * t), 1 + j, 230 - static_cast<int>(40 * t), 1,
           {Mix(250, 150, t), Mix(210, 110, t), Mix(120, 50, t), 220});
  }
  for (int j = 0; j < 30; ++j) {
    // Alpha fades with the colour: 0 on the first row, 230 on row 15 and 15 on the last, since row
    // 29 has t = 14/15.
    const float t = std::abs(j - 15) / 15.0f;
    c.Fill(640, 920 + j, 212, 1, {Mix(230, 90, t), Mix(190, 70, t), Mix(110, 30, t), Mix(230, 0, t)});
  }
  return c;
}

enum class Glyph { kPlus, kArrow, kCross };

// A strip of four 54 x 30 frames (normal, hover, pressed, disabled) with the button's sign.
Canvas ButtonStrip(Glyph glyph) {
  Canvas c(54, 120, {0, 0, 0, 0});
  const Rgba8 faces[4] = {{96, 72, 40, 255}, {140, 104, 56, 255}, {64, 48, 28, 255}, {70, 70, 70, 255}};
  for (int f = 0; f < 4; ++f) {
    const int y = f * 30;
    // The whole frame is filled with the rim colour first; the smaller face on top leaves a rim of
    // 2 pixels.
    c.Fill(0, y, 54, 30, {200, 160, 90, 255});
    c.Fill(2, y + 2, 50, 26, faces[f]);
    const Rgba8 sign = f == 3 ? Rgba8{140, 140, 140, 255} : Rgba8{250, 235, 200, 255};
    switch (glyph) {
      case Glyph::kPlus:
        c.Fill(19, y + 13, 16, 4, sign);
        c.Fill(25, y + 7, 4, 16, sign);
        break;
      case Glyph::kArrow:
        // Two mirrored halves grow from 2 to 9 pixels wide towards the middle and form a triangle
        // pointing right. The comma keeps both fills inside the loop without braces.
        for (int j = 0; j < 8; ++j) c.Fill(21, y + 7 + j, j + 2, 1, sign), c.Fill(21, y + 22 - j, j + 2, 1, sign);
        break;
      case Glyph::kCross:
        for (int j = 0; j < 14; ++j) c.Fill(20 + j, y + 8 + j, 3, 1, sign), c.Fill(33 - j, y + 8 + j, 3, 1, sign);
        break;
    }
  }
  return c;
}

}  // namespace

void WriteCharacterScenePictures(const std::filesystem::path& root) {
  const Canvas loading = LoadingPicture();
  // The pieces tile the 800 x 600 picture without overlap: 400 + 400 across and 512 + 88 down.
  // Each must stay inside it, as Crop requires.
  const struct {
    const char* file;
    int x, y, w, h;
  } pieces[] = {{"Data/Interface/LSBg01.OZJ", 0, 0, 400, 512},
                {"Data/Interface/LSBg02.OZJ", 400, 0, 400, 512},
                {"Data/Interface/LSBg03.OZJ", 0, 512, 400, 88},
                {"Data/Interface/LSBg04.OZJ", 400, 512, 400, 88}};
  for (const auto& piece : pieces)
    WriteFileUnder(root, piece.file, loading.Crop(piece.x, piece.y, piece.w, piece.h).Jpeg());
  WriteFileUnder(root, "Data/Interface/mdchar_ui.OZT", PortraitAtlas().Tga());
  WriteFileUnder(root, "Data/Engine/HUD/loading/QxVarnel-logo.OZT", Logo().Tga());
  WriteFileUnder(root, "Data/Interface/HUD/CharacterSelect_I1.OZT", StripAtlas().Tga());
  WriteFileUnder(root, "Data/Interface/b_create.OZT", ButtonStrip(Glyph::kPlus).Tga());
  WriteFileUnder(root, "Data/Interface/b_connect.OZT", ButtonStrip(Glyph::kArrow).Tga());
  WriteFileUnder(root, "Data/Interface/b_delete.OZT", ButtonStrip(Glyph::kCross).Tga());
}

}  // namespace qx::test
