// The monster skill table of the game data: eleven ints per monster number,
// the first ten the skill numbers of that monster's skill positions.
#pragma once

#include <cstddef>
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

inline constexpr size_t kMonsterSkillRecordSize = 48;
// Reads the monster skill file (a u32 count, then scrambled 48-byte records
// naming their row) after filling row 0 with 0xFF bytes. A count larger than
// the file holds reads only the records that are there; a record naming a
// row outside the table is skipped.
void LoadMonsterSkillTable(const char* path);

}  // namespace qx::assets
