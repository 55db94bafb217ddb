// The segment from the camera through the mouse into the world: taken from
// the 3D pass's projection when the main scene opens it, and read by the
// picking and the ground clicks of the frames after.
#pragma once

namespace qx::game {

// The segment through a point of the viewport (window pixels, origin top
// left) for a view-projection matrix (column-major): from the near plane to
// the far plane. False when the matrix cannot be inverted or the viewport is empty.
bool UnprojectSegment(const float viewProjection[16], int viewportX, int viewportY, int viewportWidth,
                      int viewportHeight, float pixelX, float pixelY, float start[3], float end[3]);
// Keeps the mouse segment of the current 3D pass for the frame, and the
// pass's projection, so the segment can be aimed again before the next pass.
void CaptureMouseRay();
// The segment through another point of the window (client pixels) under the
// projection the last CaptureMouseRay kept: a press that comes with a pointer
// move in one frame acts on what lies under the press, not under the pointer
// the last pass saw. False (the segment unchanged) when no pass kept one.
bool AimMouseRayAt(float pixelX, float pixelY);
// Whether the kept segment was aimed through that point under a pass's
// projection (the pointer has not moved since).
bool MouseRayAimedAt(float pixelX, float pixelY);
// Sets the frame's segment directly (tests, and scenes that pick without a
// pass); it cannot be aimed again.
void SetMouseRay(const float start[3], const float end[3]);
void ClearMouseRay();
// The kept segment; false before a pass kept one.
bool MouseRayOfFrame(float start[3], float end[3]);

}  // namespace qx::game
