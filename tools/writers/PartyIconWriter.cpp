/*
 * Draws the party list icons on a PictureCanvas and saves them as PNG files. PartyIconPixels picks
 * the shape and reports its size through the two references, and WritePartyIcons passes that size
 * on to the encoder, so the pixels must be made before the encoding call.
 */
#include "tools/writers/PartyIconWriter.h"

#include <cmath>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PictureCanvas.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

CanvasColour Rgb(const uint8_t (&c)[3]) { return {c[0], c[1], c[2], 255}; }

}  // namespace

std::vector<uint8_t> PartyIconPixels(int kind, int& width, int& height) {
  if (kind == 0) {
    width = height = 10;
    PictureCanvas canvas(width, height);
    canvas.Cross(0, 0, 10, 10, 0, 3.0f, Rgb(kPartyIconXColor));
    return canvas.Pixels();
  }
  if (kind == 1) {
    // A gold ring around a dot: the leader calls the member to him.
    width = height = 27;
    PictureCanvas canvas(width, height);
    for (int y = 0; y < 27; ++y)
      for (int x = 0; x < 27; ++x) {
        // Texel 13 is the exact middle of 27. A distance of 5 falls in the dot, 7 in the untouched
        // gap and 10 in the ring.
        const float d = std::hypot(static_cast<float>(x) - 13.0f, static_cast<float>(y) - 13.0f);
        if (d <= 5.5f) canvas.Put(x, y, Rgb(kPartyIconFollowColor));
        else if (d >= 9.5f && d <= 12.5f) canvas.Put(x, y, {200, 150, 50, 255});
      }
    return canvas.Pixels();
  }
  // Reached by any kind other than 0 and 1, so an unknown kind also yields the toggle sheet.
  width = 64;
  height = 68;
  PictureCanvas canvas(width, height);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column) {
      const int x = column * 32, y = row * 34;
      canvas.Box(x, y, 32, 34, Rgb(kPartyIconArrowsColor[row][column]), {20, 18, 16, 255}, 2);
      // Buffs shown point down (hide them), hidden point up (show them).
      canvas.Arrow(x + 6, y + 4, 20, 26, row == 0, {245, 240, 225, 255});
    }
  return canvas.Pixels();
}

void WritePartyIcons(const std::filesystem::path& root) {
  constexpr const char* kFiles[3] = {"x.png", "follow.png", "arrows.png"};
  for (int kind = 0; kind < 3; ++kind) {
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = PartyIconPixels(kind, w, h);
    WriteFileUnder(root, std::string("Data/Interface/PartyIcon/") + kFiles[kind], EncodePng(w, h, 4, pixels));
  }
}

}  // namespace qx::test
