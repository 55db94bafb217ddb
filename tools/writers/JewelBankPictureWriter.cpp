#include "tools/writers/JewelBankPictureWriter.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/PictureCanvas.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr CanvasColour kGold{200, 160, 80};
constexpr CanvasColour kDeepGold{120, 92, 48};

CanvasColour Rgb(const uint8_t (&c)[3]) { return {c[0], c[1], c[2], 255}; }

// A framed piece of the window: a fill with gold edges on the sides named.
void JewelFramePiece(PictureCanvas& canvas, int x, int y, int w, int h, CanvasColour fill, bool top, bool bottom) {
  canvas.Fill(x, y, w, h, fill);
  canvas.Fill(x, y, 4, h, kGold);
  canvas.Fill(x + w - 4, y, 4, h, kGold);
  canvas.Fill(x + 4, y, 2, h, kDeepGold);
  canvas.Fill(x + w - 6, y, 2, h, kDeepGold);
  if (top) canvas.Fill(x, y, w, 4, kGold);
  if (bottom) canvas.Fill(x, y + h - 4, w, 4, kGold);
}

void RowPiece(PictureCanvas& canvas, int x, int y, const uint8_t (&fill)[3], CanvasColour edge) {
  canvas.Box(x, y, 121, 33, Rgb(fill), edge, 2);
  // Rounded corners: the outermost texels of each corner stay clear.
  for (int cx : {x, x + 120})
    for (int cy : {y, y + 32}) canvas.Put(cx, cy, {0, 0, 0, 0});
}

void ButtonPiece(PictureCanvas& canvas, int x, int y, const uint8_t (&fill)[3], CanvasColour edge) {
  canvas.Box(x, y, 18, 18, Rgb(fill), edge, 2);
  canvas.Arrow(x + 4, y + 3, 10, 12, true, {235, 225, 190, 255});
}

}  // namespace

std::vector<uint8_t> JewelBankAtlasPixels() {
  PictureCanvas canvas(kJewelAtlasWidth, kJewelAtlasHeight);
  const CanvasColour body = Rgb(kJewelAtlasBodyColor);
  // The frame: top with the title's ground, the red band under it, the body and the bottom.
  JewelFramePiece(canvas, 330, 0, 321, 73, {38, 29, 24, 255}, true, false);
  canvas.Gradient(340, 8, 301, 60, {46, 34, 26, 255}, {30, 24, 22, 255});
  JewelFramePiece(canvas, 330, 80, 321, 60, Rgb(kJewelAtlasBandColor), false, false);
  canvas.Fill(336, 80, 309, 2, kGold);
  canvas.Fill(336, 138, 309, 2, kGold);
  JewelFramePiece(canvas, 0, 60, 321, 240, body, false, false);
  JewelFramePiece(canvas, 0, 300, 321, 81, body, false, true);
  canvas.Gradient(6, 340, 309, 37, Rgb(kJewelAtlasBodyColor), {40, 32, 26, 255});
  // The close cross, plain and under the pointer.
  canvas.Box(681, 80, 21, 20, Rgb(kJewelAtlasCloseColor), kGold, 1);
  canvas.Cross(681, 80, 21, 20, 5, 2.2f, {240, 210, 170, 255});
  canvas.Box(660, 100, 21, 20, {210, 70, 40, 255}, {255, 220, 140, 255}, 1);
  canvas.Cross(660, 100, 21, 20, 5, 2.2f, {255, 255, 255, 255});
  // The rows: plain, pressed and under the pointer.
  RowPiece(canvas, 662, 2, kJewelAtlasRowColor, {110, 90, 55, 255});
  RowPiece(canvas, 662, 42, kJewelAtlasRowPressedColor, {230, 190, 100, 255});
  RowPiece(canvas, 792, 2, kJewelAtlasRowHoveredColor, {200, 165, 90, 255});
  // The withdraw buttons: ready, under the pointer, nothing to withdraw.
  ButtonPiece(canvas, 710, 80, kJewelAtlasButtonColor, {150, 200, 120, 255});
  ButtonPiece(canvas, 730, 80, kJewelAtlasButtonHoveredColor, {210, 240, 170, 255});
  ButtonPiece(canvas, 750, 80, kJewelAtlasButtonEmptyColor, {120, 120, 124, 255});
  return canvas.Pixels();
}

void WriteJewelBankPicture(const std::filesystem::path& root) {
  WriteFileUnder(root, "Data/Interface/JewelBank/jewelbank_ui.png",
                 EncodePng(kJewelAtlasWidth, kJewelAtlasHeight, 4, JewelBankAtlasPixels()));
}

}  // namespace qx::test
