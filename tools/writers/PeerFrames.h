// Game protocol frames as the test peer builds and reads them: plain C1/C2
// frames, their enciphered C3/C4 form with a serial, the stream scramble of
// game-server ports, and cutting a byte stream into frames. Independent of
// the client's own framing code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct PeerCipherKeys;

// A count or size field of one byte holding value; throws std::length_error
// naming what when value does not fit (a frame writer never wraps a field).
uint8_t FrameByteField(size_t value, const char* what);

// [0xC1, size, head, data...]; size is the whole frame's length. Throws
// std::length_error past 255 bytes.
Bytes MakeC1Frame(uint8_t head, const Bytes& data);
// [0xC2, size high, size low, head, data...]. Throws std::length_error past
// 65535 bytes.
Bytes MakeC2Frame(uint8_t head, const Bytes& data);

// The enciphered form of a plain C1/C2 frame: serial, head and data
// enciphered as C3 while the cipher text fits a one-byte size, else as C4
// (always C4 with forceC4). Throws std::length_error when even a C4 size
// cannot hold it.
Bytes EncipherFrame(const PeerCipherKeys& keys, const Bytes& plainFrame, uint8_t serial, bool forceC4 = false);

// The stream scramble of the test deployment, both directions.
void ScrambleBytes(Bytes& bytes);
void UnscrambleBytes(uint8_t* bytes, size_t count);

// Cuts every complete frame from the front of stream (removing them); false
// on a byte that starts no frame or a size outside 1..16384.
bool CutPeerFrames(const PeerCipherKeys& keys, Bytes& stream, std::vector<PeerFrame>& out);

}  // namespace qx::test
