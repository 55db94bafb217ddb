/*
 * Draws a framed image as up to nine patches. The rectangle is scaled to window pixels, both the
 * source and the target are cut by the insets, and each patch is stretched on its own.
 */
#include "framework/NineSlice.h"

#include "graphics/VirtualScreen.h"
#include "ui/kit/ImageHelpers.h"

namespace qx::framework {

namespace {

float ClampInset(float value, float low, float high) {
  if (!(value > low)) return low;  // NaN as well
  return value > high ? high : value;
}

// Limits a pair of insets to 0..size each and scales them down together when
// their sum exceeds the size.
void FitInsetPair(float& first, float& second, float size) {
  // With size 40, insets 50 and 10 are first cut to 40 and 10; their sum of 50 is too much, so
  // both shrink by 40/50 to 32 and 8.
  first = ClampInset(first, 0.0f, size);
  second = ClampInset(second, 0.0f, size);
  const float sum = first + second;
  if (sum > size && sum > 0.0f) {
    first *= size / sum;
    second *= size / sum;
  }
}

void DrawSlicePatch(int32_t texture, float x, float y, float w, float h, float u, float v, float sw, float sh,
               float alpha) {
  if (alpha > 0.0f) {
    ui::RenderImageScaledAlphaPixels(texture, x, y, w, h, u, v, sw, sh, alpha);
  } else {
    ui::RenderImageScaledPixels(texture, x, y, w, h, u, v, sw, sh);
  }
}

}  // namespace

void DrawNineSlice(int32_t texture, float x, float y, float width, float height, const float source[4],
                   const float insets[4], float alpha) {
  // Written as negated comparisons so that NaN sizes are refused too.
  if (texture < 0 || !(width > 0.0f) || !(height > 0.0f)) return;
  const float px = client::graphics::ScaleToWindowX(x);
  const float py = client::graphics::ScaleToWindowY(y);
  const float pw = client::graphics::ScaleToWindowX(width);
  const float ph = client::graphics::ScaleToWindowY(height);
  const float u = source[0];
  const float v = source[1];
  const float sw = source[2] > 0.0f ? source[2] : pw;
  const float sh = source[3] > 0.0f ? source[3] : ph;

  const bool anyInset = insets[0] > 0.0f || insets[1] > 0.0f || insets[2] > 0.0f || insets[3] > 0.0f;
  // Without insets or a given source size there is nothing to cut, so the image is drawn as one
  // patch.
  if (!anyInset || !(source[2] > 0.0f) || !(source[3] > 0.0f)) {
    DrawSlicePatch(texture, px, py, pw, ph, u, v, sw, sh, alpha);
    return;
  }

  float sl = insets[0];
  float st = insets[1];
  float sr = insets[2];
  float sb = insets[3];
  FitInsetPair(sl, sr, sw);
  FitInsetPair(st, sb, sh);
  // Corners take as many window pixels as they have texels, and shrink only when the target is too
  // small: insets of 8 and 8 on 10 pixels become 5 and 5, while the source cut stays at 8.
  float dl = sl;
  float dt = st;
  float dr = sr;
  float db = sb;
  FitInsetPair(dl, dr, pw);
  FitInsetPair(dt, db, ph);

  // With px 0, pw 100, a source 32 wide at 0 and insets of 8, the target cuts are 0, 8, 92, 100
  // and the source cuts 0, 8, 24, 32: the middle stretches 16 texels over 84 pixels.
  const float dx[4] = {px, px + dl, px + pw - dr, px + pw};
  const float dy[4] = {py, py + dt, py + ph - db, py + ph};
  const float su[4] = {u, u + sl, u + sw - sr, u + sw};
  const float sv[4] = {v, v + st, v + sh - sb, v + sh};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const float w = dx[column + 1] - dx[column];
      const float h = dy[row + 1] - dy[row];
      const float tw = su[column + 1] - su[column];
      const float th = sv[row + 1] - sv[row];
      // Patches with no area, such as the edge of a zero inset, are left out.
      if (!(w > 0.0f) || !(h > 0.0f) || !(tw > 0.0f) || !(th > 0.0f)) continue;
      DrawSlicePatch(texture, dx[column], dy[row], w, h, su[column], sv[row], tw, th, alpha);
    }
  }
}

}  // namespace qx::framework
