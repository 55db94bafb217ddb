// The classic quests' answers as the game server sends them: the quest
// states (0xA0: the count, then two bits per quest, quest n in bits
// 2 × (n mod 4) of byte n / 4) and the kill counters (0xA4: five pairs of
// monster id and kill count, 32 bits each, from byte 8).
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// The states of quests 0..count-1 (those not in the map are 0).
Bytes MakeQuestStatesFrame(int count, const std::map<int, uint8_t>& states);
// At most five (monster id, kill count) pairs; the rest are (-1, -1).
Bytes MakeQuestKillCountsFrame(const std::vector<std::pair<int32_t, int32_t>>& kills);

}  // namespace qx::test
