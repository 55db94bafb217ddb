/*
 * Decodes UTF-8 one code point at a time and looks up the size a style's text is shaped at.
 */
#include "html/rml/LayoutBox.h"

#include "html/rml/ComputedStyle.h"

namespace qx::rml {

char32_t NextCodepoint(const std::string& text, size_t& pos) {
  const auto c = static_cast<unsigned char>(text[pos++]);
  int extra = 0;
  char32_t code = c;
  if (c >= 0xF0) { extra = 3; code = c & 0x07; }
  else if (c >= 0xE0) { extra = 2; code = c & 0x0F; }
  else if (c >= 0xC0) { extra = 1; code = c & 0x1F; }
  else if (c >= 0x80) return 0xFFFD;
  // The bytes E2 82 AC give 0x2, 0x82 and then 0x20AC; a sequence cut off by the text's end stops
  // there.
  for (int i = 0; i < extra && pos < text.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  return code;
}

float TextSizePx(FontMetrics& fonts, const ComputedStyle& style) {
  return fonts.ShapedSize(style.Get(PropertyId::FontFamily).text, style.FontSizePx());
}

}  // namespace qx::rml
