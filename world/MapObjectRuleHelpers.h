// Small helpers the map-object rule tables share.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace qx::world::rules {

inline bool Lists(std::initializer_list<int> values, int value) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// Copies three floats; a null source gives zeros.
inline void Copy3(float out[3], const float* in) {
  for (int i = 0; i < 3; ++i) out[i] = in != nullptr ? in[i] : 0.0f;
}

// sin of a single-precision argument (mostly the world clock times a rate),
// taken in double precision so every caller rounds alike.
inline float ClockSine(float argument) {
  return static_cast<float>(std::sin(static_cast<double>(argument)));
}

// The world clock as the 32-bit millisecond tick it stands for: wraps
// instead of overflowing.
inline int32_t ClockTick(double worldTimeMs) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(worldTimeMs)));
}

}  // namespace qx::world::rules
