// Frames of the siege battle as the game server sends them to the castle's
// map: the battle's start or end, the hero's side, a group's order, the
// battle's time left, and the commander's points of his side (the plain
// list, which replaces the earlier points, and the team list, which adds).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct SiegeMapPointFields {
  uint8_t team = 0;  // the team list's kind byte (the plain list has none)
  uint8_t x = 0;
  uint8_t y = 0;
};

Bytes MakeSiegeBattleStateAnswer(bool on);
// Side 1..4 gives the hero the siege side's costume, 0 none.
Bytes MakeSiegeSideAnswer(uint8_t side);
// Group 0..6, the map cell and the command (0 attack, 1 defence, 2 wait).
Bytes MakeSiegeGroupOrderAnswer(uint8_t group, uint8_t x, uint8_t y, uint8_t command);
Bytes MakeSiegeTimeLeftAnswer(uint8_t hours, uint8_t minutes);
// Head 0xB6: a 4-byte count, then x, y of each point.
Bytes MakeSiegeMapPointsAnswer(const std::vector<SiegeMapPointFields>& points);
// Head 0xBB: a byte count, then team, x, y of each point.
Bytes MakeSiegeMapTeamPointsAnswer(const std::vector<SiegeMapPointFields>& points);

}  // namespace qx::test
