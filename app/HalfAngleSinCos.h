// Sines and cosines of half angles for the rotation keys of models: the
// quaternion of every key of every bone is built at load time, so this runs
// over hundreds of thousands of angles. Each value is computed in double
// precision and rounded to float, as the standard library's would be (the
// two agree on every float input tried); the batch form runs four at once
// where the processor has AVX2, giving the same bits as one at a time.
#pragma once

#include <cstddef>

namespace qx::client {

// sines[i] = sin(angles[i] / 2), cosines[i] = cos(angles[i] / 2), radians.
// Values that are not finite or beyond ±10^5 go through the standard library.
void HalfAngleSinCos(const float* angles, float* sines, float* cosines, size_t count);

}  // namespace qx::client
