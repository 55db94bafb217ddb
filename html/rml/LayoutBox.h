// Where layout put an element: its border box in document pixels, its edges,
// and for text nodes the positioned runs of text on each line.
#pragma once

#include <string>
#include <vector>

namespace qx::rml {

struct Edges {
  float top = 0, right = 0, bottom = 0, left = 0;
};

struct TextRun {
  float x = 0, y = 0;  // top left of the run's line box part
  float width = 0;
  float baseline = 0;  // y of the baseline
  std::string text;
};

struct LayoutBox {
  // Border box, document coordinates.
  float x = 0, y = 0, width = 0, height = 0;
  Edges margin, border, padding;
  // Size of the content the box holds, for scrolling.
  float contentWidth = 0, contentHeight = 0;
  float scrollX = 0, scrollY = 0;
  bool visible = false;  // false for display: none and what it holds
  bool extended = false;  // an inline box already holds a fragment
  std::vector<TextRun> runs;

  float ContentX() const { return x + border.left + padding.left; }
  float ContentY() const { return y + border.top + padding.top; }
  float ContentWidth() const { return width - border.left - border.right - padding.left - padding.right; }
  float ContentHeight() const { return height - border.top - border.bottom - padding.top - padding.bottom; }
};

// Text measurement the layout needs; the glyph renderer supplies the real one.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Height above the baseline of the face at the size.
  virtual float Ascent(float sizePx) = 0;
  // Depth below the baseline, positive.
  virtual float Descent(float sizePx) = 0;
  // Horizontal advance of one code point.
  virtual float Advance(char32_t codepoint, float sizePx) = 0;
  // The size a family's text is shaped at when its style asks for sizePx;
  // the other calls take this size.
  virtual float ShapedSize(const std::string& family, float sizePx) {
    (void)family;
    return sizePx;
  }
};

class ComputedStyle;
// The shaped size of text in the style's family and font size.
float TextSizePx(FontMetrics& fonts, const ComputedStyle& style);

// Decodes the next code point of valid UTF-8 at pos (documents are repaired on load).
char32_t NextCodepoint(const std::string& text, size_t& pos);

}  // namespace qx::rml
