// The 640x480-unit virtual screen the classic interface is laid out on, and
// its conversion to window pixels: by the UI scale factors, or by plain
// stretching over the window.
#pragma once

namespace qx::client::graphics {

inline constexpr float kVirtualScreenWidth = 640.0f;
inline constexpr float kVirtualScreenHeight = 480.0f;

// A rectangle in window pixels, top-left corner, y down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Each value times UiScaleX / UiScaleY (useUiScale), or stretched by window
// width / 640 and window height / 480; every result truncated.
PixelRect VirtualRectToPixels(int x, int y, int width, int height, bool useUiScale);
// x * UiScaleX and y * UiScaleY.
float ScaleToWindowX(float x);
float ScaleToWindowY(float y);
// The whole window in UI-scaled units (window pixels over UiScaleX /
// UiScaleY): what a full-screen layer drawn UI-scaled spans. The virtual
// screen's size before the window sets the scale.
float UiScreenWidth();
float UiScreenHeight();

}  // namespace qx::client::graphics
