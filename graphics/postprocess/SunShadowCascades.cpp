/*
 * Works out where the shadow maps of a directional light look and how far their lookups are
 * offset, as plain arithmetic without GL calls or kept state. The near and far planes are
 * recovered from the projection and cut into ranges, the frustum's corners come from the inverse
 * view-projection, and BuildShadowCascade joins both into one light matrix for a range. Corners
 * and splits must therefore come from the same camera. Matrices are column-major with clip depth
 * from -1 to 1.
 */
#include "graphics/postprocess/SunShadowCascades.h"

#include <algorithm>
#include <cmath>

namespace qx::client::graphics {

namespace {

Vec3 CascadeSub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float CascadeDot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 CascadeCross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec3 CascadeNormalize(const Vec3& v) {
  const float length = std::sqrt(CascadeDot(v, v));
  // A zero vector comes back unchanged instead of turning into NaN.
  if (length <= 0.0f) return v;
  return {v[0] / length, v[1] / length, v[2] / length};
}

}  // namespace

// Solves the two depth terms of a perspective matrix for its planes. With m10 = -2 and m14 = -3,
// near is -3 / -3 = 1 and far is -3 / -1 = 3.
bool ProjectionNearFar(const Matrix4& projection, float& nearPlane, float& farPlane) {
  const float m10 = projection[10];
  const float m14 = projection[14];
  // Either value would make one of the divisions below divide by about zero; -1 is what an
  // infinite far plane gives. The outputs are left untouched in this case.
  if (std::abs(m10 - 1.0f) < 1e-6f || std::abs(m10 + 1.0f) < 1e-6f) return false;
  nearPlane = m14 / (m10 - 1.0f);
  farPlane = m14 / (m10 + 1.0f);
  return nearPlane > 0.0f && nearPlane < farPlane;
}

// Blends 30% even spacing with 70% logarithmic spacing, which keeps the near cascades short. For
// two cascades, a near plane of 10 and a distance of 3200, the middle split is 0.3 * 1700 + 0.7 *
// 800 = 1070.
ShadowCascadeSplits ComputeShadowCascadeSplits(float nearPlane, float farPlane, float shadowDistance, int cascades) {
  ShadowCascadeSplits out;
  out.count = std::clamp(cascades, 1, kMaxShadowCascades);
  out.nearPlane = nearPlane;
  out.farPlane = farPlane;
  out.maxDistance = std::min(shadowDistance, farPlane);
  out.splits[0] = nearPlane;
  // The split formula starts at 200 units, however near the camera plane is.
  const float start = std::max(nearPlane, 200.0f);
  const float n = static_cast<float>(out.count);
  for (int i = 1; i <= out.count; ++i) {
    const float t = static_cast<float>(i) / n;
    out.splits[static_cast<size_t>(i)] =
        0.3f * (start + (out.maxDistance - start) * t) + 0.7f * start * std::pow(out.maxDistance / start, t);
  }
  // Starts at count, so the last split in use is exactly maxDistance without rounding error, and
  // the unused ones after it describe empty ranges.
  for (int i = out.count; i <= kMaxShadowCascades; ++i) out.splits[static_cast<size_t>(i)] = out.maxDistance;
  return out;
}

// Values between the steps go to 2048: 1025 and 4095 both do.
int ShadowMapSizeForQuality(int shadowQuality) {
  if (shadowQuality <= 1024) return 1024;
  if (shadowQuality < 4096) return 2048;
  return 4096;
}

// The rows are side, up and backward, so the view looks along -z. eye and target must differ, or
// there is no direction to build from.
Matrix4 BuildLookAtMatrix(const Vec3& eye, const Vec3& target, const Vec3& up) {
  const Vec3 forward = CascadeNormalize(CascadeSub(target, eye));
  const Vec3 side = CascadeNormalize(CascadeCross(forward, up));
  const Vec3 trueUp = CascadeCross(side, forward);
  Matrix4 m{};
  for (int c = 0; c < 3; ++c) {
    m[static_cast<size_t>(c * 4 + 0)] = side[static_cast<size_t>(c)];
    m[static_cast<size_t>(c * 4 + 1)] = trueUp[static_cast<size_t>(c)];
    m[static_cast<size_t>(c * 4 + 2)] = -forward[static_cast<size_t>(c)];
  }
  m[12] = -CascadeDot(side, eye);
  m[13] = -CascadeDot(trueUp, eye);
  m[14] = CascadeDot(forward, eye);
  m[15] = 1.0f;
  return m;
}

Matrix4 BuildOrthographicMatrix(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
  Matrix4 m{};
  m[0] = 2.0f / (right - left);
  m[5] = 2.0f / (top - bottom);
  m[10] = -2.0f / (farPlane - nearPlane);
  m[12] = -(right + left) / (right - left);
  m[13] = -(top + bottom) / (top - bottom);
  m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  m[15] = 1.0f;
  return m;
}

// The near four come first and the far four follow in the same order, so corners i and i + 4 lie
// on one edge of the frustum; BuildShadowCascade relies on that.
std::array<Vec3, 8> FrustumCorners(const Matrix4& inverseViewProjection) {
  static constexpr float kNdc[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
  std::array<Vec3, 8> corners{};
  const Matrix4& m = inverseViewProjection;
  for (int depth = 0; depth < 2; ++depth) {
    const float z = depth == 0 ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i) {
      const float x = kNdc[i][0];
      const float y = kNdc[i][1];
      float p[4];
      for (int r = 0; r < 4; ++r) p[r] = m[static_cast<size_t>(r)] * x + m[static_cast<size_t>(4 + r)] * y +
                                         m[static_cast<size_t>(8 + r)] * z + m[static_cast<size_t>(12 + r)];
      const float w = p[3] != 0.0f ? p[3] : 1.0f;
      corners[static_cast<size_t>(depth * 4 + i)] = {p[0] / w, p[1] / w, p[2] / w};
    }
  }
  return corners;
}

ShadowCascade BuildShadowCascade(const std::array<Vec3, 8>& corners, const ShadowCascadeSplits& splits, int cascade,
                                 const Vec3& lightDirection, int mapSize) {
  // Depth grows linearly along a frustum edge, so a split becomes a plain fraction of it: with
  // planes at 10 and 10010, a split at 1010 lies at 0.1.
  const float range = splits.farPlane - splits.nearPlane;
  const float t0 = (splits.splits[static_cast<size_t>(cascade)] - splits.nearPlane) / range;
  const float t1 = (splits.splits[static_cast<size_t>(cascade + 1)] - splits.nearPlane) / range;
  std::array<Vec3, 8> slice{};
  for (int i = 0; i < 4; ++i) {
    const Vec3& nearCorner = corners[static_cast<size_t>(i)];
    const Vec3& farCorner = corners[static_cast<size_t>(i + 4)];
    for (int k = 0; k < 3; ++k) {
      const float d = farCorner[static_cast<size_t>(k)] - nearCorner[static_cast<size_t>(k)];
      slice[static_cast<size_t>(i)][static_cast<size_t>(k)] = nearCorner[static_cast<size_t>(k)] + d * t0;
      slice[static_cast<size_t>(i + 4)][static_cast<size_t>(k)] = nearCorner[static_cast<size_t>(k)] + d * t1;
    }
  }
  Vec3 centre{};
  for (const Vec3& c : slice) {
    for (int k = 0; k < 3; ++k) centre[static_cast<size_t>(k)] += c[static_cast<size_t>(k)] / 8.0f;
  }
  float largest = 0.0f;
  for (const Vec3& c : slice) {
    const Vec3 d = CascadeSub(c, centre);
    largest = std::max(largest, std::sqrt(CascadeDot(d, d)));
  }
  // A sphere around the slice keeps its size when the camera turns, and rounding up to a multiple
  // of 32 (500 becomes 512) hides small float differences. A steady radius keeps the texel size
  // steady, which the snapping below needs.
  const float radius = std::ceil(largest / 32.0f) * 32.0f;
  // Places the eye 4000 units outside the sphere on the light's side, so casters in front of the
  // slice are drawn too. For a unit lightDirection the sphere ends at 2 * radius + 4000, which
  // leaves 1000 units before the far plane.
  const float lift = radius + 4000.0f;
  const Vec3 eye = {centre[0] + lightDirection[0] * lift, centre[1] + lightDirection[1] * lift,
                    centre[2] + lightDirection[2] * lift};
  const Matrix4 view = BuildLookAtMatrix(eye, centre, {0.0f, 1.0f, 0.0f});
  const float farPlane = 2.0f * radius + 5000.0f;
  Matrix4 projection = BuildOrthographicMatrix(-radius, radius, -radius, radius, 0.0f, farPlane);
  // The map moves in whole texels as the camera moves, so edges do not crawl.
  Matrix4 lightViewProjection = MultiplyMatrix4(projection, view);
  const float half = static_cast<float>(mapSize) / 2.0f;
  for (int axis = 0; axis < 2; ++axis) {
    // t is the world origin's position in texels. At 10.3 it rounds to 10, and the projection is
    // shifted by -0.3 / half; w is 1 here, so the shift moves the clip position directly.
    const float t = lightViewProjection[static_cast<size_t>(12 + axis)] * half;
    projection[static_cast<size_t>(12 + axis)] += (std::floor(t + 0.5f) - t) / half;
  }
  ShadowCascade out;
  out.lightViewProjection = MultiplyMatrix4(projection, view);
  // One and a half texels in world units: radius 512 on a 2048 map gives 0.5 * 1.5 = 0.75.
  out.normalOffset = 2.0f * radius / static_cast<float>(mapSize) * 1.5f;
  // Dividing by the depth range turns world units into map depth. The example above gives 1.25 /
  // 6024, about 0.0002, so the minimum of 0.0004 applies.
  out.depthBias = std::max((out.normalOffset + 0.5f) / farPlane, 0.0004f);
  return out;
}

}  // namespace qx::client::graphics
