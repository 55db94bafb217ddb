// The immediate-mode quads of the classic interface: textured and coloured
// rectangles (in window pixels or 640x480 units), rotated, tapered and
// diamond variants, and two number writers over glyph strips. Called inside a
// 2D pass; drawn through the current compatibility layer. A texture index
// below 0 is the raw GL name −index.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// Glyph strips of the number writers.
inline constexpr int32_t kBitmapFontDigits = 30003;  // BITMAP_FONT + 1
inline constexpr int32_t BITMAP_FONT_POWER = 31773;

// Textured rectangle; scalePosition converts x, y and scaleSize w, h by the
// UI scale. Reports its pixel rectangle as draw bounds. Alpha above 0 sets
// the colour (1, 1, 1, alpha) per vertex and leaves opaque white.
void RenderBitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                  bool scaleSize = true, bool scalePosition = true, float alpha = 0.0f);
// The same with the flags stretching over the window; no bounds report.
void RenderBitmapStretched(int32_t texture, float x, float y, float w, float h, float u, float v, float uw,
                           float vh, bool scaleSize = true, bool scalePosition = true, float alpha = 0.0f);
// UI-scaled textured rectangle tinted by a packed 0xAABBGGRR colour.
void RenderBitmapColored(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                         uint32_t color);
// Untextured rectangle: colour code 0 white, 1 black (with the alpha), any
// other code the current colour. Leaves texturing off.
void RenderColorRect(float x, float y, float w, float h, float alpha = 0.0f, int colorCode = 0,
                     bool scale = true);
void RenderColorRectStretched(float x, float y, float w, float h, float alpha = 0.0f, int colorCode = 0);
// (x, y) is the centre; turned by +angle (clockwise on screen) or −angle degrees.
void RenderBitmapRotate(int32_t texture, float x, float y, float w, float h, float angle, float u, float v,
                        float uw, float vh, bool scale = true);
void RenderBitmapRotateNegative(int32_t texture, float x, float y, float w, float h, float angle, float u, float v,
                                float uw, float vh, bool scale = true);
// Turned about the top-left corner by three Euler angles; turnUv rotates the
// picture a quarter turn inside the quad.
void RenderBitmapRotateCorner(int32_t texture, float x, float y, float w, float h, const float angles[3], float u,
                              float v, float uw, float vh, bool scale = true, bool turnUv = false);
// UI-scaled; the left edge shows only the middle half of the rows.
void RenderBitmapTapered(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh);
// Stretched; (x, y) is the centre, angle in radians; at 0 the picture's
// corners touch the midpoints of the rectangle's edges.
void RenderBitmapDiamondStretched(int32_t texture, float x, float y, float w, float h, float angleRadians, float u,
                                  float v, float uw, float vh);
// Decimal digits (and a minus sign) centred on x; returns the x after the last glyph.
float RenderNumberCentered(float x, float y, int value, float w, float h);
// Digits of the power strip from x on; returns the x after the last glyph.
float RenderNumberFromLeft(float x, float y, int value, float w, float h);

}  // namespace qx::client::graphics
