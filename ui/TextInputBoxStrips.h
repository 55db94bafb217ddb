// The arithmetic of a text input box's picture: how its mirror is cut into
// strips and tiles of the shared 256 × 32 texture, how mirror pixels become
// texels of the box colours, when the caret shows and how far a single-line
// text scrolls. Kept apart from the box so it runs without GL or a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::ui {

inline constexpr int kInputStripWidth = 256;
inline constexpr int kInputStripHeight = 32;
// The caret's own colour over text-free pixels and anti-aliased ones.
inline constexpr uint32_t kInputCaretColour = 0xFFC8C8C8u;
// Logic ticks of one caret blink: shown for the first half.
inline constexpr int kInputCaretPeriod = 24;

// Bytes of one row of a 24-bit mirror of this pixel width (rows of whole 32-bit words).
int InputMirrorStride(int pixelWidth);

// Whether the caret shows on this blink count.
inline bool InputCaretShown(bool focused, int blinkCounter) {
  return focused && blinkCounter % kInputCaretPeriod < kInputCaretPeriod / 2;
}

// One tile of the mirror: its place in window pixels relative to the box,
// its size and the byte offset of its first pixel in the mirror.
struct InputMirrorTile {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::size_t offset = 0;
  bool operator==(const InputMirrorTile&) const = default;
};

// The strips of a single-line text of width textWidth and height stripHeight.
std::vector<InputMirrorTile> PlanInputStrips(int textWidth, int stripHeight);
// The tiles of a multi-line mirror of pixelWidth × pixelHeight.
std::vector<InputMirrorTile> PlanInputTiles(int pixelWidth, int pixelHeight);

struct InputStripColours {
  uint32_t text = 0xFFFFFFFFu;
  uint32_t background = 0xFF000000u;
  uint32_t selection = 0xFF969696u;
};

// Where the caret is in the mirror, in window pixels; shown = false hides it.
struct InputStripCaret {
  bool shown = false;
  int x = 0;
  int y = 0;
  float width = 2.0f;
  float lineHeight = 0.0f;
};

// Turns one tile of the mirror (white text on black) into texels
// (0xAABBGGRR) of the 256 × 32 buffer texels: text pixels take the text
// colour, black ones the background, anti-aliased and selected ones the
// selection colour; under the caret text shows as background and the rest
// as the caret colour. Stops at the end of the mirror.
void ColouriseInputStrip(const uint8_t* mirror, std::size_t mirrorBytes, int stride, std::size_t offset, int width,
                         int height, const InputStripCaret& caret, const InputStripColours& colours,
                         uint32_t* texels);

// The left shift of a single-line text that keeps the caret (at caretPixel,
// caretWidth wide) inside a box boxWidth pixels wide, moving the previous
// shift only as far as needed and never past the text's end or below 0.
int ScrollInputToCaret(int shift, int caretPixel, int totalWidth, int boxWidth, int caretWidth);

}  // namespace qx::ui
