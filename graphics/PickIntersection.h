// The tests the mouse picks the world with: a segment against a convex face
// with a running nearest hit, and a segment against an oriented box.
#pragma once

namespace qx::client::graphics {

// The nearest hit of the current picking pass.
struct PickState {
  float nearestDistance = 0.0f;  // ray parameter of the nearest recorded hit
  float nearestPoint[3] = {};    // written only by recorded hits
};

// The process-wide pick state.
PickState& GetPickState();
// Nearest distance = 9999999, before a picking pass.
void ResetPickDistance();

// The segment a..b against a face of 3 or 4 vertices (v4 unused for 3) with
// normal n; only faces turned towards the segment and nearer than the
// nearest hit count. With record set a hit becomes the nearest hit.
bool IntersectRayFace(const float a[3], const float b[3], int vertexCount, const float v1[3], const float v2[3],
                      const float v3[3], const float v4[3], const float n[3], bool record);
// The point inside the convex polygon projected across axis 1 (x), 2 (y) or
// 4 (z); the normal's component on that axis picks the winding. A point on
// an edge is outside.
bool IsPointInFace(const float point[3], int vertexCount, const float v1[3], const float v2[3], const float v3[3],
                   const float v4[3], int axis, float normalComponent);
// Whether the segment's and the box's projections on axis l overlap
// (touching counts); the box is o + s0·e0 + s1·e1 + s2·e2, each s in 0..1.
bool SegmentBoxOverlapOnAxis(const float l[3], const float a[3], const float b[3], const float o[3],
                             const float e0[3], const float e1[3], const float e2[3]);
// The segment meets the box unless one of the axes d×e0, d×e1, d×e2, e0, e1,
// e2 separates them.
bool IntersectSegmentBox(const float a[3], const float b[3], const float o[3], const float e0[3], const float e1[3],
                         const float e2[3]);

}  // namespace qx::client::graphics
