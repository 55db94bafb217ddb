/*
 * Does the arithmetic for 3x4 matrices, quaternions and small vectors on arrays the caller owns.
 * Euler angles first become sines and cosines, which RotationRows turns into a matrix and
 * QuaternionOfHalfAngles into a quaternion; the batch conversion applies the same quaternion
 * formula to sixteen, four or one key at a time. Matrices hold the rotation in columns 0 to 2 and
 * the translation in column 3, and multiply column vectors. The functions that scale by tick also
 * depend on the frame clock, whose factor they read on each call.
 */
#include "app/Math3D.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <immintrin.h>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "app/FrameClock.h"
#include "app/HalfAngleSinCos.h"

namespace qx::client {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

struct SinCos {
  float s[3];
  float c[3];
};

// The product with the degree factor is rounded to float before the double sine and cosine are
// taken, so doing it all in double can change the last bits of the result.
SinCos SinCosOfDegrees(const float angles[3]) {
  SinCos result{};
  for (int i = 0; i < 3; ++i) {
    const float radians = angles[i] * kDegreesToRadians;
    result.s[i] = static_cast<float>(std::sin(static_cast<double>(radians)));
    result.c[i] = static_cast<float>(std::cos(static_cast<double>(radians)));
  }
  return result;
}

// The product Rz * Ry * Rx: a vector turns about x first, then y, then z. With angles 0, 0, 90
// degrees, r[0][1] is -1 and r[1][0] is 1, so (1, 0, 0) becomes (0, 1, 0).
void RotationRows(const SinCos& a, float r[3][3]) {
  const float sx = a.s[0], sy = a.s[1], sz = a.s[2];
  const float cx = a.c[0], cy = a.c[1], cz = a.c[2];
  r[0][0] = cy * cz;
  r[0][1] = sx * sy * cz - cx * sz;
  r[0][2] = cx * sy * cz + sx * sz;
  r[1][0] = cy * sz;
  r[1][1] = sx * sy * sz + cx * cz;
  r[1][2] = cx * sy * sz - sx * cz;
  r[2][0] = -sy;
  r[2][1] = sx * cy;
  r[2][2] = cx * cy;
}

float TickFactor() { return static_cast<float>(GetTickFactor()); }

// Takes sines and cosines of half the angles and writes x, y, z, w, with the same axis order as
// RotationRows. A half turn about x has s = (1, 0, 0) and c = (0, 1, 1), which gives (1, 0, 0, 0).
void QuaternionOfHalfAngles(const float s[3], const float c[3], float out[4]) {
  const float sx = s[0], sy = s[1], sz = s[2];
  const float cx = c[0], cy = c[1], cz = c[2];
  out[0] = sx * cy * cz - cx * sy * sz;
  out[1] = cx * sy * cz + sx * cy * sz;
  out[2] = cx * cy * sz - sx * sy * cz;
  out[3] = cx * cy * cz + sx * sy * sz;
}

#if defined(__SSE2__)
// The x, y and z of four keys stored one key after the other, as three lanes
// of four.
void DeinterleaveKeys(const float* keys, __m128& x, __m128& y, __m128& z) {
  const __m128 a0 = _mm_loadu_ps(keys);      // x0 y0 z0 x1
  const __m128 a1 = _mm_loadu_ps(keys + 4);  // y1 z1 x2 y2
  const __m128 a2 = _mm_loadu_ps(keys + 8);  // z2 x3 y3 z3
  const __m128 xy23 = _mm_shuffle_ps(a1, a2, _MM_SHUFFLE(2, 1, 3, 2));  // x2 y2 x3 y3
  const __m128 yz01 = _mm_shuffle_ps(a0, a1, _MM_SHUFFLE(1, 0, 2, 1));  // y0 z0 y1 z1
  // A shuffle takes its two low lanes from the first source and its two high lanes from the
  // second: here lanes 0 and 3 of a0, then 0 and 2 of xy23, giving x0 x1 x2 x3.
  x = _mm_shuffle_ps(a0, xy23, _MM_SHUFFLE(2, 0, 3, 0));
  y = _mm_shuffle_ps(yz01, xy23, _MM_SHUFFLE(3, 1, 2, 0));
  z = _mm_shuffle_ps(yz01, a2, _MM_SHUFFLE(3, 0, 3, 1));
}

// QuaternionOfHalfAngles for four keys, with the same operations in the same
// order, so each key gets the bits it gets alone.
void QuaternionsOfHalfAngles4(const float* s, const float* c, float* out) {
  __m128 sx, sy, sz, cx, cy, cz;
  DeinterleaveKeys(s, sx, sy, sz);
  DeinterleaveKeys(c, cx, cy, cz);
  // The scalar formula multiplies from left to right, so sx * cy is an intermediate there too.
  // Grouping cy * cz instead would round differently and break the bit match.
  const __m128 sxcy = _mm_mul_ps(sx, cy), cxsy = _mm_mul_ps(cx, sy);
  const __m128 cxcy = _mm_mul_ps(cx, cy), sxsy = _mm_mul_ps(sx, sy);
  __m128 qx = _mm_sub_ps(_mm_mul_ps(sxcy, cz), _mm_mul_ps(cxsy, sz));
  __m128 qy = _mm_add_ps(_mm_mul_ps(cxsy, cz), _mm_mul_ps(sxcy, sz));
  __m128 qz = _mm_sub_ps(_mm_mul_ps(cxcy, sz), _mm_mul_ps(sxsy, cz));
  __m128 qw = _mm_add_ps(_mm_mul_ps(cxcy, cz), _mm_mul_ps(sxsy, sz));
  // Before this each register holds one component of four keys; afterwards each holds one whole
  // quaternion, so qx is key 0 and qw is key 3.
  _MM_TRANSPOSE4_PS(qx, qy, qz, qw);
  _mm_storeu_ps(out, qx);
  _mm_storeu_ps(out + 4, qy);
  _mm_storeu_ps(out + 8, qz);
  _mm_storeu_ps(out + 12, qw);
}
#endif

// The target is set per function, so the rest of the file needs no AVX-512 build flags. An
// always_inline helper can only be inlined into a caller that has the target as well.
#define QUATERNIONS_AVX512 __attribute__((target("avx512f"), always_inline)) inline
// The rounding forms are calls the compiler never fuses into multiply-adds,
// which would change the bits.
QUATERNIONS_AVX512 __m512 Mul16(__m512 a, __m512 b) { return _mm512_mul_round_ps(a, b, _MM_FROUND_CUR_DIRECTION); }
QUATERNIONS_AVX512 __m512 Add16(__m512 a, __m512 b) { return _mm512_add_round_ps(a, b, _MM_FROUND_CUR_DIRECTION); }
QUATERNIONS_AVX512 __m512 Sub16(__m512 a, __m512 b) { return _mm512_sub_round_ps(a, b, _MM_FROUND_CUR_DIRECTION); }

// The permutes that gather one axis of sixteen keys: lane i takes float
// 3 * i + axis of the first 32 (low), then keeps it or takes its float from
// the last 16 (high).
struct AxisPermute {
  int32_t low[16];
  int32_t high[16];
};
// For axis 1, lane 10 wants float 31, so low is 31 and high is 10, which keeps it. Lane 11 wants
// float 34, so low is an unused 0 and high is 18, the third float of the last sixteen.
constexpr AxisPermute AxisPermuteOf(int axis) {
  AxisPermute p{};
  for (int i = 0; i < 16; ++i) {
    const int at = 3 * i + axis;
    p.low[i] = at < 32 ? at : 0;
    p.high[i] = at < 32 ? i : 16 + at - 32;
  }
  return p;
}
constexpr AxisPermute kAxisPermutes[3] = {AxisPermuteOf(0), AxisPermuteOf(1), AxisPermuteOf(2)};

// Lane i of the result is float 3 * i + axis of the 48 at keys.
QUATERNIONS_AVX512 __m512 KeyAxis16(const float* keys, int axis) {
  const AxisPermute& p = kAxisPermutes[axis];
  // Indices 0 to 15 choose from the first source and 16 to 31 from the second, so two permutes of
  // two sources reach all 48 floats.
  const __m512 firstTwo = _mm512_permutex2var_ps(_mm512_loadu_ps(keys), _mm512_loadu_si512(p.low),
                                                 _mm512_loadu_ps(keys + 16));
  return _mm512_permutex2var_ps(firstTwo, _mm512_loadu_si512(p.high), _mm512_loadu_ps(keys + 32));
}
// The 64-bit pairs of a and b, low or high ones of each 128-bit lane.
QUATERNIONS_AVX512 __m512 PairsOf(__m512 a, __m512 b, bool high) {
  // Unpacking as doubles moves two neighbouring floats as one unit, joining an x, y pair to its z,
  // w pair; the casts change no bits.
  return high ? _mm512_castpd_ps(_mm512_unpackhi_pd(_mm512_castps_pd(a), _mm512_castps_pd(b)))
              : _mm512_castpd_ps(_mm512_unpacklo_pd(_mm512_castps_pd(a), _mm512_castps_pd(b)));
}
#undef QUATERNIONS_AVX512

// QuaternionsOfHalfAngles4 for sixteen keys, the same operations in the same order.
__attribute__((target("avx512f"))) void QuaternionsOfHalfAngles16(const float* s, const float* c, float* out) {
  const __m512 sx = KeyAxis16(s, 0), sy = KeyAxis16(s, 1), sz = KeyAxis16(s, 2);
  const __m512 cx = KeyAxis16(c, 0), cy = KeyAxis16(c, 1), cz = KeyAxis16(c, 2);
  const __m512 sxcy = Mul16(sx, cy), cxsy = Mul16(cx, sy);
  const __m512 cxcy = Mul16(cx, cy), sxsy = Mul16(sx, sy);
  const __m512 qx = Sub16(Mul16(sxcy, cz), Mul16(cxsy, sz));
  const __m512 qy = Add16(Mul16(cxsy, cz), Mul16(sxcy, sz));
  const __m512 qz = Sub16(Mul16(cxcy, sz), Mul16(sxsy, cz));
  const __m512 qw = Add16(Mul16(cxcy, cz), Mul16(sxsy, sz));
  // Sixteen x, y, z, w runs into sixteen quaternions, four to a register.
  const __m512 xyLow = _mm512_unpacklo_ps(qx, qy), xyHigh = _mm512_unpackhi_ps(qx, qy);
  const __m512 zwLow = _mm512_unpacklo_ps(qz, qw), zwHigh = _mm512_unpackhi_ps(qz, qw);
  const __m512 q0 = PairsOf(xyLow, zwLow, false);   // keys 0, 4, 8, 12
  const __m512 q1 = PairsOf(xyLow, zwLow, true);    // keys 1, 5, 9, 13
  const __m512 q2 = PairsOf(xyHigh, zwHigh, false);  // keys 2, 6, 10, 14
  const __m512 q3 = PairsOf(xyHigh, zwHigh, true);   // keys 3, 7, 11, 15
  const __m512 u0 = _mm512_shuffle_f32x4(q0, q1, 0x44);  // 0 4 1 5
  const __m512 u1 = _mm512_shuffle_f32x4(q2, q3, 0x44);  // 2 6 3 7
  const __m512 u2 = _mm512_shuffle_f32x4(q0, q1, 0xEE);  // 8 12 9 13
  const __m512 u3 = _mm512_shuffle_f32x4(q2, q3, 0xEE);  // 10 14 11 15
  // 0x88 takes 128-bit lanes 0 and 2 of each source and 0xDD takes lanes 1 and 3. From 0 4 1 5 and
  // 2 6 3 7 that gives keys 0 to 3, then 4 to 7, restoring the input order.
  _mm512_storeu_ps(out, _mm512_shuffle_f32x4(u0, u1, 0x88));
  _mm512_storeu_ps(out + 16, _mm512_shuffle_f32x4(u0, u1, 0xDD));
  _mm512_storeu_ps(out + 32, _mm512_shuffle_f32x4(u2, u3, 0x88));
  _mm512_storeu_ps(out + 48, _mm512_shuffle_f32x4(u2, u3, 0xDD));
}

}  // namespace

