/*
 * Passes fonts, colours, text and measuring on to the shared kit renderer. Font and colours stay
 * set there, so a caller selects them before drawing or measuring.
 */
#include "framework/FrameworkText.h"

#include "ui/kit/KitText.h"

namespace qx::framework {

// Swaps red and blue and scales the alpha: 0x80FF4000 at opacity 0.5 becomes 0x400040FF.
uint32_t ToRendererColor(uint32_t color, float opacity) {
  const uint32_t r = (color >> 16) & 0xFFu;
  const uint32_t g = (color >> 8) & 0xFFu;
  const uint32_t b = color & 0xFFu;
  float scaled = static_cast<float>((color >> 24) & 0xFFu) * opacity;
  // Also turns NaN into 0; converting NaN or a negative float to unsigned would be undefined.
  if (!(scaled > 0.0f)) scaled = 0.0f;
  if (scaled > 255.0f) scaled = 255.0f;
  const uint32_t a = static_cast<uint32_t>(scaled);
  return a << 24 | b << 16 | g << 8 | r;
}

void SelectUiFont(const client::UiFont* font) {
  // Falls back first to the client's normal font, then to the kit's own when that is null too.
  if (font == nullptr) font = client::UiFontNormal;
  if (font != nullptr) {
    ui::KitText().SetFontHandle(font);
  } else {
    ui::KitText().SetFont(ui::kKitFontNormal);
  }
}

void SetUiTextColors(uint32_t textColor, float textOpacity, uint32_t backgroundColor, float backgroundOpacity) {
  ui::KitText().SetBgColor(ToRendererColor(backgroundColor, backgroundOpacity));
  ui::KitText().SetTextColor(ToRendererColor(textColor, textOpacity));
}

void DrawUiText(int x, int y, const std::string& text, int boxWidth, int boxHeight, int alignment) {
  ui::KitText().RenderText(x, y, text.c_str(), boxWidth, boxHeight, alignment);
}

int MeasureUiTextPixels(const std::string& text) {
  if (text.empty()) return 0;
  return ui::KitText().GetTextExtentPoint(text.c_str()).cx;
}

}  // namespace qx::framework
