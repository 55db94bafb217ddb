// The interface drawing origin: the window manager moves the whole classic
// interface by this offset in window pixels.
#pragma once

namespace qx::ui {

// The current origin offset in window pixels; 0 until a window moves it.
float GetUIOriginPixelX();
float GetUIOriginPixelY();
// Moves the origin (the window manager, while it draws a moved window).
void SetUIOriginPixel(float x, float y);

}  // namespace qx::ui
