#include "world/character/CharacterClasses.h"

#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {

int CCharacterManager::GetEvolutionStage(int classCode) {
  if ((classCode & 0x40) != 0) return 4;
  if ((classCode & 0x20) != 0) return 3;
  if ((classCode & 0x10) != 0) return 2;
  return 1;
}

bool CCharacterManager::IsAltAnimationClass(int classCode) {
  switch (GetBaseClass(classCode)) {
    case 2: case 5: case 7: case 8: case 9: case 12: case 14:
      return true;
    default:
      return false;
  }
}

int CCharacterManager::GetRangedWeaponTypeOfCharacter(const CHARACTER& character) {
  const int type = character.Weapon[0].Type;
  if (type < MODEL_ITEM || type >= MODEL_ITEM + 8192) return 0;
  const int kind = CGMItemMng::GetInstance().GetItemKind(type - MODEL_ITEM);
  if (kind == 8) return 1;
  if (kind == 9) return 2;
  return 0;
}

CGMItemMng& CGMItemMng::GetInstance() {
  static CGMItemMng manager;
  return manager;
}

ITEM_ATTRIBUTE& CGMItemMng::GetItemAttribute(int index) {
  if (index < 0 || index >= 8192) {
    empty_ = ITEM_ATTRIBUTE{};
    return empty_;
  }
  return records_[index];
}

void CGMItemMng::Clear() {
  for (ITEM_ATTRIBUTE& r : records_) r = ITEM_ATTRIBUTE{};
}

}  // namespace qx::world