void EulerDegreesToMatrix(const float angles[3], Matrix34 out) {
  float r[3][3];
  RotationRows(SinCosOfDegrees(angles), r);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) out[row][col] = r[row][col];
    out[row][3] = 0.0f;
  }
}

// The transpose of a rotation is its inverse, so this matrix undoes the one EulerDegreesToMatrix
// builds from the same angles.
void EulerDegreesToMatrixTransposed(const float angles[3], Matrix34 out) {
  float r[3][3];
  RotationRows(SinCosOfDegrees(angles), r);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) out[row][col] = r[col][row];
    out[row][3] = 0.0f;
  }
}

void EulerRadiansToQuaternion(const float angles[3], float out[4]) {
  float s[3], c[3];
  HalfAngleSinCos(angles, s, c, 3);
  QuaternionOfHalfAngles(s, c, out);
}

// Reads 3 * count floats and writes 4 * count, and the two ranges must not overlap: a full chunk
// writes 1024 floats but reads only 768, so it would overwrite angles of the next chunk.
void EulerRadiansToQuaternions(const float* angles, float* out, size_t count) {
  // In chunks, so the sines and cosines stay on the stack.
  constexpr size_t kChunk = 256;
  float s[3 * kChunk], c[3 * kChunk];
  // The processor is asked once, on the first call. The sixteen-key routine may run only behind
  // this flag, as its instructions fault on a processor without AVX-512.
  static const bool wide = HalfAngleKernelAvailable(HalfAngleKernel::kAvx512);
  for (size_t first = 0; first < count; first += kChunk) {
    const size_t n = count - first < kChunk ? count - first : kChunk;
    HalfAngleSinCos(angles + 3 * first, s, c, 3 * n);
    // k runs on through the loops, each taking what the wider one left. With every width
    // available, 302 keys make chunks of 256 and 46, and the 46 split into 32, 12 and 2.
    size_t k = 0;
    if (wide)
      for (; k + 16 <= n; k += 16) QuaternionsOfHalfAngles16(s + 3 * k, c + 3 * k, out + 4 * (first + k));
#if defined(__SSE2__)
    for (; k + 4 <= n; k += 4) QuaternionsOfHalfAngles4(s + 3 * k, c + 3 * k, out + 4 * (first + k));
#endif
    for (; k < n; ++k) QuaternionOfHalfAngles(s + 3 * k, c + 3 * k, out + 4 * (first + k));
  }
}

