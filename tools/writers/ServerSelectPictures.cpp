/*
 * Draws the server selection pictures in memory and writes them as wrapped JPEG or TGA files. The
 * helpers paint on a SelCanvas and hand over its texels, ServerSelectPictures pairs each buffer
 * with a path and a size, and WriteServerSelectPictures picks the encoder by the path's ending. A
 * stated size must match its buffer of width * height * 4 bytes, because the encoders get the two
 * separately.
 */
#include "tools/writers/ServerSelectPictures.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct SelRgba {
  uint8_t r, g, b, a;
};

// An RGBA canvas stored row by row from the top, four bytes a texel. Painting replaces texels,
// alpha included, without blending, so later calls cover earlier ones. Take moves the texels out
// and has to be the last call on a canvas.
class SelCanvas {
 public:
  SelCanvas(int width, int height, SelRgba fill = {0, 0, 0, 0})
      : width_(width), height_(height), texels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Fill(0, 0, width, height, fill);
  }
  // Clips the rectangle to the canvas, so parts outside are dropped and a width or height of zero
  // or less paints nothing. Put relies on this and checks no bounds itself.
  void Fill(int x, int y, int w, int h, SelRgba c) {
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
      for (int px = std::max(0, x); px < std::min(width_, x + w); ++px) Put(px, py, c);
  }
  // A one-texel frame inside the rectangle.
  void Frame(int x, int y, int w, int h, SelRgba c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
  }
  // Top to bottom from one colour to the other.
  void Gradient(int x, int y, int w, int h, SelRgba top, SelRgba bottom) {
    for (int row = 0; row < h; ++row) {
      const auto mix = [&](uint8_t a, uint8_t b) {
        // Works in int so that a falling channel gets a negative step, and divides by h - 1 so
        // that the last row is exactly the bottom colour: the load bar's red runs 120, 94, 67, 40
        // over its four rows. With a height of 1 the row takes the top colour.
        return static_cast<uint8_t>(a + (static_cast<int>(b) - a) * row / std::max(1, h - 1));
      };
      Fill(x, y + row, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
    }
  }
  // A filled triangle pointing left (towards x) or right inside the rectangle.
  void Arrow(int x, int y, int w, int h, bool pointsLeft, SelRgba c) {
    for (int row = 0; row < h; ++row) {
      const int half = h / 2;
      // The row length grows from 0 at the top to w in the middle and shrinks again: with w 18 and
      // h 21, half is 10, so row 5 is 9 texels long and row 10 is 18. An odd height keeps the
      // arrow symmetric.
      const int reach = w * (half - std::abs(row - half)) / std::max(1, half);
      // The flat side lies on the rectangle's right edge, so the longest row puts the tip at x.
      if (pointsLeft) Fill(x + w - reach, y + row, reach, 1, c);
      else Fill(x, y + row, reach, 1, c);
    }
  }
  std::vector<uint8_t> Take() { return std::move(texels_); }

 private:
  void Put(int x, int y, SelRgba c) {
    uint8_t* p = &texels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
  int width_;
  int height_;
  std::vector<uint8_t> texels_;
};

constexpr SelRgba kSelGold{214, 176, 96, 255};
constexpr SelRgba kSelDimGold{120, 96, 52, 255};

// Frames stacked top to bottom, each a bevelled panel between two colours.
std::vector<uint8_t> ServerSelButtonStrip(int w, int h, const std::vector<std::pair<SelRgba, SelRgba>>& looks, SelRgba edge) {
  SelCanvas canvas(w, h * static_cast<int>(looks.size()));
  for (size_t i = 0; i < looks.size(); ++i) {
    // Look i starts at row h * i, so the order of the looks is the order of the button states.
    // Four looks of 26 rows make the 104 rows stated for cha_bt.tga.
    const int top = h * static_cast<int>(i);
    canvas.Gradient(0, top, w, h, looks[i].first, looks[i].second);
    canvas.Frame(0, top, w, h, edge);
    canvas.Fill(1, top + 1, w - 2, 1, {255, 255, 255, 60});
  }
  return canvas.Take();
}

std::vector<uint8_t> ServerSelDecoration() {
  SelCanvas canvas(256, 128);
  // Left column frame (0, 0, 68, 95): an upright and a beam meeting at the top left.
  canvas.Fill(2, 4, 3, 89, kSelGold);
  canvas.Fill(2, 4, 60, 3, kSelGold);
  canvas.Fill(6, 9, 1, 80, kSelDimGold);
  // Right column frame (68, 0, 68, 95): the mirror image.
  canvas.Fill(68 + 63, 4, 3, 89, kSelGold);
  // A bar at x with width w moves to 68 + (68 - x - w): the beam at 2, 60 wide, lands at 68 + 6,
  // and the upright at 2, 3 wide, at 68 + 63.
  canvas.Fill(68 + 6, 4, 60, 3, kSelGold);
  canvas.Fill(68 + 61, 9, 1, 80, kSelDimGold);
  // Marker A (136, 0, 23, 29) points left at a button on its left; marker B (136, 30) right.
  canvas.Arrow(138, 4, 18, 21, true, kSelGold);
  canvas.Arrow(139, 34, 18, 21, false, kSelGold);
  return canvas.Take();
}

std::vector<uint8_t> ServerSelSolid(int w, int h, SelRgba c) {
  SelCanvas canvas(w, h, c);
  return canvas.Take();
}

std::vector<uint8_t> ServerSelLoadBar() {
  SelCanvas canvas(160, 4);
  canvas.Gradient(0, 0, 160, 4, {120, 230, 120, 255}, {40, 140, 50, 255});
  return canvas.Take();
}

}  // namespace

