// Every question about a skill that the skill table answers: the hero's stat
// requirements and their tooltip lines, range, costs, damage, element, the
// skill families, and the cool-downs of the hero's skill slots. The manager
// keeps no data: it reads the skill table and the hero's record.
#pragma once

#include <cstdint>

#include "world/character/CharacterRecords.h"

namespace qx::game {

class CSkillManager {
 public:
  virtual ~CSkillManager() = default;

  // The hero meets the skill's stat requirements (false for an id of 650 or
  // more, and for skills 6 and 15 in worlds 69..74).
  static bool CanUseSkill(uint16_t skill);
  // Writes the requirement block into the tooltip line store from line on
  // (named: the item tooltip's wording) and returns the next free line;
  // nothing for an id outside 1..649, a line above 150 or a skill without
  // stat requirements.
  static int AppendRequirementLines(int skill, int line, bool named);
  // Counts every slot's cool-down down by the milliseconds and writes the
  // fixed cool-downs of the two skill groups back into the table.
  static void TickCooldowns(int milliseconds);
  // The frame clock's name for TickCooldowns.
  static void AdvanceCooldowns(int milliseconds) { TickCooldowns(milliseconds); }
  // False when the slot's skill may not be used now; true when it may (its
  // cool-down started when it has one).
  static bool StartCooldown(int slot);
  // The skill's range in cells; 2 more for a character on the mount that
  // extends ranges. 0 for an id outside the table.
  static float GetSkillDistance(int skill, const world::CHARACTER* character);
  // Each output only when given: the name (up to size - 1 bytes), the mana
  // cost (master skills 300..617 scaled by the tree level's factor), the
  // range and the second cost.
  static void GetSkillInfo(int skill, char* name, size_t nameSize, int* mana, int* distance, int* secondCost);
  static void GetCommandRequirement(int skill, int* out);
  static void GetSkillDamage(int skill, int* out);
  static void GetEnergyRequirement(int skill, int* out);
  // 255 for no element.
  static uint8_t GetSkillElement(int skill);
  // The cool-down in milliseconds the table holds now.
  static uint32_t GetSkillCooldown(int skill);

  // The skill families: a base skill and its stronger variants.
  static bool IsSkillGroup40(int skill);
  static bool IsSkillGroup41(int skill);
  static bool IsSkillGroup42(int skill);
  static bool IsSkillGroup43(int skill);
  static bool IsSkillGroup48(int skill);
  static bool IsSkillGroup55(int skill);
  static bool IsSkillGroup64(int skill);
  static bool IsSkillGroup232(int skill);
  static bool IsSkillGroup235(int skill);
  static bool IsSkillGroup237(int skill);
};

// Where the mana factor finds a skill's level in the master skill tree
// (0 when the tree does not hold it). Until the tree registers, every
// level is 0.
using MasterSkillLevelSource = int (*)(int skill);
void SetMasterSkillLevelSource(MasterSkillLevelSource source);

}  // namespace qx::game
