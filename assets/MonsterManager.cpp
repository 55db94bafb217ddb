#include "assets/MonsterManager.h"

namespace qx::assets {

CGMMonsterMng& CGMMonsterMng::GetInstance() {
  static CGMMonsterMng manager;
  return manager;
}

void CGMMonsterMng::SetCustomMonsters(const uint8_t* records, int count) {
  monsters_.clear();
  if (records == nullptr || count <= 0) return;
  monsters_.assign(records, records + static_cast<size_t>(count) * kCustomMonsterSize);
}

}  // namespace qx::assets
