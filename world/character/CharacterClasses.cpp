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
  if (index < 0 || index >= kItemTypes) {
    empty_ = ITEM_ATTRIBUTE{};
    return empty_;
  }
  return records_[index];
}

void ReadItemAttributeRecord(const uint8_t* r, ITEM_ATTRIBUTE& out) {
  auto u16 = [r](size_t at) { return static_cast<uint16_t>(r[at] | (r[at + 1] << 8)); };
  out = ITEM_ATTRIBUTE{};
  for (size_t i = 0; i + 1 < sizeof(out.Name); ++i) out.Name[i] = static_cast<char>(r[i]);
  out.KindGroup = r[64];
  out.Kind = r[65];
  out.TableByte66 = r[66];
  out.TwoHand = r[67];
  out.Level = u16(68);
  out.TableByte70 = r[70];
  out.Skill = u16(72);
  out.DamageMin = u16(76);
  out.DamageMax = u16(78);
  out.SuccessfulBlocking = r[80];
  out.Defense = u16(82);
  out.MagicDefense = u16(84);
  out.TableByte86 = r[86];
  out.TableByte87 = r[87];
  out.Durability = r[88];
  out.MagicPower = u16(90);
  out.RequireStrength = u16(92);
  out.RequireDexterity = u16(94);
  out.RequireEnergy = u16(96);
  out.RequireVitality = u16(98);
  out.RequireCharisma = u16(100);
  out.RequireLevel = u16(102);
  out.Value = r[104];
  out.Zen = static_cast<uint32_t>(r[108]) | (static_cast<uint32_t>(r[109]) << 8) |
            (static_cast<uint32_t>(r[110]) << 16) | (static_cast<uint32_t>(r[111]) << 24);
  for (size_t i = 0; i < sizeof(out.RequireClass); ++i) out.RequireClass[i] = r[113 + i];
  out.TableValue136 = u16(136);
  out.CellWidth = r[138];
  out.CellHeight = r[139];
}

void CGMItemMng::Clear() {
  for (ITEM_ATTRIBUTE& r : records_) r = ITEM_ATTRIBUTE{};
}

}  // namespace qx::world
