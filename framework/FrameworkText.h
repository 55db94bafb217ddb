// Text drawing and measuring of the framework's controls through the kit's
// text renderer (the classic text renderer once it is registered). Colours
// are 0xAARRGGBB; the renderer takes them as bytes with the alpha
// multiplied by the control's opacity.
#pragma once

#include <cstdint>
#include <string>

#include "app/UiFonts.h"

namespace qx::framework {

// The font; null selects the normal interface font.
void SelectUiFont(const client::UiFont* font);
// Text and background colour, each alpha times its opacity (truncated).
void SetUiTextColors(uint32_t textColor, float textOpacity, uint32_t backgroundColor, float backgroundOpacity);
// The text in the box (UI units) with the classic alignment code, no shadow.
void DrawUiText(int x, int y, const std::string& text, int boxWidth, int boxHeight, int alignment);
// The text's width in window pixels in the selected font.
int MeasureUiTextPixels(const std::string& text);

// 0xAARRGGBB with its alpha times the opacity, as the renderer's packed
// 0xAABBGGRR.
uint32_t ToRendererColor(uint32_t color, float opacity);

}  // namespace qx::framework
