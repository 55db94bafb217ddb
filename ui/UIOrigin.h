// The interface drawing origin: the window manager moves the whole classic
// interface by this offset in window pixels, and a window moved by the user
// is drawn under its own origin in UI units, pushed and popped around it.
#pragma once

namespace qx::ui {

// The current origin offset in window pixels; 0 until a window moves it.
float GetUIOriginPixelX();
float GetUIOriginPixelY();
// Moves the origin (the window manager, while it draws a moved window).
void SetUIOriginPixel(float x, float y);

// The current UI origin in UI units; (0, 0) outside a moved window.
float GetUIOriginX();
float GetUIOriginY();
// Saves the current UI origin and makes (x, y) current.
void PushUIOrigin(float x, float y);
// Restores the saved origin; (0, 0) when nothing is saved.
void PopUIOrigin();

}  // namespace qx::ui
