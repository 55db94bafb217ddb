// The byte scrambling and keyed checksum of the game's data files, written
// on their own for the fixture writers (they never call the client's code).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::test {

// XORs bytes[begin + i] with mask[i % 3] for i in 0..length-1.
void ScrambleXor3(std::vector<uint8_t>& bytes, size_t begin, size_t length, const std::array<uint8_t, 3>& mask);

// The keyed checksum over the whole little-endian 32-bit words of the bytes.
uint32_t DataChecksum(const uint8_t* bytes, size_t length, uint32_t key);

}  // namespace qx::test