// Expects a unit quaternion; another length would not give a pure rotation. Column 3 is not
// written, so the translation there stays as the caller left it.
void QuaternionToMatrix(const float q[4], Matrix34 out) {
  const float x = q[0], y = q[1], z = q[2], w = q[3];
  out[0][0] = 1.0f - 2.0f * y * y - 2.0f * z * z;
  out[0][1] = 2.0f * x * y - 2.0f * w * z;
  out[0][2] = 2.0f * x * z + 2.0f * w * y;
  out[1][0] = 2.0f * x * y + 2.0f * w * z;
  out[1][1] = 1.0f - 2.0f * x * x - 2.0f * z * z;
  out[1][2] = 2.0f * y * z - 2.0f * w * x;
  out[2][0] = 2.0f * x * z - 2.0f * w * y;
  out[2][1] = 2.0f * y * z + 2.0f * w * x;
  out[2][2] = 1.0f - 2.0f * x * x - 2.0f * y * y;
}

// May negate q2 in the caller's own array, so q2 must be writable and can come back with its signs
// changed.
void QuaternionSlerp(const float q1[4], float q2[4], float t, float out[4]) {
  float apart = 0.0f, together = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const float d = q1[i] - q2[i];
    const float s = q1[i] + q2[i];
    apart += d * d;
    together += s * s;
  }
  // q and -q are the same rotation. Flipping q2 when its negative lies nearer to q1 makes the
  // blend take the shorter arc.
  if (apart > together) {
    for (int i = 0; i < 4; ++i) q2[i] = -q2[i];
  }

  const float cosTheta = q1[0] * q2[0] + q1[1] * q2[1] + q1[2] * q2[2] + q1[3] * q2[3];
  const double cosine = cosTheta;
  const double td = t;
  if (1.0 + cosine > 1e-8) {
    double a, b;
    // For nearly equal quaternions the sine nears 0 and cannot be divided by, and rounding can
    // lift the cosine above 1, where acos gives NaN. Both cases take the linear weights instead.
    if (1.0 - cosine > 1e-8) {
      const double theta = std::acos(cosine);
      const double sinTheta = std::sin(theta);
      // The weights follow the angle: at 90 degrees apart and t = 0.5, both are sin 45 / sin 90,
      // about 0.707, and the result keeps unit length.
      a = std::sin((1.0 - td) * theta) / sinTheta;
      b = std::sin(td * theta) / sinTheta;
    } else {
      a = 1.0 - td;
      b = td;
    }
    for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(a * q1[i] + b * q2[i]);
    return;
  }

  // Opposite quaternions: no unique arc, so turn through a perpendicular one.
  const float p[3] = {-q1[1], q1[0], -q1[3]};
  const double a = std::sin((1.0 - td) * kHalfPi);
  const double b = std::sin(td * kHalfPi);
  const float w = q1[2];
  for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(a * q1[i] + b * p[i]);
  out[3] = w;
}

