#include "app/HalfAngleSinCos.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace qx::client {

namespace {

// The reduction by multiples of pi/2 in three parts and the minimax
// polynomials of sin and cos on [-pi/4, pi/4] (the classic kernel
// coefficients); branch-free, so the compiler can run the loop four wide.
__attribute__((always_inline)) inline void SinCosKernel(double x, double& s, double& c) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kPio2Part1 = 1.57079632673412561417e+00;
  constexpr double kPio2Part2 = 6.07710050630396597660e-11;
  constexpr double kPio2Part3 = 2.02226624871116645580e-21;
  // Adding 1.5 * 2^52 rounds to the nearest integer and leaves it in the
  // low bits of the mantissa, where the quadrant is read.
  constexpr double kShifter = 6755399441055744.0;
  const double shifted = x * kTwoOverPi + kShifter;
  uint64_t bits = 0;
  std::memcpy(&bits, &shifted, sizeof(bits));
  const double k = shifted - kShifter;
  const double r = ((x - k * kPio2Part1) - k * kPio2Part2) - k * kPio2Part3;
  const double z = r * r;
  const double sinR =
      r + r * z *
              (-1.66666666666666324348e-01 +
               z * (8.33333333332248946124e-03 +
                    z * (-1.98412698298579493134e-04 +
                         z * (2.75573137070700676789e-06 +
                              z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const double cosR =
      1.0 - 0.5 * z +
      z * z *
          (4.16666666666666019037e-02 +
           z * (-1.38888888888741095749e-03 +
                z * (2.48015872894767294178e-05 +
                     z * (-2.75573143513906633035e-07 +
                          z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  // sin r is r itself where r * r vanishes, keeping the sign of a zero.
  const double sinSmall = z == 0.0 ? r : sinR;
  const uint64_t quadrant = bits & 3;
  const double sinQ = (quadrant & 1) != 0 ? cosR : sinSmall;
  const double cosQ = (quadrant & 1) != 0 ? sinSmall : cosR;
  s = (quadrant & 2) != 0 ? -sinQ : sinQ;
  c = ((quadrant + 1) & 2) != 0 ? -cosQ : cosQ;
}

// The kernel's reduction stays exact to well below a float's rounding up to here.
constexpr float kKernelLimit = 1.0e5f;

__attribute__((always_inline)) inline void KernelLoop(const float* angles, float* sines, float* cosines,
                                                      size_t count) {
  for (size_t i = 0; i < count; ++i) {
    double s = 0.0, c = 0.0;
    SinCosKernel(static_cast<double>(angles[i] * 0.5f), s, c);
    sines[i] = static_cast<float>(s);
    cosines[i] = static_cast<float>(c);
  }
}

#define HALF_ANGLE_AVX2 __attribute__((target("avx2"), always_inline)) inline
HALF_ANGLE_AVX2 __m256d Mul(__m256d a, __m256d b) { return _mm256_mul_pd(a, b); }
HALF_ANGLE_AVX2 __m256d Add(__m256d a, __m256d b) { return _mm256_add_pd(a, b); }
HALF_ANGLE_AVX2 __m256d Sub(__m256d a, __m256d b) { return _mm256_sub_pd(a, b); }
HALF_ANGLE_AVX2 __m256d Wide(double v) { return _mm256_set1_pd(v); }
// The given bit of each lane's quadrant moved to the lane's sign bit (the
// bit a blend looks at); the lower bits land below it.
template <int kBit>
HALF_ANGLE_AVX2 __m256d BitAsSign(__m256i quadrant) {
  return _mm256_castsi256_pd(_mm256_slli_epi64(quadrant, 63 - kBit));
}
#undef HALF_ANGLE_AVX2

// SinCosKernel four lanes at a time, operation for operation in the same
// order and without fused multiply-adds, so every lane gives the bits of the
// scalar kernel. The tail takes the scalar loop. Returns where the search for
// angles beyond the kernel's reach must start: 0 when the wide part met one,
// else the start of the tail.
__attribute__((target("avx2"))) size_t KernelLoopAvx2(const float* angles, float* sines, float* cosines,
                                                      size_t count) {
  const __m128 limit = _mm_set1_ps(kKernelLimit);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
  __m128 beyond = _mm_setzero_ps();
  const __m128 half = _mm_set1_ps(0.5f);
  const __m256d twoOverPi = _mm256_set1_pd(6.36619772367581382433e-01);
  const __m256d pio2Part1 = _mm256_set1_pd(1.57079632673412561417e+00);
  const __m256d pio2Part2 = _mm256_set1_pd(6.07710050630396597660e-11);
  const __m256d pio2Part3 = _mm256_set1_pd(2.02226624871116645580e-21);
  const __m256d shifter = _mm256_set1_pd(6755399441055744.0);
  const __m256d zero = _mm256_setzero_pd();
  const __m256d one = _mm256_set1_pd(1.0);
  const __m256d oneHalf = _mm256_set1_pd(0.5);
  const __m256d signBit = _mm256_set1_pd(-0.0);
  const __m256i one64 = _mm256_set1_epi64x(1);
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128 a = _mm_loadu_ps(angles + i);
    // Not within the limit, NaN included.
    beyond = _mm_or_ps(beyond, _mm_cmp_ps(_mm_and_ps(a, magnitude), limit, _CMP_NLE_UQ));
    const __m256d x = _mm256_cvtps_pd(_mm_mul_ps(a, half));
    const __m256d shifted = Add(Mul(x, twoOverPi), shifter);
    const __m256d k = Sub(shifted, shifter);
    const __m256d r = Sub(Sub(Sub(x, Mul(k, pio2Part1)), Mul(k, pio2Part2)), Mul(k, pio2Part3));
    const __m256d z = Mul(r, r);
    const __m256d sinPoly = Add(
        Wide(-1.66666666666666324348e-01),
        Mul(z, Add(Wide(8.33333333332248946124e-03),
                   Mul(z, Add(Wide(-1.98412698298579493134e-04),
                              Mul(z, Add(Wide(2.75573137070700676789e-06),
                                         Mul(z, Add(Wide(-2.50507602534068634195e-08),
                                                    Mul(z, Wide(1.58969099521155010221e-10)))))))))));
    const __m256d sinR = Add(r, Mul(Mul(r, z), sinPoly));
    const __m256d cosPoly = Add(
        Wide(4.16666666666666019037e-02),
        Mul(z, Add(Wide(-1.38888888888741095749e-03),
                   Mul(z, Add(Wide(2.48015872894767294178e-05),
                              Mul(z, Add(Wide(-2.75573143513906633035e-07),
                                         Mul(z, Add(Wide(2.08757232129817482790e-09),
                                                    Mul(z, Wide(-1.13596475577881948265e-11)))))))))));
    const __m256d cosR = Add(Sub(one, Mul(oneHalf, z)), Mul(Mul(z, z), cosPoly));
    const __m256d sinSmall = _mm256_blendv_pd(sinR, r, _mm256_cmp_pd(z, zero, _CMP_EQ_OQ));
    const __m256i quadrant = _mm256_castpd_si256(shifted);
    const __m256d odd = BitAsSign<0>(quadrant);
    const __m256d sinQ = _mm256_blendv_pd(sinSmall, cosR, odd);
    const __m256d cosQ = _mm256_blendv_pd(cosR, sinSmall, odd);
    // Bit 1 of the quadrant (of quadrant + 1 for the cosine) flips the sign.
    const __m256d s = _mm256_xor_pd(sinQ, _mm256_and_pd(BitAsSign<1>(quadrant), signBit));
    const __m256d co = _mm256_xor_pd(cosQ, _mm256_and_pd(BitAsSign<1>(_mm256_add_epi64(quadrant, one64)), signBit));
    _mm_storeu_ps(sines + i, _mm256_cvtpd_ps(s));
    _mm_storeu_ps(cosines + i, _mm256_cvtpd_ps(co));
  }
  KernelLoop(angles + i, sines + i, cosines + i, count - i);
  return _mm_movemask_ps(beyond) != 0 ? 0 : i;
}

// Kept out of line: inlined into a function built for AVX-512 and FMA the
// compiler would fuse its multiplies and adds.
__attribute__((noinline)) void KernelLoopPlain(const float* angles, float* sines, float* cosines, size_t count) {
  KernelLoop(angles, sines, cosines, count);
}

#define HALF_ANGLE_AVX512 __attribute__((target("avx512f,fma"), always_inline)) inline
HALF_ANGLE_AVX512 __m512d Wide8(double v) { return _mm512_set1_pd(v); }
// The given bit of each lane's quadrant as the lane's sign bit.
template <int kBit>
HALF_ANGLE_AVX512 __m512i BitAsSign8(__m512i quadrant) {
  return _mm512_and_si512(_mm512_slli_epi64(quadrant, 63 - kBit), _mm512_set1_epi64(INT64_MIN));
}
// a * x + b, fused.
HALF_ANGLE_AVX512 __m512d MulAdd8(__m512d a, __m512d x, __m512d b) { return _mm512_fmadd_pd(a, x, b); }
#undef HALF_ANGLE_AVX512

// SinCosKernel eight lanes at a time with fused multiply-adds and the
// polynomials taken in pairs of terms (Estrin's scheme), which halves the
// chain of dependent steps. Its doubles differ from the scalar kernel's in
// the last bits, but never their floats: every float angle within the
// kernel's limit, all 2 407 964 673 of them, gives the bits of the scalar
// kernel and the library.
__attribute__((target("avx512f,fma"))) size_t KernelLoopAvx512(const float* angles, float* sines, float* cosines,
                                                              size_t count) {
  const __m256 limit = _mm256_set1_ps(kKernelLimit);
  const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
  __m256 beyond = _mm256_setzero_ps();
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m512d twoOverPi = Wide8(6.36619772367581382433e-01);
  const __m512d minusPio2Part1 = Wide8(-1.57079632673412561417e+00);
  const __m512d minusPio2Part2 = Wide8(-6.07710050630396597660e-11);
  const __m512d minusPio2Part3 = Wide8(-2.02226624871116645580e-21);
  const __m512d shifter = Wide8(6755399441055744.0);
  const __m512d zero = _mm512_setzero_pd();
  const __m512i one64 = _mm512_set1_epi64(1);
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256 a = _mm256_loadu_ps(angles + i);
    beyond = _mm256_or_ps(beyond, _mm256_cmp_ps(_mm256_and_ps(a, magnitude), limit, _CMP_NLE_UQ));
    const __m512d x = _mm512_cvtps_pd(_mm256_mul_ps(a, half));
    const __m512d shifted = MulAdd8(x, twoOverPi, shifter);
    const __m512d k = _mm512_sub_pd(shifted, shifter);
    const __m512d r = MulAdd8(k, minusPio2Part3, MulAdd8(k, minusPio2Part2, MulAdd8(k, minusPio2Part1, x)));
    const __m512d z = _mm512_mul_pd(r, r);
    const __m512d z2 = _mm512_mul_pd(z, z);
    const __m512d z4 = _mm512_mul_pd(z2, z2);
    const __m512d sinPoly =
        MulAdd8(z4, MulAdd8(z, Wide8(1.58969099521155010221e-10), Wide8(-2.50507602534068634195e-08)),
                MulAdd8(z2, MulAdd8(z, Wide8(2.75573137070700676789e-06), Wide8(-1.98412698298579493134e-04)),
                        MulAdd8(z, Wide8(8.33333333332248946124e-03), Wide8(-1.66666666666666324348e-01))));
    const __m512d sinR = MulAdd8(_mm512_mul_pd(r, z), sinPoly, r);
    const __m512d cosPoly =
        MulAdd8(z4, MulAdd8(z, Wide8(-1.13596475577881948265e-11), Wide8(2.08757232129817482790e-09)),
                MulAdd8(z2, MulAdd8(z, Wide8(-2.75573143513906633035e-07), Wide8(2.48015872894767294178e-05)),
                        MulAdd8(z, Wide8(-1.38888888888741095749e-03), Wide8(4.16666666666666019037e-02))));
    const __m512d cosR = MulAdd8(z2, cosPoly, _mm512_fnmadd_pd(Wide8(0.5), z, Wide8(1.0)));
    const __m512d sinSmall = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(z, zero, _CMP_EQ_OQ), sinR, r);
    const __m512i quadrant = _mm512_castpd_si512(shifted);
    const __mmask8 odd = _mm512_test_epi64_mask(quadrant, one64);
    const __m512d sinQ = _mm512_mask_blend_pd(odd, sinSmall, cosR);
    const __m512d cosQ = _mm512_mask_blend_pd(odd, cosR, sinSmall);
    // Bit 1 of the quadrant (of quadrant + 1 for the cosine) flips the sign.
    const __m512i s = _mm512_xor_si512(_mm512_castpd_si512(sinQ), BitAsSign8<1>(quadrant));
    const __m512i co =
        _mm512_xor_si512(_mm512_castpd_si512(cosQ), BitAsSign8<1>(_mm512_add_epi64(quadrant, one64)));
    _mm256_storeu_ps(sines + i, _mm512_cvtpd_ps(_mm512_castsi512_pd(s)));
    _mm256_storeu_ps(cosines + i, _mm512_cvtpd_ps(_mm512_castsi512_pd(co)));
  }
  KernelLoopPlain(angles + i, sines + i, cosines + i, count - i);
  return _mm256_movemask_ps(beyond) != 0 ? 0 : i;
}

}  // namespace

bool HalfAngleKernelAvailable(HalfAngleKernel kernel) {
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  static const bool avx512 = avx2 && __builtin_cpu_supports("avx512f") != 0;
  switch (kernel) {
    case HalfAngleKernel::kAvx512: return avx512;
    case HalfAngleKernel::kAvx2: return avx2;
    default: return true;
  }
}

void HalfAngleSinCos(const float* angles, float* sines, float* cosines, size_t count) {
  static const HalfAngleKernel widest = HalfAngleKernelAvailable(HalfAngleKernel::kAvx512) ? HalfAngleKernel::kAvx512
                                        : HalfAngleKernelAvailable(HalfAngleKernel::kAvx2) ? HalfAngleKernel::kAvx2
                                                                                           : HalfAngleKernel::kScalar;
  HalfAngleSinCosWith(widest, angles, sines, cosines, count);
}

void HalfAngleSinCosWith(HalfAngleKernel kernel, const float* angles, float* sines, float* cosines, size_t count) {
  if (!HalfAngleKernelAvailable(kernel)) kernel = HalfAngleKernel::kScalar;
  size_t unchecked = 0;
  if (kernel == HalfAngleKernel::kAvx512 && count >= 16) {
    unchecked = KernelLoopAvx512(angles, sines, cosines, count);
  } else if (kernel != HalfAngleKernel::kScalar && count >= 8) {
    unchecked = KernelLoopAvx2(angles, sines, cosines, count);
  } else {
    KernelLoopPlain(angles, sines, cosines, count);
  }
  // Rare inputs the reduction does not cover take the library's path.
  for (size_t i = unchecked; i < count; ++i) {
    if (std::fabs(angles[i]) <= kKernelLimit) continue;
    const double half = static_cast<double>(angles[i] * 0.5f);
    sines[i] = static_cast<float>(std::sin(half));
    cosines[i] = static_cast<float>(std::cos(half));
  }
}

}  // namespace qx::client
