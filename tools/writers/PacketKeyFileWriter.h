// Writes packet key files: a 6-byte header (format word 0x1112, total size
// 54) and three key groups (M, then E or D, then X), each group four
// little-endian words XORed with the key-set mask.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::test {

using KeyWords4 = std::array<uint32_t, 4>;

struct PacketKeySet {
  KeyWords4 moduli;
  KeyWords4 encrypt;
  KeyWords4 decrypt;
  KeyWords4 xorKeys;
};

// Keys our tests and the sample folder use: moduli between 2^16 and 2^17,
// D × E = 1 modulo M, multipliers and XOR keys small enough that nothing wraps.
const PacketKeySet& TestPacketKeys();

std::vector<uint8_t> WritePacketKeyFile(const PacketKeySet& keys, bool sending, const KeyWords4& mask);

// The same with every field chosen by the caller, for damaged files.
std::vector<uint8_t> WritePacketKeyFileRaw(uint16_t format, uint32_t declaredSize, const KeyWords4& first,
                                           const KeyWords4& middle, const KeyWords4& last, const KeyWords4& mask);

}  // namespace qx::test
