// The classic text drawing the control kit needs: font, colours, drawing in
// UI units and measuring in window pixels. The classic text renderer
// registers itself here; until it does, nothing is drawn and every text
// measures 0 x 0. Tests register a fixed-advance fake.
#pragma once

#include <cstdint>

namespace qx::ui {

// Font codes of the kit.
inline constexpr int kKitFontNormal = 1;
inline constexpr int kKitFontBold = 2;
inline constexpr int kKitFontBig = 3;
inline constexpr int kKitFontFixed = 4;
// The big bold face of panel titles, which a smaller text size leaves at its default size.
inline constexpr int kKitFontTitle = 5;

struct KitTextExtent {
  int cx = 0;  // window pixels
  int cy = 0;
};

class IKitTextRenderer {
 public:
  virtual ~IKitTextRenderer() = default;
  // Selects one of the kit's font codes.
  virtual void SetFont(int fontCode) = 0;
  // Selects a font by its handle (rows that carry their own font); null
  // selects nothing.
  virtual void SetFontHandle(const void* /*font*/) {}
  // The font selected now, as a handle SetFontHandle takes back (null when
  // the renderer has none), so a control that borrows a font can return it.
  virtual const void* GetFontHandle() { return nullptr; }
  virtual void SetTextColor(uint32_t color) = 0;
  virtual void SetBgColor(uint32_t color) = 0;
  virtual uint32_t GetTextColor() const = 0;
  virtual uint32_t GetBgColor() const = 0;
  // Draws the narrow text in the box (UI units; 0 = the text's own size) with
  // the classic alignment code.
  virtual void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment) = 0;
  // The text's size in window pixels in the current font.
  virtual KitTextExtent GetTextExtentPoint(const char* text) = 0;
};

// The registered renderer, or one that draws nothing and measures 0.
IKitTextRenderer& KitText();
// Registers a renderer (not owned); null restores the silent one.
void SetKitTextRenderer(IKitTextRenderer* renderer);

// The height of a line of the kit's font in UI units: what the renderer
// measures a capital and a descender to, over the vertical UI scale. The current font is left selected as the font code asks.
float KitLineHeightUnits(int fontCode);
// The step from one line of the font to the next: the window's own step in
// UI units, or the font's line when the font is taller (the minimum font
// size can make it so), so lines never run into each other.
float KitLineStep(float units, int fontCode);

// Draws with the given colours and restores the renderer's own afterwards.
void RenderTextWithColors(const char* text, int x, int y, int w, int h, uint32_t textColor, uint32_t bgColor,
                          int alignment);

}  // namespace qx::ui
