/*
 * Turns UI rectangles into scissor boxes and holds one active for a scope. The constructor saves
 * the current box, intersects with it and sets the result; the destructor restores it, so nested
 * clips only narrow and must end in reverse order.
 */
#include "framework/UiClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ClientWindowContext.h"
#include "graphics/VirtualScreen.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

// Casting a NaN or out-of-range float to int is undefined, so such values are replaced or capped
// first.
int ClipPixels(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 1.0e9f) return 1000000000;
  if (value <= -1.0e9f) return -1000000000;
  return static_cast<int>(value);
}

}  // namespace

client::graphics::ScissorBox ClipBoxFor(float x, float y, float w, float h, int windowHeight,
                                        const client::graphics::ScissorBox& enclosing) {
  const int px = ClipPixels(client::graphics::ScaleToWindowX(x));
  const int py = ClipPixels(client::graphics::ScaleToWindowY(y));
  const int pw = ClipPixels(client::graphics::ScaleToWindowX(w > 0.0f ? w : 0.0f));
  const int ph = ClipPixels(client::graphics::ScaleToWindowY(h > 0.0f ? h : 0.0f));
  // 64-bit edges: the flip against the window height must not wrap.
  long long left = px;
  // UI y runs down while scissor y runs up. In a 600-pixel window, a box at pixel y 100 with
  // height 50 has its bottom edge at 450 and its top at 500.
  long long bottom = static_cast<long long>(windowHeight) - ph - py;
  long long right = left + pw;
  long long top = bottom + ph;
  if (enclosing.enabled) {
    left = std::max<long long>(left, enclosing.x);
    bottom = std::max<long long>(bottom, enclosing.y);
    right = std::min<long long>(right, static_cast<long long>(enclosing.x) + std::max(enclosing.width, 0));
    top = std::min<long long>(top, static_cast<long long>(enclosing.y) + std::max(enclosing.height, 0));
  }
  client::graphics::ScissorBox box;
  box.enabled = true;
  box.x = static_cast<int>(std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  box.y = static_cast<int>(std::clamp<long long>(bottom, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Boxes that don't overlap leave right below left; the clamp makes that a zero width, so nothing
  // is drawn.
  box.width = static_cast<int>(std::clamp<long long>(right - left, 0, std::numeric_limits<int>::max()));
  box.height = static_cast<int>(std::clamp<long long>(top - bottom, 0, std::numeric_limits<int>::max()));
  return box;
}

ScopedUiClip::ScopedUiClip(float x, float y, float w, float h) : saved_(client::graphics::GetScissorBox()) {
  box_ = ClipBoxFor(x, y, w, h, static_cast<int>(client::WindowPixelHeight), saved_);
  ui::KitDraw().Flush();
  client::graphics::SetScissorBox(box_);
}

ScopedUiClip::~ScopedUiClip() {
  // Queued drawing must go out while this clip is still set, or it would be drawn under the
  // restored one.
  ui::KitDraw().Flush();
  client::graphics::SetScissorBox(saved_);
}

}  // namespace qx::framework
