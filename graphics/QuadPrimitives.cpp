/*
 * Turns interface rectangles into pixel corners, by the UI scale or by stretching over the window,
 * and draws them through the compatibility layer. Shared helpers bind the texture and emit four
 * corners, mostly from the top-left downwards and round. Colour and texturing are state of that
 * layer and outlast a call, so the order of draws matters. The UI-scaled bitmaps, colour
 * rectangles and digits also report their pixel bounds; the stretched, rotated and tapered quads
 * do not.
 */
#include "graphics/QuadPrimitives.h"

#include <cmath>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/Math3D.h"
#include "graphics/DrawBoundsReport.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/VirtualScreen.h"

namespace qx::client::graphics {

namespace {

struct Rect {
  float x;
  float y;
  float w;
  float h;
};

// With a virtual width of 640, x = 320 lands on pixel 960 in a window 1920 wide.
float StretchX(float value) { return value * static_cast<float>(WindowPixelWidth) / kVirtualScreenWidth; }
float StretchY(float value) { return value * static_cast<float>(WindowPixelHeight) / kVirtualScreenHeight; }

// The two flags are independent, so a position already in pixels can go with a size in interface
// units.
Rect UiScaled(Rect r, bool scalePosition, bool scaleSize) {
  if (scalePosition) {
    r.x *= UiScaleX;
    r.y *= UiScaleY;
  }
  if (scaleSize) {
    r.w *= UiScaleX;
    r.h *= UiScaleY;
  }
  return r;
}

Rect Stretched(Rect r, bool scalePosition, bool scaleSize) {
  if (scalePosition) {
    r.x = StretchX(r.x);
    r.y = StretchY(r.y);
  }
  if (scaleSize) {
    r.w = StretchX(r.w);
    r.h = StretchY(r.h);
  }
  return r;
}

void ReportBounds(const Rect& r) { ReportDrawBounds(r.x, r.y, r.w, r.h); }

// The axis-aligned fan: top-left, bottom-left, bottom-right, top-right, in
// white of the alpha and opaque white after when alpha is set, else in the
// current colour.
void TexturedFan(int32_t texture, const Rect& r, float u, float v, float uw, float vh, float alpha) {
  CompatSetTexture(texture);
  const CompatQuadCorners2D corners{{{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}},
                                    {{u, v}, {u, v + vh}, {u + uw, v + vh}, {u + uw, v}}};
  // An alpha of 0 does not mean invisible: the quad takes the current colour, which
  // RenderBitmapColored and the digit writers depend on.
  if (alpha > 0.0f) {
    const float white[4] = {1.0f, 1.0f, 1.0f, alpha};
    CompatQuad2D(corners, white);
    CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  } else {
    CompatQuad2D(corners, nullptr);
  }
}

void ColorRect(const Rect& r, float alpha, int colorCode) {
  DisableTexture(false);
  CompatSetTexture2D(false);
  CompatBegin(kCompatTriangleFan);
  const float corners[4][2] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
  for (const auto& corner : corners) {
    // With alpha 0 the colour code is ignored and the caller's current colour fills the rectangle.
    if (alpha > 0.0f) {
      if (colorCode == 0) CompatColor4f(1.0f, 1.0f, 1.0f, alpha);
      if (colorCode == 1) CompatColor4f(0.0f, 0.0f, 0.0f, alpha);
    }
    CompatVertex2f(corner[0], corner[1]);
    if (alpha > 0.0f) CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  }
  CompatEnd();
}

// Corners relative to a pivot, rotated by the Euler angles and drawn at pivot + corner.
void RotatedFan(int32_t texture, float px, float py, const float corners[4][2], const float angles[3], float u,
                float v, float uw, float vh, bool turnUv) {
  Matrix34 m = {};
  EulerDegreesToMatrix(angles, m);
  const float uvs[4][2] = {{u, v}, {u, v + vh}, {u + uw, v + vh}, {u + uw, v}};
  CompatSetTexture(texture);
  CompatQuadCorners2D quad{};
  for (int i = 0; i < 4; ++i) {
    // Corners are turned about the origin and the pivot is added afterwards, so the pivot stays in
    // place. The turned z is dropped, so a tilt out of the screen plane only flattens the picture,
    // without perspective.
    const float local[3] = {corners[i][0], corners[i][1], 0.0f};
    float turned[3] = {};
    RotateVector(local, m, turned);
    // The turn maps (u, v) to (v, 1 - u). For a full picture the top-left corner samples (0, 1)
    // instead of (0, 0), and the bottom-left (1, 1) instead of (0, 1).
    quad.uv[i][0] = turnUv ? uvs[i][1] : uvs[i][0];
    quad.uv[i][1] = turnUv ? 1.0f - uvs[i][0] : uvs[i][1];
    quad.xy[i][0] = px + turned[0];
    quad.xy[i][1] = py + turned[1];
  }
  CompatQuad2D(quad, nullptr);
}

void CentredRotation(int32_t texture, float x, float y, float w, float h, float angle, float u, float v, float uw,
                     float vh, bool scale) {
  // Scaling comes before the rotation; with unequal UI scales, scaling turned corners would skew
  // the rectangle.
  if (scale) {
    x *= UiScaleX;
    y *= UiScaleY;
    w *= UiScaleX;
    h *= UiScaleY;
  }
  // Half sizes on both sides of the origin make (x, y) the centre: 40 by 20 runs from (-20, -10)
  // to (20, 10).
  const float corners[4][2] = {{-w * 0.5f, -h * 0.5f}, {-w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, {w * 0.5f, -h * 0.5f}};
  const float angles[3] = {0.0f, 0.0f, angle};
  RotatedFan(texture, x, y, corners, angles, u, v, uw, vh, false);
}

// A strip of digit glyphs; the strips hold no minus sign, so a minus is a
// flat bar in the current colour across the middle of its cell.
struct GlyphStrip {
  int32_t texture;
  float columnWidth;  // in texture space
  // Also in texture space: the width sampled from the left edge of a column.
  float glyphWidth;
  // The v of the glyphs' lower edge; their upper edge is at v = 0.
  float bottom;
  float advance;  // of the glyph width
};

void MinusBar(const Rect& cell) {
  // With texturing on, the bar would sample the bound texture instead of being a flat colour.
  CompatSetTexture2D(false);
  CompatBegin(kCompatTriangleFan);
  // A cell of 20 by 20 gives a bar 12 wide and 2 high.
  const float left = cell.x + cell.w * 0.2f;
  const float right = cell.x + cell.w * 0.8f;
  const float top = cell.y + cell.h * 0.45f;
  const float bottom = cell.y + cell.h * 0.55f;
  CompatVertex2f(left, top);
  CompatVertex2f(left, bottom);
  CompatVertex2f(right, bottom);
  CompatVertex2f(right, top);
  CompatEnd();
  // The digits are glyphs of a texture: texturing is on again for them.
  CompatSetTexture2D(true);
}

float RenderDigits(const GlyphStrip& strip, float x, float y, int value, float w, float h, bool centred) {
  const std::string text = std::to_string(value);
  // The minus counts as a character here: -25 at width 10 starts 15 left of x.
  if (centred) x -= static_cast<float>(text.size()) * w * 0.5f;
  for (const char c : text) {
    // Only the cell is scaled; x stays in interface units, so the returned value can be passed
    // straight on as the next x.
    const Rect cell = UiScaled({x, y, w, h}, true, true);
    ReportBounds(cell);
    if (c == '-') {
      MinusBar(cell);
    } else {
      // The text holds only digits after a possible minus, so the column is 0 to 9. In a strip
      // with columns of 0.0625, '3' starts at 0.1875.
      const float u0 = static_cast<float>(c - '0') * strip.columnWidth;
      TexturedFan(strip.texture, cell, u0, 0.0f, strip.glyphWidth, strip.bottom, 0.0f);
    }
    x += w * strip.advance;
  }
  return x;
}

}  // namespace

void RenderBitmap(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                  bool scaleSize, bool scalePosition, float alpha) {
  // UiScaled takes the position flag first, the reverse of this function's parameters. Both are
  // bool, so a swap would compile unnoticed.
  const Rect r = UiScaled({x, y, w, h}, scalePosition, scaleSize);
  ReportBounds(r);
  TexturedFan(texture, r, u, v, uw, vh, alpha);
}

void RenderBitmapStretched(int32_t texture, float x, float y, float w, float h, float u, float v, float uw,
                           float vh, bool scaleSize, bool scalePosition, float alpha) {
  // The position flag goes first here too, against the order of the parameters.
  TexturedFan(texture, Stretched({x, y, w, h}, scalePosition, scaleSize), u, v, uw, vh, alpha);
}

void RenderBitmapColored(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh,
                         uint32_t color) {
  const Rect r = UiScaled({x, y, w, h}, true, true);
  ReportBounds(r);
  // Red is the lowest byte: 0x80FF0000 gives red 0, green 0, blue 1 and alpha 128 / 255, about
  // 0.5.
  CompatColor4f(static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 24) & 0xFF) / 255.0f);
  // The alpha argument must stay 0, as a positive one would replace the tint with white.
  TexturedFan(texture, r, u, v, uw, vh, 0.0f);
  // Without this the tint would carry over to later quads drawn in the current colour.
  CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void RenderColorRect(float x, float y, float w, float h, float alpha, int colorCode, bool scale) {
  const Rect r = UiScaled({x, y, w, h}, scale, scale);
  ReportBounds(r);
  ColorRect(r, alpha, colorCode);
}

void RenderColorRectStretched(float x, float y, float w, float h, float alpha, int colorCode) {
  ColorRect(Stretched({x, y, w, h}, true, true), alpha, colorCode);
}

void RenderBitmapRotate(int32_t texture, float x, float y, float w, float h, float angle, float u, float v,
                        float uw, float vh, bool scale) {
  CentredRotation(texture, x, y, w, h, angle, u, v, uw, vh, scale);
}

void RenderBitmapRotateNegative(int32_t texture, float x, float y, float w, float h, float angle, float u, float v,
                                float uw, float vh, bool scale) {
  CentredRotation(texture, x, y, w, h, -angle, u, v, uw, vh, scale);
}

void RenderBitmapRotateCorner(int32_t texture, float x, float y, float w, float h, const float angles[3], float u,
                              float v, float uw, float vh, bool scale, bool turnUv) {
  if (scale) {
    x *= UiScaleX;
    y *= UiScaleY;
    w *= UiScaleX;
    h *= UiScaleY;
  }
  // The top-left corner lies on the origin, which makes it the pivot, unlike in CentredRotation.
  const float corners[4][2] = {{0.0f, 0.0f}, {0.0f, h}, {w, h}, {w, 0.0f}};
  RotatedFan(texture, x, y, corners, angles, u, v, uw, vh, turnUv);
}

void RenderBitmapTapered(int32_t texture, float x, float y, float w, float h, float u, float v, float uw, float vh) {
  const Rect r = UiScaled({x, y, w, h}, true, true);
  CompatSetTexture(texture);
  // The outline stays a plain rectangle; only the texture rows differ. With v = 0 and vh = 1 the
  // left edge samples 0.25 to 0.75 and the right edge 0 to 1.
  CompatQuad2D({{{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}},
                {{u, v + vh * 0.25f}, {u, v + vh * 0.75f}, {u + uw, v + vh}, {u + uw, v}}},
               nullptr);
}

void RenderBitmapDiamondStretched(int32_t texture, float x, float y, float w, float h, float angleRadians, float u,
                                  float v, float uw, float vh) {
  const Rect r = Stretched({x, y, w, h}, true, true);
  const float hw = r.w * 0.5f;
  const float hh = r.h * 0.5f;
  const float c = std::cos(angleRadians);
  const float s = std::sin(angleRadians);
  CompatSetTexture(texture);
  CompatBegin(kCompatTriangleFan);
  CompatTexCoord2f(u, v);
  // At angle 0 the four corners are right, bottom, left and top of the centre, with (u, v) on the
  // right one. Other angles move them along an ellipse with half axes hw and hh, so a rectangle
  // that is not square changes shape as it turns.
  CompatVertex2f(r.x + hw * c, r.y - hh * s);
  CompatTexCoord2f(u, v + vh);
  CompatVertex2f(r.x + hw * s, r.y + hh * c);
  CompatTexCoord2f(u + uw, v + vh);
  CompatVertex2f(r.x - hw * c, r.y + hh * s);
  CompatTexCoord2f(u + uw, v);
  CompatVertex2f(r.x - hw * s, r.y - hh * c);
  CompatEnd();
}

float RenderNumberCentered(float x, float y, int value, float w, float h) {
  // Columns of 16 / 256 equal the glyph width of 0.0625, so neighbouring digits adjoin without a
  // gap. The advance of 0.7 makes cells overlap: at width 10 they start 7 apart.
  static constexpr GlyphStrip kStrip{kBitmapFontDigits, 16.0f / 256.0f, 0.0625f, 0.5f, 0.7f};
  return RenderDigits(kStrip, x, y, value, w, h, true);
}

float RenderNumberFromLeft(float x, float y, int value, float w, float h) {
  // 36 / 512 is exactly 0.0703125, so '9' spans 0.6328125 to 0.703125. Three digits at width 20
  // return x + 45.
  static constexpr GlyphStrip kStrip{BITMAP_FONT_POWER, 36.0f / 512.0f, 0.0703125f, 0.90625f, 0.75f};
  return RenderDigits(kStrip, x, y, value, w, h, false);
}

}  // namespace qx::client::graphics
