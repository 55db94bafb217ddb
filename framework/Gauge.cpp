/*
 * Draws a value from 0 to 1 as a bar or as a ring. Render applies the bindings, reads position,
 * opacity and value once, and hands them to one of the two shapes. The bar crops its fill image
 * along with its rectangle, so the picture is revealed rather than squeezed; the ring is built as
 * an untextured triangle strip and uses colours only.
 */
#include "framework/Gauge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/FrameworkFill.h"
#include "framework/StripLayer.h"
#include "graphics/VirtualScreen.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Angle 0 points right and y grows downward, so -90 is the top of the ring and a growing sweep
// runs clockwise.
constexpr float kRingStartDegrees = -90.0f;

// A null source becomes all zeros, which RenderBar reads as "no source size given".
void CopyGaugeRect(float (&to)[4], const float* from) {
  for (int i = 0; i < 4; ++i) to[i] = from != nullptr ? from[i] : 0.0f;
}

void DrawImage(int32_t texture, float x, float y, float w, float h, float su, float sv, float sw, float sh,
               float opacity) {
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, opacity);
  ui::RenderImageScaledAlpha(texture, x, y, w, h, su, sv, sw, sh, opacity);
}

// An arc of the ring between the radii, in window pixels.
void DrawRing(float cx, float cy, float outer, float inner, float start, float sweep, uint32_t color, float opacity) {
  if (!(outer > 0.0f) || !(inner > 0.0f) || !(sweep > 0.0f)) return;
  namespace gfx = client::graphics;
  const float px = gfx::ScaleToWindowX(cx);
  const float py = gfx::ScaleToWindowY(cy);
  // Each axis is scaled on its own, so the ring turns into an ellipse when the window's two scales
  // differ.
  const float outerX = gfx::ScaleToWindowX(outer);
  const float outerY = gfx::ScaleToWindowY(outer);
  const float innerX = gfx::ScaleToWindowX(inner);
  const float innerY = gfx::ScaleToWindowY(inner);
  IFrameworkStripLayer& strips = FrameworkStrips();
  ui::IKitDrawLayer& draw = ui::KitDraw();
  strips.DisableTexture();
  draw.SetColor(static_cast<float>((color >> 16) & 0xFFu) / 255.0f, static_cast<float>((color >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(color & 0xFFu) / 255.0f, static_cast<float>(color >> 24) / 255.0f * opacity);
  const int segments = SFControlGauge::RingSegments(sweep);
  std::vector<float> xy;
  // Each step adds an outer and an inner point, four floats; a full ring of 60 segments has 61
  // pairs, the last closing on the first.
  xy.reserve(static_cast<size_t>(segments + 1) * 4);
  for (int i = 0; i <= segments; ++i) {
    const float angle = (start + static_cast<float>(i) / static_cast<float>(segments) * sweep) * kDegreesToRadians;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    xy.insert(xy.end(), {px + c * outerX, py + s * outerY, px + c * innerX, py + s * innerY});
  }
  strips.TriangleStrip(xy);
  draw.EnableAlphaTestWhite();
}

}  // namespace

// One segment per 6 degrees, at least 8 and at most 3600: 90 degrees gives 15, and 30 degrees
// gives 8 instead of 5.
int SFControlGauge::RingSegments(float sweep) {
  const float steps = std::fabs(sweep) / 6.0f;
  // A sweep of many turns (or none a float can count) keeps the strip bounded.
  if (!(steps < 3600.0f)) return 3600;
  return std::max(8, static_cast<int>(steps));
}

// A provider, when set, takes precedence over the stored value. NaN counts as empty, and the rest
// is clamped so that the fill cannot outgrow the control.
float SFControlGauge::GetValue() const {
  float v = valueProvider_ ? valueProvider_() : value_;
  if (std::isnan(v)) return 0.0f;
  if (v < 0.0f) v = 0.0f;
  if (v > 1.0f) v = 1.0f;
  return v;
}

void SFControlGauge::SetTrackImage(int32_t texture, const float source[4]) {
  trackTexture_ = texture;
  CopyGaugeRect(trackSource_, source);
}

void SFControlGauge::SetFillImage(int32_t texture, const float source[4]) {
  fillTexture_ = texture;
  CopyGaugeRect(fillSource_, source);
}

void SFControlGauge::Render() {
  // Runs before the visibility test so that changes made by the bindings count in this frame.
  ApplyBindings();
  if (!visible_) return;
  int ix = 0;
  int iy = 0;
  GetAbsolutePosition(ix, iy);
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  const float v = GetValue();
  const float x = static_cast<float>(ix);
  const float y = static_cast<float>(iy);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  if (circular_) {
    RenderRing(x, y, w, h, v, opacity);
  } else {
    RenderBar(x, y, w, h, v, opacity);
  }
}

void SFControlGauge::RenderBar(float x, float y, float w, float h, float v, float opacity) const {
  // Texture number 30000 selects the flat colour. The show flag matters only in that case; an
  // image is drawn regardless of it.
  if (trackTexture_ != 30000) {
    DrawImage(trackTexture_, x, y, w, h, trackSource_[0], trackSource_[1], trackSource_[2] > 0.0f ? trackSource_[2] : w,
              trackSource_[3] > 0.0f ? trackSource_[3] : h, opacity);
  } else if (showTrack_) {
    FillUiRect(x, y, w, h, trackColor_, opacity);
  }
  if (!(v > 0.0f)) return;
  const float fw = w * v;
  const float fh = h * v;
  // Without a source size the control's own size is used, as texels.
  const float sw = fillSource_[2] > 0.0f ? fillSource_[2] : w;
  const float sh = fillSource_[3] > 0.0f ? fillSource_[3] : h;
  const float u0 = fillSource_[0];
  const float v0 = fillSource_[1];
  // Left to right is the default: a width of 200 at 0.25 fills the left 50 units from the left
  // quarter of the source.
  float dest[4] = {x, y, fw, h};
  float source[4] = {u0, v0, sw * v, sh};
  switch (fillDirection_) {
    case kFillRightToLeft:
      // Anchored at the right edge: the same 50 units start at x + 150 and show the source's right
      // quarter.
      dest[0] = x + w - fw;
      source[0] = u0 + sw - sw * v;
      break;
    case kFillTopToBottom:
      dest[2] = w;
      dest[3] = fh;
      source[2] = sw;
      source[3] = sh * v;
      break;
    case kFillBottomToTop:
      // Anchored at the bottom: a height of 40 at 0.25 fills 10 units from y + 30, using the
      // lowest quarter of the source.
      dest[1] = y + h - fh;
      dest[2] = w;
      dest[3] = fh;
      source[1] = v0 + sh - sh * v;
      source[2] = sw;
      source[3] = sh * v;
      break;
    default:
      break;
  }
  if (fillTexture_ != 30000) {
    DrawImage(fillTexture_, dest[0], dest[1], dest[2], dest[3], source[0], source[1], source[2], source[3], opacity);
  } else if (showFill_) {
    FillUiRect(dest[0], dest[1], dest[2], dest[3], fillColor_, opacity);
  }
}

void SFControlGauge::RenderRing(float x, float y, float w, float h, float v, float opacity) const {
  const float d = std::min(w, h);
  if (!(d > 0.0f)) return;
  const float outer = d / 2.0f;
  // The hole's radius never goes below 1, which DrawRing needs to be positive. A diameter of 40
  // with thickness 6 gives radii 20 and 14; thickness 30 gives 20 and 1.
  const float inner = outer - ringThickness_ > 1.0f ? outer - ringThickness_ : 1.0f;
  const float cx = x + w / 2.0f;
  const float cy = y + h / 2.0f;
  if (showTrack_) DrawRing(cx, cy, outer, inner, kRingStartDegrees, 360.0f, trackColor_, opacity);
  // Drawn after the track so that it lies on top; a value of 0.25 sweeps 90 degrees, from the top
  // to the right.
  if (showFill_ && v > 0.0f) DrawRing(cx, cy, outer, inner, kRingStartDegrees, v * 360.0f, fillColor_, opacity);
}

}  // namespace qx::framework
