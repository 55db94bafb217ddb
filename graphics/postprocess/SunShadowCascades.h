// The geometry of the cascaded sun shadow map: the near and far plane of a
// perspective projection, the split distances of the cascades, the map size
// of a quality, and each cascade's light matrix fitted round its slice of the
// view frustum with its texel snapping and biases.
#pragma once

#include <array>

#include "graphics/postprocess/PostMatrix.h"

namespace qx::client::graphics {

using Vec3 = std::array<float, 3>;

inline constexpr int kMaxShadowCascades = 4;

struct ShadowCascadeSplits {
  int count = 1;
  float nearPlane = 0.0f;
  float farPlane = 0.0f;
  float maxDistance = 0.0f;
  // S[0] is the near plane, S[count] and after it the shadow distance.
  std::array<float, kMaxShadowCascades + 1> splits{};
};

struct ShadowCascade {
  Matrix4 lightViewProjection{};
  float normalOffset = 0.0f;
  float depthBias = 0.0f;
};

// The near and far plane of a column-major perspective projection; false
// for an orthographic or degenerate one (0 < near < far must hold).
bool ProjectionNearFar(const Matrix4& projection, float& nearPlane, float& farPlane);
// The splits for the planes, the ShadowDistance setting and the
// ShadowCascades setting (clamped to 1..4); the distance is capped at far.
ShadowCascadeSplits ComputeShadowCascadeSplits(float nearPlane, float farPlane, float shadowDistance, int cascades);
// The map size of the ShadowQuality setting: 1024, 2048 or 4096.
int ShadowMapSizeForQuality(int shadowQuality);
// The right-handed look-at view matrix (column-major).
Matrix4 BuildLookAtMatrix(const Vec3& eye, const Vec3& target, const Vec3& up);
// The orthographic projection (column-major).
Matrix4 BuildOrthographicMatrix(float left, float right, float bottom, float top, float nearPlane, float farPlane);
// The eight world corners of the view frustum: NDC (+-1, +-1) at depth -1
// (first four) and +1 (last four) through the inverse view projection.
std::array<Vec3, 8> FrustumCorners(const Matrix4& inverseViewProjection);
// Cascade j of the splits: its slice of the frustum, a light from direction
// fitted round it and snapped to the texels of a map of that size.
ShadowCascade BuildShadowCascade(const std::array<Vec3, 8>& corners, const ShadowCascadeSplits& splits, int cascade,
                                 const Vec3& lightDirection, int mapSize);

}  // namespace qx::client::graphics
