// The monster skill table of the game data: eleven ints per monster number,
// the first ten the skill numbers of that monster's skill positions.
#pragma once

#include <cstdint>

namespace qx::assets {

inline constexpr int kMonsterSkillRows = 1024;

struct MonsterSkillRow {
  int32_t Skills[10] = {};
  int32_t Extra = 0;
};

// The row of a monster number 0..1023; null for any other.
MonsterSkillRow* GetMonsterSkillRow(int monsterIndex);
// Empties every row.
void ClearMonsterSkillTable();

}  // namespace qx::assets
