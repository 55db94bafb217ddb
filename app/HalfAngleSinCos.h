// Sines and cosines of half angles for the rotation keys of models: the
// quaternion of every key of every bone is built at load time, so this runs
// over hundreds of thousands of angles. Each value is computed in double
// precision and rounded to float, as the standard library's would be; every
// kernel gives the library's floats for every float angle within its limit
// (all of them were checked). The batch form runs eight or four at once
// where the processor has AVX-512 or AVX2, giving the same bits as one at a
// time.
#pragma once

#include <cstddef>

namespace qx::client {

// sines[i] = sin(angles[i] / 2), cosines[i] = cos(angles[i] / 2), radians.
// Values that are not finite or beyond ±10^5 go through the standard library.
void HalfAngleSinCos(const float* angles, float* sines, float* cosines, size_t count);

// The batch kernels, widest first: eight angles at once (AVX-512), four
// (AVX2) and one.
enum class HalfAngleKernel { kAvx512, kAvx2, kScalar };
inline constexpr HalfAngleKernel kHalfAngleKernels[] = {HalfAngleKernel::kAvx512, HalfAngleKernel::kAvx2,
                                                        HalfAngleKernel::kScalar};

// The CPU runs kernel.
bool HalfAngleKernelAvailable(HalfAngleKernel kernel);
// HalfAngleSinCos on kernel alone (one at a time where the CPU lacks it), so
// that every kernel can be checked on one machine.
void HalfAngleSinCosWith(HalfAngleKernel kernel, const float* angles, float* sines, float* cosines, size_t count);

}  // namespace qx::client
