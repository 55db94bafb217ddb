// Frames of the event worlds' state the server sends into them: the fort's
// timer, whose last byte is its weather code, and the cursed temple's match.
#pragma once

#include <cstdint>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// [C1, size, 0xF7, 0x04, stage, 0, 0, 0, remaining ms (4, LE), weather].
Bytes MakeFortTimerFrame(uint8_t stage, uint32_t remainingMs, uint8_t weather);
// [C1, 6, 0xBF, 0x09, 0, state]: the cursed temple's match state (1 opens it).
Bytes MakeTempleMatchFrame(uint8_t state);

}  // namespace qx::test
