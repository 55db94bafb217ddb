#include "tools/writers/FriendButtonPictureWriter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HudPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct ButtonRgb {
  uint8_t r, g, b;
};

// Muted bronze, the tone of the bar's gold rim, so the plate reads as part of the bar.
constexpr ButtonRgb kPlateFace{78, 70, 60};
constexpr ButtonRgb kPlateShadow{30, 27, 24};
constexpr ButtonRgb kPlateLight{140, 130, 112};
constexpr ButtonRgb kFigure{190, 182, 160};
constexpr ButtonRgb kCalling{232, 206, 120};
constexpr ButtonRgb kPaper{222, 214, 190};
constexpr ButtonRgb kPaperLine{112, 100, 80};

// Two friends side by side: heads over shoulders ('#').
constexpr const char* kFriends[] = {
    "..###....###..", ".#####..#####.", ".#####..#####.", "..###....###..", "..............",
    ".#####..#####.", "#######.######", "#######.######", nullptr,
};
// One figure calling: raised arms beside the head.
constexpr const char* kCaller[] = {
    "#...###...#", "#..#####..#", ".#.#####.#.", "..#.###.#..", "...#####...",
    "..#######..", ".#########.", ".#########.", nullptr,
};

class Picture {
 public:
  Picture(int width, int height, ButtonRgb fill) : width_(width), height_(height) {
    rgb_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    Fill(0, 0, width, height, fill);
  }
  void Set(int x, int y, ButtonRgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* t = &rgb_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3];
    t[0] = c.r, t[1] = c.g, t[2] = c.b;
  }
  void Fill(int left, int top, int w, int h, ButtonRgb c) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) Set(x, y, c);
  }
  void Glyph(const char* const* rows, int left, int top, ButtonRgb c) {
    for (int y = 0; rows[y] != nullptr; ++y)
      for (int x = 0; rows[y][x] != 0; ++x)
        if (rows[y][x] == '#') Set(left + x, top + y, c);
  }
  void Write(const std::filesystem::path& root, const std::string& relative) const {
    WriteFileUnder(root, relative, WrapImage(EncodeJpeg(width_, height_, 3, rgb_), kOzjPrefix));
  }

 private:
  int width_, height_;
  std::vector<uint8_t> rgb_;
};

// The plate pressed into the bar: shadowed along its top and left, lit along
// its bottom and right, the two friends on its face.
Picture PushedPlate() {
  Picture p(64, 32, kPlateFace);
  constexpr int kW = 52, kH = 18;
  p.Fill(0, 0, kW, 2, kPlateShadow);
  p.Fill(0, 0, 2, kH, kPlateShadow);
  p.Fill(2, kH - 2, kW - 2, 2, kPlateLight);
  p.Fill(kW - 2, 2, 2, kH - 2, kPlateLight);
  p.Glyph(kFriends, 9, 5, kFigure);
  // Outside the drawn 52 x 18 the picture repeats the face, so no edge bleeds in.
  return p;
}

// Frame 0 blinks over the bar while the window is closed, frame 1 over the
// pushed plate: each on the ground it is drawn over.
Picture CallingFigure() {
  const ButtonRgb bar{kHudBaseColor[0], kHudBaseColor[1], kHudBaseColor[2]};
  Picture p(32, 32, bar);
  p.Fill(0, 14, 32, 18, kPlateFace);
  p.Glyph(kCaller, 7, 3, kCalling);
  p.Glyph(kCaller, 7, 17, kCalling);
  return p;
}

Picture Envelope() {
  Picture p(16, 16, kPaper);
  constexpr int kW = 15, kH = 9;
  for (int x = 0; x < kW; ++x) p.Set(x, 0, kPaperLine), p.Set(x, kH - 1, kPaperLine);
  for (int y = 0; y < kH; ++y) p.Set(0, y, kPaperLine), p.Set(kW - 1, y, kPaperLine);
  // The flap: a V from the top corners to the middle.
  for (int x = 1; x < kW - 1; ++x) {
    const int y = x <= kW / 2 ? x / 2 + 1 : (kW - 1 - x) / 2 + 1;
    p.Set(x, y, kPaperLine);
  }
  return p;
}

}  // namespace

void WriteFriendButtonPictures(const std::filesystem::path& root) {
  PushedPlate().Write(root, "Data/Interface/win_push.OZJ");
  CallingFigure().Write(root, "Data/Interface/win_man.OZJ");
  Envelope().Write(root, "Data/Interface/win_letter.OZJ");
}

}  // namespace qx::test
