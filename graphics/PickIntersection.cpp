/*
 * Tests a pick ray against flat faces and a segment against a box. IntersectRayFace finds where
 * the line meets the face's plane, drops hits behind the start or beyond the nearest recorded one,
 * and lets IsPointInFace decide in two dimensions. The nearest hit lives in one shared PickState,
 * so ResetPickDistance has to run before each new pick or an old hit hides farther faces.
 * IntersectSegmentBox does not touch that state.
 */
#include "graphics/PickIntersection.h"

#include <algorithm>
#include <cmath>

#include "app/Math3D.h"

namespace qx::client::graphics {

namespace {

constexpr float kPickDistanceReset = 9999999.0f;

float Dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The ends may come in either order, and both count as inside.
bool Between(float value, float end1, float end2) {
  return value >= std::min(end1, end2) && value <= std::max(end1, end2);
}

// The cross value of the edge p→q around the point (a, b, c) on the plane across the axis.
float EdgeCross(const float p[3], const float q[3], const float point[3], int axis) {
  const float a = point[0];
  const float b = point[1];
  const float c = point[2];
  // Axis 1 drops x, 2 drops y and any other value drops z. Each result is the negated component,
  // along that axis, of the cross product of p and q taken relative to the point.
  switch (axis) {
    case 1:
      return (p[2] - c) * (q[1] - b) - (p[1] - b) * (q[2] - c);
    case 2:
      return (q[2] - c) * (p[0] - a) - (p[2] - c) * (q[0] - a);
    default:
      return (p[1] - b) * (q[0] - a) - (q[1] - b) * (p[0] - a);
  }
}

}  // namespace

PickState& GetPickState() {
  static PickState state;
  return state;
}

void ResetPickDistance() { GetPickState().nearestDistance = kPickDistanceReset; }

// The point must lie strictly inside each edge of a convex face, so a point on an edge misses.
// Corners run counter-clockwise seen from the side the normal points to. With normal z up and
// corners (0,0), (4,0), (0,4), point (1,1) gives -4, -4 and -8: all negative, so inside. v4 is
// read only when vertexCount is 4.
bool IsPointInFace(const float point[3], int vertexCount, const float v1[3], const float v2[3], const float v3[3],
                   const float v4[3], int axis, float normalComponent) {
  const float* vertices[4] = {v1, v2, v3, v4};
  const int count = vertexCount == 4 ? 4 : 3;
  const bool wantPositive = normalComponent <= 0.0f;
  for (int i = 0; i < count; ++i) {
    const float* p = vertices[(i + count - 1) % count];
    const float* q = vertices[i];
    const float cross = EdgeCross(p, q, point, axis);
    if (wantPositive ? !(cross > 0.0f) : !(cross < 0.0f)) return false;
  }
  return true;
}

bool IntersectRayFace(const float a[3], const float b[3], int vertexCount, const float v1[3], const float v2[3],
                      const float v3[3], const float v4[3], const float n[3], bool record) {
  const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float h = Dot(n, d);
  // Keeps only faces turned towards the start. Parallel rays leave here too, so the division below
  // never meets a zero.
  if (h >= 0.0f) return false;
  PickState& pick = GetPickState();
  // t is a fraction of the segment, not a length. From z 10 to z -10 onto the plane z 0 with
  // normal up, h is -20 and t is -10 / -20 = 0.5. Recorded distances are therefore comparable only
  // between tests with the same a and b.
  const float t = (Dot(n, v1) - Dot(n, a)) / h;
  if (t < 0.0f || t > pick.nearestDistance) return false;
  const float p[3] = {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]};

  // The axis along which the segment moves least is skipped: on it the hit
  // point is not reliably between the ends.
  int smallest = 0;
  for (int i = 1; i < 3; ++i) {
    if (std::fabs(d[i]) < std::fabs(d[smallest])) smallest = i;
  }
  for (int i = 0; i < 3; ++i) {
    if (i != smallest && !Between(p[i], a[i], b[i])) return false;
  }

  // Projects along an axis where the normal is large, so the face does not collapse to a line. For
  // a unit normal with x and y both within 0.5, z is at least about 0.7.
  int axis = 4;
  float component = n[2];
  if (n[0] <= -0.5f || n[0] >= 0.5f) {
    axis = 1;
    component = n[0];
  } else if (n[1] <= -0.5f || n[1] >= 0.5f) {
    axis = 2;
    component = n[1];
  }
  if (!IsPointInFace(p, vertexCount, v1, v2, v3, v4, axis, component)) return false;

  // Without record, the hit is still measured against the nearest one but does not replace it.
  if (record) {
    pick.nearestDistance = t;
    for (int i = 0; i < 3; ++i) pick.nearestPoint[i] = p[i];
  }
  return true;
}

// Projects both shapes onto l, which need not be unit length because both scale alike. Along x, a
// corner at 2 with edges reaching 3 and -1 spans 1 to 5. Touching counts as overlap.
bool SegmentBoxOverlapOnAxis(const float l[3], const float a[3], const float b[3], const float o[3],
                             const float e0[3], const float e1[3], const float e2[3]) {
  const float la = Dot(l, a);
  const float lb = Dot(l, b);
  const float segmentMin = std::min(la, lb);
  const float segmentMax = std::max(la, lb);
  float boxMin = Dot(l, o);
  float boxMax = boxMin;
  for (const float* e : {e0, e1, e2}) {
    const float le = Dot(l, e);
    boxMin += std::min(0.0f, le);
    boxMax += std::max(0.0f, le);
  }
  return segmentMax >= boxMin && segmentMin <= boxMax;
}

bool IntersectSegmentBox(const float a[3], const float b[3], const float o[3], const float e0[3], const float e1[3],
                         const float e2[3]) {
  const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  float axes[6][3] = {};
  // An edge parallel to the segment gives a zero axis, on which everything projects to 0, so it
  // never separates.
  CrossProduct(d, e0, axes[0]);
  CrossProduct(d, e1, axes[1]);
  CrossProduct(d, e2, axes[2]);
  for (int i = 0; i < 3; ++i) {
    // The edges stand in for the face normals, which requires them to be at right angles to each
    // other.
    axes[3][i] = e0[i];
    axes[4][i] = e1[i];
    axes[5][i] = e2[i];
  }
  for (const auto& axis : axes) {
    if (!SegmentBoxOverlapOnAxis(axis, a, b, o, e0, e1, e2)) return false;
  }
  return true;
}

}  // namespace qx::client::graphics