// Compares component by component, so q and -q count as different although they are the same
// rotation.
int QuaternionNearlyEqual(const float a[4], const float b[4]) {
  for (int i = 0; i < 4; ++i) {
    if (std::fabs(a[i] - b[i]) > 0.001f) return 0;
  }
  return 1;
}

// The result applies b first and then a. It is built in a local array, so out may be a or b
// itself.
void ConcatMatrix34(const Matrix34 a, const Matrix34 b, Matrix34 out) {
  float result[3][4];
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = a[row][0] * b[0][col] + a[row][1] * b[1][col] + a[row][2] * b[2][col];
      // The unstored fourth row counts as 0 0 0 1, so a's translation enters only column 3. Two
      // pure moves of 1 and 2 along x combine to 3.
      if (col == 3) sum += a[row][3];
      result[row][col] = sum;
    }
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) out[row][col] = result[row][col];
}

float* RotateVector(const float v[3], const Matrix34 m, float out[3]) {
  // Copying the input first lets out be the same array as v; column 3 plays no part.
  const float x = v[0], y = v[1], z = v[2];
  for (int row = 0; row < 3; ++row) out[row] = m[row][0] * x + m[row][1] * y + m[row][2] * z;
  return out;
}

// Multiplies by the transpose, which undoes RotateVector only for a pure rotation; with a scale in
// the matrix, the scale would be applied a second time.
float* RotateVectorInverse(const float v[3], const Matrix34 m, float out[3]) {
  const float x = v[0], y = v[1], z = v[2];
  for (int col = 0; col < 3; ++col) out[col] = m[0][col] * x + m[1][col] * y + m[2][col] * z;
  return out;
}

