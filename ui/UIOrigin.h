// The interface drawing origin: a window the player moved is drawn and fed
// the mouse under its own origin in UI units (its drag offset), set by the
// placement registry around the window and pushed and popped around deferred
// drawing, with the projection moved to match.
#pragma once

namespace qx::ui {

// The current origin in window pixels (origin times the UI scale).
float GetUIOriginPixelX();
float GetUIOriginPixelY();
// Moves the origin to a pixel offset (the whole interface's 2D pass).
void SetUIOriginPixel(float x, float y);

// The current UI origin in UI units; (0, 0) outside a moved window.
float GetUIOriginX();
float GetUIOriginY();
// Makes (x, y) the origin without touching the projection (the registry's
// scopes push their own).
void SetUIOrigin(float x, float y);
// Saves the current UI origin, makes (x, y) current and moves the projection.
void PushUIOrigin(float x, float y);
// Restores the projection and the saved origin; (0, 0) when nothing is saved.
void PopUIOrigin();

}  // namespace qx::ui
