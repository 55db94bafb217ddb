// The hero's skills and their cool-downs.
#pragma once

namespace qx::game {

class CSkillManager {
 public:
  // Lowers every running cool-down of the hero by the milliseconds, never below 0.
  static void AdvanceCooldowns(int milliseconds);
};

}  // namespace qx::game
