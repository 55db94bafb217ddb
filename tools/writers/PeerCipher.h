// The packet cipher as the game server's side of a test link speaks it:
// 8 plain bytes to 11-byte blocks of four 18-bit values, a length byte and a
// check byte. Written on its own, bit by bit and with plain remainders, so it
// shares no code (and no fault) with the client's cipher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/writers/PacketKeyFileWriter.h"

namespace qx::test {

struct PeerCipherKeys {
  PacketKeySet keys;
  uint8_t checkSeed = 0;
  uint8_t lengthMask = 0;
};

// The test deployment's keys, check seed and length mask.
const PeerCipherKeys& TestPeerCipherKeys();

// Enciphers plain into blocks with the E keys; the last block is padded with padByte.
std::vector<uint8_t> PeerEncipher(const PeerCipherKeys& keys, const std::vector<uint8_t>& plain, uint8_t padByte = 0);
// Deciphers whole blocks with the D keys into the bytes their length bytes
// name; false when a block fails its check or the length is not whole blocks.
bool PeerDecipher(const PeerCipherKeys& keys, const uint8_t* cipher, size_t length, std::vector<uint8_t>& plain);

// One block, for tests that build damaged blocks: the 8 bytes of plain and the length to record.
std::vector<uint8_t> PeerEncipherBlock(const PeerCipherKeys& keys, const uint8_t plain[8], int recordedLength);

}  // namespace qx::test
