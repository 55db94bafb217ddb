// The bytes of a game protocol frame and a frame the test peer cut from a
// stream, apart from the functions that build and cut them
// (tools/writers/PeerFrames.h): a frame writer's or a script's header names
// them without recompiling when the framing changes.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::test {

using Bytes = std::vector<uint8_t>;

// A frame cut from a received stream; for C3/C4 the deciphered serial and
// [head, data...] are filled in when deciphering worked.
struct PeerFrame {
  Bytes wire;
  bool enciphered = false;
  bool deciphered = false;
  uint8_t serial = 0;
  Bytes body;  // head code and data
};

}  // namespace qx::test
