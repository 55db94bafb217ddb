// The hero's soul point state as the server last sent it: the four totals,
// a flag and the nodes of the four trees. Windows compare the update counter
// with the one they last drew to know when to rebuild.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::network {

struct SoulPointNode {
  uint8_t index = 0;
  uint8_t tree = 0;  // its low 2 bits: Attack, Defense, Support, Misc
  uint8_t effectKind = 0;
  uint8_t level = 0;
  uint32_t effectValues[3] = {};
  uint32_t costs[3] = {};
  std::string name;  // at most 32 characters
};

class SoulPointsInfo {
 public:
  static SoulPointsInfo& Instance();

  // The soul point answer (C2, from byte 5); ignored when null or below 23 bytes.
  void ApplyPacket(const uint8_t* packet, int size);

  uint32_t totalPoints = 0;
  uint32_t usedPoints = 0;
  uint32_t freePoints = 0;
  uint32_t resetCost = 0;  // reset_cost: the zen price of redistributing the points
  bool flag = false;
  std::vector<SoulPointNode> nodes;
  uint32_t updateCounter = 0;
  bool changed = false;
};

}  // namespace qx::network
