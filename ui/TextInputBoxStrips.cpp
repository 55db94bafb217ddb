/*
 * Plans how a mirror is cut into tiles, colours one tile at a time and works out the scroll of a
 * single line, keeping no state between calls. A tile's byte offset is the link between the steps:
 * the planners build it from row, column and stride, and the colouring step recovers row and
 * column from it to place the caret. Both sides must therefore use the same stride and strip size.
 */
#include "ui/TextInputBoxStrips.h"

#include <algorithm>

namespace qx::ui {

namespace {

// Bytes a strip column of the shared texture covers in the mirror.
constexpr std::size_t kStripColumnBytes = static_cast<std::size_t>(kInputStripWidth) * 3;

// Cuts a length into full pieces and the remainder (a full piece when it divides).
std::vector<int> Pieces(int length, int piece) {
  // A length of 600 in pieces of 256 gives 256, 256 and 88; 512 gives two full pieces, and 0 or
  // less gives none.
  std::vector<int> pieces;
  for (int start = 0; start < length; start += piece) pieces.push_back(std::min(piece, length - start));
  return pieces;
}

}  // namespace

// Rounds up to a multiple of 4 bytes: 101 pixels need 303 bytes and get 304, while 100 pixels need
// exactly 300.
int InputMirrorStride(int pixelWidth) { return ((pixelWidth * 24 + 31) / 8) & ~3; }

std::vector<InputMirrorTile> PlanInputStrips(int textWidth, int stripHeight) {
  std::vector<InputMirrorTile> strips;
  if (stripHeight <= 0) return strips;
  int column = 0;
  for (const int width : Pieces(textWidth, kInputStripWidth)) {
    strips.push_back({column * kInputStripWidth, 0, width, stripHeight, column * kStripColumnBytes});
    ++column;
  }
  return strips;
}

std::vector<InputMirrorTile> PlanInputTiles(int pixelWidth, int pixelHeight) {
  std::vector<InputMirrorTile> tiles;
  const auto stride = static_cast<std::size_t>(InputMirrorStride(pixelWidth));
  const std::vector<int> widths = Pieces(pixelWidth, kInputStripWidth);
  const std::vector<int> heights = Pieces(pixelHeight, kInputStripHeight);
  for (std::size_t row = 0; row < heights.size(); ++row) {
    for (std::size_t column = 0; column < widths.size(); ++column) {
      tiles.push_back({static_cast<int>(column) * kInputStripWidth, static_cast<int>(row) * kInputStripHeight,
                       widths[column], heights[row],
                       row * kInputStripHeight * stride + column * kStripColumnBytes});
    }
  }
  return tiles;
}

void ColouriseInputStrip(const uint8_t* mirror, std::size_t mirrorBytes, int stride, std::size_t offset, int width,
                         int height, const InputStripCaret& caret, const InputStripColours& colours,
                         uint32_t* texels) {
  if (mirror == nullptr || texels == nullptr || stride <= 0) return;
  const auto rowBytes = static_cast<std::size_t>(stride);
  // The caret in this tile's own pixels.
  const int left = caret.x - kInputStripWidth * static_cast<int>((offset % rowBytes) / kStripColumnBytes);
  const int top = caret.y - kInputStripHeight * static_cast<int>(offset / (rowBytes * kInputStripHeight));
  const int right = static_cast<int>(static_cast<float>(left) + caret.width);
  const int bottom = static_cast<int>(static_cast<float>(top) + caret.lineHeight);
  const int rows = std::min(height, kInputStripHeight);
  const int columns = std::min(width, kInputStripWidth);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const std::size_t source = offset + static_cast<std::size_t>(j) * rowBytes + static_cast<std::size_t>(i) * 3;
      // Offsets only grow within a tile, so nothing after this pixel can be inside the mirror
      // either.
      if (source >= mirrorBytes) return;
      const bool underCaret = caret.shown && i >= left && i < right && j >= top && j < bottom;
      const uint8_t value = mirror[source];
      uint32_t texel = 0;
      if (value == 255) {
        texel = underCaret ? colours.background : colours.text;
      } else if (value == 0) {
        texel = underCaret ? kInputCaretColour : colours.background;
      } else {
        texel = underCaret ? kInputCaretColour : colours.selection;
      }
      texels[j * kInputStripWidth + i] = texel;
    }
  }
}

int ScrollInputToCaret(int shift, int caretPixel, int totalWidth, int boxWidth, int caretWidth) {
  const int visible = std::max(1, boxWidth - caretWidth);
  // With 98 visible pixels, a caret at 150 moves the shift from 0 to 52. If the text then shrinks
  // to 120, the last step pulls it back to 22, leaving no gap on the right.
  if (caretPixel - shift > visible) shift = caretPixel - visible;
  if (caretPixel < shift) shift = caretPixel;
  if (totalWidth - shift < visible) shift = std::max(0, totalWidth - visible);
  return std::max(0, shift);
}

}  // namespace qx::ui
