// The interface drawing origin: a window the player moved is drawn and fed
// the mouse under its own origin in UI units (its drag offset). The window
// manager sets it (ui/UIOrigin pushes and pops it around deferred drawing);
// the 2D pass and the text programs draw against it.
#pragma once

namespace qx::client::graphics {

// The current origin in window pixels (origin times the UI scale).
float GetUIOriginPixelX();
float GetUIOriginPixelY();
// Moves the origin to a pixel offset (the whole interface's 2D pass).
void SetUIOriginPixel(float x, float y);

// The current UI origin in UI units; (0, 0) outside a moved window.
float GetUIOriginX();
float GetUIOriginY();
// Makes (x, y) the origin without touching the projection.
void SetUIOrigin(float x, float y);

}  // namespace qx::client::graphics
