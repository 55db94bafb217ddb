#include "tools/writers/RowBarPictureWriter.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// A filled rectangle of texels with a rim two texels wide in the rim colour.
void FillBox(std::vector<uint8_t>& px, int left, int top, int width, int height, Rgb fill, Rgb rim) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const bool edge = y < top + 2 || y >= top + height - 2 || x < left + 2 || x >= left + width - 2;
      const Rgb c = edge ? rim : fill;
      uint8_t* t = &px[(static_cast<size_t>(y) * kRowBarPictureWidth + static_cast<size_t>(x)) * 4];
      t[0] = c.r;
      t[1] = c.g;
      t[2] = c.b;
      t[3] = 255;
    }
}

}  // namespace

std::vector<uint8_t> RowBarPicturePixels() {
  std::vector<uint8_t> px(static_cast<size_t>(kRowBarPictureWidth) * kRowBarPictureHeight * 4, 0);
  // The header tab: warm brown under the gold captions.
  FillBox(px, 0, 0, 56, 23, {72, 52, 30}, {130, 100, 56});
  // The plain row: the caps' rims are drawn 10 texels wide into 6 units, the
  // middle piece stretches its 10 texels without a rim across the row.
  FillBox(px, 422, 0, 10, 20, {38, 42, 54}, {70, 76, 92});
  FillBox(px, 444, 0, 10, 20, {38, 42, 54}, {70, 76, 92});
  FillBox(px, 432, 0, 10, 20, {38, 42, 54}, {38, 42, 54});
  for (int x = 432; x < 442; ++x)
    for (int y : {0, 1, 18, 19}) {
      uint8_t* t = &px[(static_cast<size_t>(y) * kRowBarPictureWidth + static_cast<size_t>(x)) * 4];
      t[0] = 70, t[1] = 76, t[2] = 92;
    }
  // Hovered and chosen rows, each with square caps and a stretched middle.
  FillBox(px, 0, 33, 506, 58, {58, 78, 120}, {96, 122, 170});
  FillBox(px, 0, 91, 506, 58, {150, 104, 28}, {240, 196, 96});
  return px;
}

void WriteRowBarPicture(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Interface/HUD/newui_action_control.OZT",
                 WrapImage(EncodeTga(kRowBarPictureWidth, kRowBarPictureHeight, 4, RowBarPicturePixels(), true),
                           kOztPrefix));
}

}  // namespace qx::test
