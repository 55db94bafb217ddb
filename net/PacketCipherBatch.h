// Deciphering eight packet cipher blocks at once with the processor's vector
// unit, where it has one wide enough (x86-64 with AVX2). The same arithmetic
// as PacketCipher's own: Barrett reduction with a 32-bit reciprocal and two
// corrections, exact for moduli up to 2^30.
#pragma once

#include <cstdint>

namespace qx::network {

struct BatchDecipherKeys {
  uint32_t m[4];
  uint32_t d[4];
  uint32_t x[4];
  uint32_t reciprocal[4];  // floor((2^32 - 1) / m)
  uint8_t checkSeed;
  uint8_t lengthMask;
};

inline constexpr uint32_t kBatchLargestModulus = 1u << 30;

// True when this processor runs the eight-lane path.
bool CanDecipherEightBlocks();
// Deciphers blocks 11-byte blocks at in, eight at a time, into 8 bytes each
// at out; the sum of their plain lengths (each at most 8), or -1 when any
// block fails its check (out then holds whatever was deciphered).
int DecipherBlocksInLanes(const BatchDecipherKeys& keys, uint8_t* out, const uint8_t* in, int blocks);

}  // namespace qx::network
