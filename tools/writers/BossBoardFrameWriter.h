// The boss damage board answer (0xF3/0xE3) as the game server sends it:
// the monster key (big-endian), its current and maximum life and the total
// damage (little-endian), a spare 16-bit value, the row count and up to five
// rows of a 10-byte name, a spare byte and the damage.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/writers/LoopbackPeer.h"

namespace qx::test {

Bytes MakeBossBoardFrame(uint16_t key, uint32_t current, uint32_t maximum, uint32_t total,
                         const std::vector<std::pair<std::string, uint32_t>>& rows);

}  // namespace qx::test
