// The invasion tracker's request: the statistics and traits of a monster
// type, sent enciphered.
#pragma once

#include <cstdint>

namespace qx::network {

inline constexpr uint8_t kMonsterInfoHead = 0xF3;
// The answer comes back under the same sub-code.
inline constexpr uint8_t kSubMonsterInfo = 0xD4;

// C1, 6 bytes: head, sub-code, the monster type low byte first.
int SendRequestMonsterInfo(uint16_t monsterType);

}  // namespace qx::network
