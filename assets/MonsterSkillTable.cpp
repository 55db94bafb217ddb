#include "assets/MonsterSkillTable.h"

namespace qx::assets {

namespace {
MonsterSkillRow g_monsterSkillTable[kMonsterSkillRows];
}  // namespace

MonsterSkillRow* GetMonsterSkillRow(int monsterIndex) {
  if (monsterIndex < 0 || monsterIndex >= kMonsterSkillRows) return nullptr;
  return &g_monsterSkillTable[monsterIndex];
}

void ClearMonsterSkillTable() {
  for (MonsterSkillRow& row : g_monsterSkillTable) row = MonsterSkillRow{};
}

}  // namespace qx::assets
