/*
 * Scrambles byte ranges in place and computes a keyed checksum, without shared state.
 */
#include "tools/writers/DataFileScrambler.h"

namespace qx::test {

void ScrambleXor3(std::vector<uint8_t>& bytes, size_t begin, size_t length, const std::array<uint8_t, 3>& mask) {
  // The mask starts at begin, not at the start of the file; a second identical call restores the
  // bytes.
  for (size_t i = 0; i < length && begin + i < bytes.size(); ++i) bytes[begin + i] ^= mask[i % 3];
}

uint32_t DataChecksum(const uint8_t* bytes, size_t length, uint32_t key) {
  // Only the low 16 key bits count.
  const uint32_t k = key & 0xFFFFu;
  uint32_t sum = k * 0x9E3779B1u ^ 0x7F4A7C15u;
  // Trailing bytes short of a word are ignored: 10 bytes give two words.
  for (size_t index = 0; index < length / 4; ++index) {
    const uint8_t* p = bytes + index * 4;
    const uint32_t word = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    if ((k + index) % 2 == 0)
      sum += word ^ (k << 16 | k);
    else
      sum ^= word * 0x01000193u + k;
    if (index % 4 == 3) sum = ((sum << 7) | (sum >> 25)) * 0x85EBCA6Bu + k;
  }
  return sum;
}

}  // namespace qx::test
