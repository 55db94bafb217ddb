// Conversions between world points and screen points through the camera
// matrix and the screen-projection values of the current pass, without
// reading GL state back. Only points in front of the camera (camera-space
// z < 0) have a screen position.
#pragma once

namespace qx::client::graphics {

// Window pixels, top-left origin: x = centre x − trunc(c.x / tx / c.z),
// y = trunc(c.y / ty / c.z) + centre y with c the camera-space point.
void WorldToScreenPixel(const float world[3], int& x, int& y);
// The same without truncation.
void WorldToScreenPixelF(const float world[3], float& x, float& y);
// WorldToScreenPixel, then each divided by the UI scale and truncated: a point
// of the 640x480 virtual screen.
void WorldToScreen(const float world[3], int& x, int& y);
// The world point under a virtual-screen point (UI-scaled, or stretched over
// the window), at the far depth (zoom ratio clamped to 1..2.4 times the far
// plane) or at depth 2000. Refreshes CameraPosition from the camera matrix
// first; out may be null.
void ScreenToWorld(int x, int y, float* out, bool far, bool stretched);

}  // namespace qx::client::graphics
