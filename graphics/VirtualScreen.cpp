/*
 * Converts lengths and positions from virtual units to window pixels and back, reading the window
 * size and UI scale anew on each call, so results must not be kept across a resize.
 */
#include "graphics/VirtualScreen.h"

#include "app/ClientWindowContext.h"

namespace qx::client::graphics {

namespace {

// Stretching multiplies before dividing, so 640 units are exactly the window width.
int Stretch(int value, unsigned windowSize, float virtualSize) {
  return static_cast<int>(static_cast<float>(value) * static_cast<float>(windowSize) / virtualSize);
}

// The cast cuts toward zero: at scale 1.5, 5 gives 7 and -5 gives -7.
int Scale(int value, float scale) { return static_cast<int>(static_cast<float>(value) * scale); }

float Unscale(unsigned windowSize, float scale, float virtualSize) {
  // At scale 1.25 a window 1280 pixels wide spans 1024 units. A scale or window size of 0 takes
  // the fallback, avoiding an infinite or empty span.
  return scale > 0.0f && windowSize > 0 ? static_cast<float>(windowSize) / scale : virtualSize;
}

}  // namespace

PixelRect VirtualRectToPixels(int x, int y, int width, int height, bool useUiScale) {
  if (useUiScale) return {Scale(x, UiScaleX), Scale(y, UiScaleY), Scale(width, UiScaleX), Scale(height, UiScaleY)};
  return {Stretch(x, WindowPixelWidth, kVirtualScreenWidth), Stretch(y, WindowPixelHeight, kVirtualScreenHeight),
          Stretch(width, WindowPixelWidth, kVirtualScreenWidth),
          Stretch(height, WindowPixelHeight, kVirtualScreenHeight)};
}

float ScaleToWindowX(float x) { return x * UiScaleX; }
float ScaleToWindowY(float y) { return y * UiScaleY; }

float UiScreenWidth() { return Unscale(WindowPixelWidth, UiScaleX, kVirtualScreenWidth); }
float UiScreenHeight() { return Unscale(WindowPixelHeight, UiScaleY, kVirtualScreenHeight); }

}  // namespace qx::client::graphics