// The header's description box constants rest on sizes given here: 512 is the width of
// server_ex01.tga, and 52 is ten lines of 4 rows plus that picture's 12. Change them together.
std::vector<ServerSelectPicture> ServerSelectPictures() {
  const SelRgba edge{150, 126, 80, 255};
  return {
      {"Data/Interface/cha_bt.tga", 108, 104,
       ServerSelButtonStrip(108, 26,
                   {{{46, 52, 70, 235}, {24, 28, 40, 235}},
                    {{70, 78, 104, 245}, {38, 44, 62, 245}},
                    {{20, 22, 32, 245}, {40, 44, 60, 245}},
                    {{150, 118, 52, 250}, {92, 68, 28, 250}}},
                   edge)},
      {"Data/Interface/server_b2_all.tga", 193, 78,
       ServerSelButtonStrip(193, 26,
                   {{{34, 40, 56, 230}, {18, 22, 32, 230}},
                    {{60, 70, 96, 240}, {32, 38, 56, 240}},
                    {{16, 18, 26, 240}, {34, 38, 52, 240}}},
                   {96, 90, 78, 255})},
      {"Data/Interface/server_b2_loding.jpg", 160, 4, ServerSelLoadBar()},
      {"Data/Interface/server_deco_all.tga", 256, 128, ServerSelDecoration()},
      {"Data/Interface/server_ex03.tga", 4, 4, ServerSelSolid(4, 4, {10, 12, 18, 220})},
      {"Data/Interface/server_ex01.tga", 512, 12, ServerSelSolid(512, 12, {150, 126, 80, 255})},
      {"Data/Interface/server_ex02.jpg", 6, 4, ServerSelSolid(6, 4, {150, 126, 80, 255})},
  };
}

void WriteServerSelectPictures(const std::filesystem::path& root) {
  for (const ServerSelectPicture& picture : ServerSelectPictures()) {
    const std::string path = picture.relative;
    // The length test comes first because size() - 4 is unsigned and would wrap for a shorter
    // path. Any ending other than a lower-case .jpg is written as TGA.
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    if (jpeg) {
      // JPEG holds no alpha, so every fourth byte is dropped; a picture that needs translucency
      // has to be a TGA.
      std::vector<uint8_t> rgb;
      for (size_t i = 0; i < picture.rgba.size(); i += 4)
        rgb.insert(rgb.end(), {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]});
      WriteFileUnder(root, WrappedTexturePath(path), WrapImage(EncodeJpeg(picture.width, picture.height, 3, rgb), kOzjPrefix));
    } else {
      WriteFileUnder(root, WrappedTexturePath(path),
                     WrapImage(EncodeTga(picture.width, picture.height, 4, picture.rgba), kOztPrefix));
    }
  }
}

}  // namespace qx::test
