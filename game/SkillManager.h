// The hero's skills and their cool-downs.
#pragma once

#include "world/character/CharacterRecords.h"

namespace qx::game {

class CSkillManager {
 public:
  // Lowers every running cool-down of the hero by the milliseconds, never below 0.
  static void AdvanceCooldowns(int milliseconds);
  // The skill's range in cells from the skill table; 2 more for a character
  // on the mount that extends ranges. 0 for an id outside the table.
  static float GetSkillDistance(int skill, const world::CHARACTER* character);
};

}  // namespace qx::game
