// Flat rectangles of the framework's controls: a 0xAARRGGBB colour whose
// alpha is multiplied by the control's opacity, in UI units scaled to the
// window.
#pragma once

#include <cstdint>

namespace qx::framework {

// Nothing for a width or height of 0 or less; leaves opaque white.
void FillUiRect(float x, float y, float w, float h, uint32_t color, float opacity);

// The four one-unit edges of a rectangle.
void OutlineUiRect(float x, float y, float w, float h, uint32_t color, float opacity);

// A texture over the rectangle at the opacity: its source rectangle (u, v,
// width, height in texels) when that has a size, else the whole texture
// stretched.
void DrawUiTexture(int32_t texture, const float source[4], float x, float y, float w, float h, float opacity);

}  // namespace qx::framework
