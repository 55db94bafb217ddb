// Frames of the hero's own buff answer (C1, head 0x2D, 20 bytes): byte 8
// set ends the buff, bytes 12-15 the seconds it lasts (little-endian), byte
// 16 the buff id.
#pragma once

#include <cstdint>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

Bytes MakeHeroBuffFrame(int id, uint32_t seconds, bool ends = false);

}  // namespace qx::test