// With any null argument out is left untouched. v and out may be the same array, because
// RotateVector copies its input.
void TransformPoint(const float v[3], const Matrix34 m, float out[3]) {
  if (!v || !m || !out) return;
  RotateVector(v, m, out);
  for (int row = 0; row < 3; ++row) out[row] += m[row][3];
}

void CrossProduct(const float a[3], const float b[3], float out[3]) {
  const float x = a[1] * b[2] - a[2] * b[1];
  const float y = a[2] * b[0] - a[0] * b[2];
  const float z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

// The normal follows the winding: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping b and c
// reverses it. A triangle without area leaves out as it was.
void ComputeTriangleNormal(const float a[3], const float b[3], const float c[3], float out[3]) {
  const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  float normal[3];
  CrossProduct(ab, ac, normal);
  if (NormalizeVector(normal) == 0.0f) return;
  for (int i = 0; i < 3; ++i) out[i] = normal[i];
}

float NormalizeVector(float v[3]) {
  // In double the squares of very small or very large floats neither vanish nor overflow.
  const double x = v[0], y = v[1], z = v[2];
  const float length = static_cast<float>(std::sqrt(x * x + y * y + z * z));
  // A zero vector stays unchanged, and the 0 returned lets callers such as ComputeTriangleNormal
  // detect it. Otherwise the former length is returned: (3, 0, 4) gives 5 and becomes (0.6, 0,
  // 0.8).
  if (length == 0.0f) return 0.0f;
  for (int i = 0; i < 3; ++i) v[i] /= length;
  return length;
}

// Points from a to b. If either is null, the vector already in out is normalized instead, so out
// must then hold one.
void DirectionBetween(const float a[3], const float b[3], float out[3]) {
  if (a && b) {
    for (int i = 0; i < 3; ++i) out[i] = b[i] - a[i];
  }
  NormalizeVector(out);
}

// Leaves the difference b - a unnormalized in out. With a null point, it measures the vector out
// already holds.
float VectorBetweenLength(const float a[3], const float b[3], float out[3]) {
  if (a && b) {
    for (int i = 0; i < 3; ++i) out[i] = b[i] - a[i];
  }
  const double x = out[0], y = out[1], z = out[2];
  return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

// Ignores z, so points at different heights above the same spot are 0 apart.
float Distance2D(const float a[3], const float b[3]) {
  const float dx = a[0] - b[0];
  const float dy = a[1] - b[1];
  return std::sqrt(dx * dx + dy * dy);
}

void AddScaled(const float a[3], float s, const float b[3], float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = a[i] + s * b[i];
}

void ScaleVector(const float v[3], float s, float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = s * v[i];
}

void DivideVectorInPlace(float v[3], float s) {
  for (int i = 0; i < 3; ++i) v[i] /= s;
}

void MultiplyComponents(const float a[3], const float b[3], float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = a[i] * b[i];
}

// The ratio is not clamped, so t beyond d passes b, and d must not be 0. From 0 to 8 with d = 4
// and t = 1, the ratio is 0.25 and the result 2.
float* LerpByRatio(float out[3], const float a[3], const float b[3], float d, float t) {
  const float ratio = t / d;
  for (int i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) * ratio;
  return out;
}

float* Vector2Set(float out[2], float u, float v) {
  out[0] = u;
  out[1] = v;
  return out;
}

float AbsoluteValue(float x) { return std::fabs(x); }

// The factor is read once, so the three components are scaled alike; out may be the same array as
// base.
void AddScaledByTick(const float base[3], const float delta[3], float out[3]) {
  const float factor = TickFactor();
  for (int i = 0; i < 3; ++i) out[i] = base[i] + delta[i] * factor;
}

void SubScaledByTick(const float base[3], const float delta[3], float out[3]) {
  const float factor = TickFactor();
  for (int i = 0; i < 3; ++i) out[i] = base[i] - delta[i] * factor;
}

void AddScaledByTickInPlace(float v[3], const float delta[3]) {
  if (!v || !delta) return;
  const float factor = TickFactor();
  for (int i = 0; i < 3; ++i) v[i] += delta[i] * factor;
}

}  // namespace qx::client
