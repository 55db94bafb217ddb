// The interface drawing origin as the window manager moves it: the value
// itself is the graphics device's (graphics/UIOrigin), which the 2D pass
// reads; here it is pushed and popped around deferred drawing, with the
// projection moved to match.
#pragma once

#include "graphics/UIOrigin.h"

namespace qx::ui {

using client::graphics::GetUIOriginPixelX;
using client::graphics::GetUIOriginPixelY;
using client::graphics::GetUIOriginX;
using client::graphics::GetUIOriginY;
using client::graphics::SetUIOrigin;
using client::graphics::SetUIOriginPixel;

// Saves the current UI origin, makes (x, y) current and moves the projection.
void PushUIOrigin(float x, float y);
// Restores the projection and the saved origin; (0, 0) when nothing is saved.
void PopUIOrigin();

}  // namespace qx::ui
