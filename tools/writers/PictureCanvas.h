// An RGBA picture of any size, transparent at first, that the interface
// picture writers paint their flat shapes on (boxes with edges, vertical
// runs of colour, arrows, crosses) before encoding it.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::test {

struct CanvasColour {
  uint8_t r, g, b, a = 255;
};

class PictureCanvas {
 public:
  PictureCanvas(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGBA texels, rows from the top.
  const std::vector<uint8_t>& Pixels() const { return px_; }

  // Points outside the picture are left alone.
  void Put(int x, int y, CanvasColour c);
  void Fill(int x, int y, int w, int h, CanvasColour c);
  // A filled box inside an edge of the given thickness.
  void Box(int x, int y, int w, int h, CanvasColour fill, CanvasColour edge, int thickness);
  // A vertical run from the top colour to the bottom one.
  void Gradient(int x, int y, int w, int h, CanvasColour top, CanvasColour bottom);
  // A triangle pointing down (or up) in the middle of the cell.
  void Arrow(int x, int y, int w, int h, bool down, CanvasColour c);
  // Two diagonals of the given thickness across the cell, inset by `inset`.
  void Cross(int x, int y, int w, int h, int inset, float thickness, CanvasColour c);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> px_;
};

}  // namespace qx::test
