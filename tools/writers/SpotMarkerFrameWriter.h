// A chunk of the map's spot-marker list (0xF3/0xD6, C2) as the game server
// sends it: world, list version, chunk number and count, flags (1 first,
// 2 last) and the 11-byte records.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/writers/LoopbackPeer.h"

namespace qx::test {

struct SpotSpec {
  uint16_t type = 0;
  uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t kind = 0;  // 1 an NPC
};

Bytes MakeSpotMarkerChunk(int world, uint32_t version, int sequence, int total, uint8_t flags,
                          const std::vector<SpotSpec>& spots);

}  // namespace qx::test
