// Writes the pet status answer (head 0xA9): pet kind at 3, source at 4,
// position at 5, level at 6, experience (32-bit, low byte first) at 8 and
// life at 12.
#pragma once

#include <cstdint>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct PetStatusFields {
  uint8_t kind = 0;  // 0 dark spirit, 1 dark horse
  uint8_t source = 0;
  uint8_t position = 0;
  uint8_t level = 1;
  uint32_t experience = 0;
  uint8_t life = 255;
};
Bytes MakePetStatusAnswer(const PetStatusFields& fields);

}  // namespace qx::test
