// The text of the modern name plates: measured and drawn with the glyph-atlas
// renderer in window pixels, centred on a point. The glyph atlas's default
// instance stands behind it until a test registers its own.
#pragma once

#include <cstdint>

namespace qx::ui::overhead {

class IModernPlateText {
 public:
  virtual ~IModernPlateText() = default;
  // The height of one line in window pixels.
  virtual int LineHeight() = 0;
  // The text's width in window pixels; false when the renderer could not
  // measure it (an empty text, no font).
  virtual bool Extent(const char* text, int& width) = 0;
  // Draws the text centred on centreX with its top at y, in the packed
  // colour (0xAABBGGRR).
  virtual void DrawCentred(int centreX, int y, const char* text, uint32_t colour) = 0;
};

// The registered text, or the glyph atlas's.
IModernPlateText& ModernPlateText();
// Registers a text (not owned); null restores the glyph atlas's.
void SetModernPlateText(IModernPlateText* text);

}  // namespace qx::ui::overhead
