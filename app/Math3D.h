// Plain functions on 3-vectors, quaternions (x, y, z, w) and 3x4 matrices,
// working on caller-owned float arrays. Angles are in degrees unless a name
// says radians; the world's z axis points up.
#pragma once

#include <cstddef>

#include "app/Matrix34.h"

namespace qx::client {

// The single-precision degrees-to-radians factor every angle goes through.
inline constexpr float kDegreesToRadians = 0.017453292f;

// ---- Rotations -------------------------------------------------------------

// out = Rz · Ry · Rx of the angles, translation 0.
void EulerDegreesToMatrix(const float angles[3], Matrix34 out);
// The same rotation transposed (its inverse), translation 0.
void EulerDegreesToMatrixTransposed(const float angles[3], Matrix34 out);
// The quaternion of Rz · Ry · Rx for angles in radians.
void EulerRadiansToQuaternion(const float angles[3], float out[4]);
// The same for count keys: angles holds 3 per key, out receives 4 per key.
void EulerRadiansToQuaternions(const float* angles, float* out, size_t count);
// Writes the rotation of q; leaves the translation column untouched.
void QuaternionToMatrix(const float q[4], Matrix34 out);
// Spherical interpolation along the shorter arc; may negate q2 in place.
void QuaternionSlerp(const float q1[4], float q2[4], float t, float out[4]);
// 1 when all four components differ by at most 0.001, else 0.
int QuaternionNearlyEqual(const float a[4], const float b[4]);

// ---- Matrices --------------------------------------------------------------

// out = a · b as affine maps (b applied first).
void ConcatMatrix34(const Matrix34 a, const Matrix34 b, Matrix34 out);
// out = rotation of m times v; returns out.
float* RotateVector(const float v[3], const Matrix34 m, float out[3]);
// out = transposed rotation of m times v; returns out.
float* RotateVectorInverse(const float v[3], const Matrix34 m, float out[3]);
// out = rotation · v + translation; nothing when any pointer is null.
void TransformPoint(const float v[3], const Matrix34 m, float out[3]);

// ---- Vectors ---------------------------------------------------------------

void CrossProduct(const float a[3], const float b[3], float out[3]);
// out = normalised (b − a) × (c − a); untouched when that has length 0.
void ComputeTriangleNormal(const float a[3], const float b[3], const float c[3], float out[3]);
// Normalises in place and returns the former length; a zero vector stays and gives 0.
float NormalizeVector(float v[3]);
// out = normalised (b − a); with a or b null only the existing out is normalised.
void DirectionBetween(const float a[3], const float b[3], float out[3]);
// out = b − a (skipped when a or b is null); returns the length of out.
float VectorBetweenLength(const float a[3], const float b[3], float out[3]);
// Distance in the x-y plane.
float Distance2D(const float a[3], const float b[3]);
// out = a + s · b.
void AddScaled(const float a[3], float s, const float b[3], float out[3]);
// out = s · v.
void ScaleVector(const float v[3], float s, float out[3]);
void DivideVectorInPlace(float v[3], float s);
void MultiplyComponents(const float a[3], const float b[3], float out[3]);
// out = a + (b − a) · (t / d); returns out.
float* LerpByRatio(float out[3], const float a[3], const float b[3], float d, float t);
float* Vector2Set(float out[2], float u, float v);
float AbsoluteValue(float x);

// ---- Frame-rate independent motion (scaled by this frame's tick factor) ----

// out = base + delta · tick factor.
void AddScaledByTick(const float base[3], const float delta[3], float out[3]);
// out = base − delta · tick factor.
void SubScaledByTick(const float base[3], const float delta[3], float out[3]);
// v += delta · tick factor; nothing when either pointer is null.
void AddScaledByTickInPlace(float v[3], const float delta[3]);

}  // namespace qx::client
