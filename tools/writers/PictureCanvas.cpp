/*
 * Paints simple shapes into an RGBA buffer. The shapes all end in Put, which clips to the picture,
 * so they may hang over its edges. A painted point replaces the old one, alpha included, with no
 * blending, so later shapes cover earlier ones.
 */
#include "tools/writers/PictureCanvas.h"

#include <cmath>

namespace qx::test {

PictureCanvas::PictureCanvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

void PictureCanvas::Put(int x, int y, CanvasColour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &px_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void PictureCanvas::Fill(int x, int y, int w, int h, CanvasColour c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Put(i, j, c);
}

// The edge colour fills the whole box first and the inside is painted over it. When twice the
// thickness reaches the width or height, the inner loops do not run and only edge colour remains.
void PictureCanvas::Box(int x, int y, int w, int h, CanvasColour fill, CanvasColour edge, int thickness) {
  Fill(x, y, w, h, edge);
  Fill(x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness, fill);
}

void PictureCanvas::Gradient(int x, int y, int w, int h, CanvasColour top, CanvasColour bottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 makes the last row exactly the bottom colour; a single row takes the top
    // colour. With h = 5, row 2 has t = 0.5, so 0 to 200 gives 100.
    const float t = h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f;
    const auto mix = [t](uint8_t a, uint8_t b) {
      return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    Fill(x, y + j, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
  }
}

void PictureCanvas::Arrow(int x, int y, int w, int h, bool down, CanvasColour c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(w) - 0.5f;
      float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(h);
      if (!down) v = 1.0f - v;
      // The half width is 0.315 of the cell at v = 0.3 and shrinks to nothing at v = 0.72, the
      // tip. Flipping v above turns the same shape upwards.
      if (v >= 0.3f && v <= 0.72f && std::fabs(u) <= (0.72f - v) * 0.75f) Put(x + i, y + j, c);
    }
}

void PictureCanvas::Cross(int x, int y, int w, int h, int inset, float thickness, CanvasColour c) {
  const float span = static_cast<float>(w - 2 * inset);
  for (int j = inset; j < h - inset; ++j)
    for (int i = inset; i < w - inset; ++i) {
      const float u = static_cast<float>(i - inset) + 0.5f;
      // Scales rows to the width's span so the diagonals meet the corners of a cell that is not
      // square: 10 columns by 20 rows move v by 0.5 a row. The thickness is thus measured along a
      // row.
      const float v = (static_cast<float>(j - inset) + 0.5f) * span / static_cast<float>(h - 2 * inset);
      if (std::fabs(u - v) <= thickness * 0.5f || std::fabs(u + v - span) <= thickness * 0.5f) Put(x + i, y + j, c);
    }
}

}  // namespace qx::test
