#include "app/HalfAngleSinCos.h"

#include <cmath>
#include <cstdint>
#include <cstring>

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

__attribute__((target("avx2"), optimize("O3"))) void KernelLoopAvx2(const float* angles, float* sines,
                                                                     float* cosines, size_t count) {
  KernelLoop(angles, sines, cosines, count);
}

void KernelLoopPlain(const float* angles, float* sines, float* cosines, size_t count) {
  KernelLoop(angles, sines, cosines, count);
}

}  // namespace

void HalfAngleSinCos(const float* angles, float* sines, float* cosines, size_t count) {
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  if (avx2 && count >= 8) {
    KernelLoopAvx2(angles, sines, cosines, count);
  } else {
    KernelLoopPlain(angles, sines, cosines, count);
  }
  // Rare inputs the reduction does not cover take the library's path.
  for (size_t i = 0; i < count; ++i) {
    if (std::fabs(angles[i]) <= kKernelLimit) continue;
    const double half = static_cast<double>(angles[i] * 0.5f);
    sines[i] = static_cast<float>(std::sin(half));
    cosines[i] = static_cast<float>(std::cos(half));
  }
}

}  // namespace qx::client
