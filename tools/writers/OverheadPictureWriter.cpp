/*
 * Draws three kinds of picture with plain rectangle fills into a byte raster, then encodes and
 * wraps them: TGA for the two that need alpha, JPEG for the target label. Fill does all the
 * painting, and later fills overwrite earlier ones. WriteOverheadPictures is the entry point that
 * puts the results into the game folder.
 */
#include "tools/writers/OverheadPictureWriter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

// Replaces texels without blending and without clipping, so the rectangle must lie inside the
// buffer. The components value must match the buffer's layout, as it sets the step between texels;
// with 3, the alpha is not written.
void Fill(std::vector<uint8_t>& px, int width, int x0, int y0, int w, int h, Rgba c, int components = 4) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                       static_cast<size_t>(components)];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      if (components == 4) p[3] = c.a;
    }
}

// A dark translucent box with a gold frame and a lighter band under the
// name row, over a transparent rest.
std::vector<uint8_t> BalloonPicture() {
  const int n = kBalloonPictureSize;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
  // The body goes first, because the one-texel frame lines that follow overwrite its outer rows
  // and columns, the last being row 85 and column 117.
  Fill(px, n, 0, 0, 118, 86, {20, 16, 28, 200});
  Fill(px, n, 0, 0, 118, 1, {212, 164, 76, 255});
  Fill(px, n, 0, 85, 118, 1, {212, 164, 76, 255});
  Fill(px, n, 0, 0, 1, 86, {212, 164, 76, 255});
  Fill(px, n, 117, 0, 1, 86, {212, 164, 76, 255});
  Fill(px, n, 4, 20, 110, 1, {120, 96, 60, 220});
  return WrapImage(EncodeTga(n, n, 4, px), kOztPrefix);
}

// One coloured disc per cell, its colour from the cell number.
std::vector<uint8_t> NpcIconSheet() {
  const int w = 8 * kNpcIconCell, h = 4 * kNpcIconCell;
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 0);
  for (int cell = 0; cell < 32; ++cell) {
    // Cell 9 is column 1, row 1, so its centre is (77, 77). A radius of 22 around offset 25 covers
    // offsets 3 to 47, which keeps each disc within its 52-texel cell.
    const int cx = (cell % 8) * kNpcIconCell + 25, cy = (cell / 8) * kNpcIconCell + 25;
    // Both ramps stay within a byte: cell 31 gives red 235 and green 76.
    const Rgba c{static_cast<uint8_t>(80 + cell * 5), static_cast<uint8_t>(200 - cell * 4), 90, 255};
    for (int y = cy - 22; y <= cy + 22; ++y)
      for (int x = cx - 22; x <= cx + 22; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 22 * 22) Fill(px, w, x, y, 1, 1, c);
  }
  return WrapImage(EncodeTga(w, h, 4, px), kOztPrefix);
}

// The target label behind a pointed player's name: a dark bar with a light edge.
std::vector<uint8_t> CursorIdPicture() {
  std::vector<uint8_t> px(static_cast<size_t>(128 * 32 * 3), 0);
  Fill(px, 128, 0, 0, 128, 32, {24, 24, 32}, 3);
  Fill(px, 128, 0, 0, 128, 2, {150, 140, 110}, 3);
  Fill(px, 128, 0, 30, 128, 2, {150, 140, 110}, 3);
  return WrapImage(EncodeJpeg(128, 32, 3, px), kOzjPrefix);
}

}  // namespace

void WriteOverheadPictures(const std::filesystem::path& root) {
  const std::vector<uint8_t> balloon = BalloonPicture();
  for (const char* path : {"Data/Interface/character_ex.OZT", "Data/Interface/HUD/character_ex(1).OZT",
                           "Data/Interface/HUD/character_ex(2).OZT"})
    WriteFileUnder(root, path, balloon);
  WriteFileUnder(root, "Data/Interface/NpcIcons/npcicons_ui.OZT", NpcIconSheet());
  WriteFileUnder(root, "Data/Interface/newui_cursorid_wnd.OZJ", CursorIdPicture());
}

}  // namespace qx::test
