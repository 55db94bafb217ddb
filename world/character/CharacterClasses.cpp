/*
 * Turns class codes into steps, table indices and names, and works out the hero's weapon kinds and
 * skill damage ranges. Class questions are pure bit arithmetic on the code, while the hero
 * questions read the shared CharacterAttr record and cope with it being null. The damage ranges
 * build on GetSkillDamage, or for curse damage on the skill record directly, and then add the
 * hero's values and set options. Nothing here keeps state of its own.
 */
#include "world/character/CharacterClasses.h"

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "assets/ModelIdsBases.h"
#include "text/GlobalText.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/character/MasterSkillValues.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

// Fills the steps of base class 14, which are 14, 25, 40 and 55.
constexpr int kNoClassName = 2305;
constexpr int kWingSlot = 7;

// The step of a first evolution for the classes that have one (-1: none).
constexpr int kFirstEvolutionStep[16] = {15, 16, 17, -1, -1, 18, -1, -1, 19, 20, 21, 22, 23, 24, 25, -1};

// Global text ids of the class names by class step 0..55.
constexpr int kClassNameText[56] = {
    // 0..14: no evolution
    20, 21, 22, 23, 24, 1687, 3150, 3175, 3179, 3193, 3200, 3218, 3213, 3209, kNoClassName,
    // 15..25: first evolution of classes 0, 1, 2, 5, 8..14
    25, 26, 27, 1688, 3181, 3194, 3201, 3219, 3214, 3210, kNoClassName,
    // 26..40: second evolution
    1669, 1668, 1670, 1671, 1672, 1689, 3151, 3176, 3182, 3195, 3202, 3220, 3215, 3211, kNoClassName,
    // 41..55: third evolution
    3186, 3187, 3188, 3189, 3190, 3191, 3192, 3177, 3183, 3196, 3203, 3221, 3216, 3212, kNoClassName,
};

// Types of the wings HasListedWings accepts, as inclusive ranges.
constexpr int kListedWings[][2] = {{6144, 6150}, {6180, 6187}, {6193, 6194}, {6274, 6279}, {6686, 6686}};

int RangedKind(int kind) { return kind == 8 ? 1 : kind == 9 ? 2 : 0; }

// Gives -1 without a hero record, so callers must rule out negative types before using one as an
// item index.
int HeroSlotType(int slot) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  return hero != nullptr ? hero->equipment[slot].Type : -1;
}

constexpr size_t kSkillDamageOffset = 34;
constexpr size_t kSkillElementOffset = 54;
constexpr uint8_t kMasterSkillUseType = 4;

// Gives null for a skill outside the table. OwnDamage reads that as 0 damage and IsMasterKind as
// not a master skill.
const assets::SKILL_ATTRIBUTE* SkillRecord(int skill) {
  std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(skill)];
}

// The damage is a 16-bit value with the low byte first: bytes 0x2C and 0x01 give 300.
int OwnDamage(const assets::SKILL_ATTRIBUTE* record) {
  if (record == nullptr) return 0;
  return record->Bytes[kSkillDamageOffset] | (record->Bytes[kSkillDamageOffset + 1] << 8);
}

bool IsMasterKind(const assets::SKILL_ATTRIBUTE* record) {
  return record != nullptr && record->UseType() == kMasterSkillUseType;
}

// Step 4 of the damage ranges: the element options of the skill and set option 19.
void AddElementAndFlatBonus(int skill, int& minimum, int& maximum) {
  IItemSetOptions& sets = GetItemSetOptions();
  sets.ClearCountedFlags();
  // This bonus goes equally to both ends and comes last, so the percent of the wizardry range
  // never scales it.
  uint32_t bonus = 0;
  const assets::SKILL_ATTRIBUTE* record = SkillRecord(skill);
  if (record != nullptr) sets.AddElementOptionValue(bonus, record->Bytes[kSkillElementOffset]);
  sets.AddSetOptionValue(bonus, 187);
  minimum += static_cast<int>(bonus);
  maximum += static_cast<int>(bonus);
}

bool IsSummonSkill(int skill) { return skill >= 223 && skill <= 225; }

}  // namespace

int CCharacterManager::GetSkillDamage(int skill) {
  const assets::SKILL_ATTRIBUTE* record = SkillRecord(skill);
  if (!IsMasterKind(record)) return OwnDamage(record);
  IMasterSkillValues& tree = GetMasterSkillValues();
  const int first = tree.GetBaseSkillIndex(skill);
  const assets::SKILL_ATTRIBUTE* base = SkillRecord(first);
  // When the chain's first skill is itself a master skill, its record adds nothing and only the
  // learned chain values count.
  const int baseDamage = IsMasterKind(base) ? 0 : OwnDamage(base);
  return static_cast<int>(tree.SumLearnedChainValues(skill, 2) + baseDamage);
}

void CCharacterManager::GetSkillWizardryDamage(int skill, int& minimum, int& maximum) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  const int heroMin = hero != nullptr ? static_cast<int>(hero->magic_damage_min) : 0;
  const int heroMax = hero != nullptr ? static_cast<int>(hero->magic_damage_max) : 0;
  // Summon skills show the hero's plain range: no skill damage, percent or flat bonus is applied.
  if (IsSummonSkill(skill)) {
    minimum = heroMin;
    maximum = heroMax;
    return;
  }
  const int d = GetSkillDamage(skill);
  minimum = d + heroMin;
  // With D 100 and a hero range of 50 to 80 this gives 150 to 230. A set percent of 25 then makes
  // it 187 to 287, as both casts drop the fraction.
  maximum = static_cast<int>(d * 1.5 + heroMax);
  uint32_t percent = 0;
  GetItemSetOptions().AddSetOptionValue(percent, 175);
  if (percent != 0) {
    const double factor = 1.0 + static_cast<double>(percent) / 100.0;
    minimum = static_cast<int>(minimum * factor);
    maximum = static_cast<int>(maximum * factor);
  }
  AddElementAndFlatBonus(skill, minimum, maximum);
}

void CCharacterManager::GetSkillBaseDamage(int skill, int& minimum, int& maximum) {
  const int d = GetSkillDamage(skill);
  minimum = d;
  // The half is cut off: D 15 gives 15 to 22 before the bonuses.
  maximum = static_cast<int>(d * 1.5);
  AddElementAndFlatBonus(skill, minimum, maximum);
}

void CCharacterManager::GetSkillCurseDamage(int skill, int& minimum, int& maximum) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  // Without a hero of base class 5 both outputs stay untouched, so the caller must set them
  // beforehand.
  if (hero == nullptr || GetBaseClass(hero->class_code) != 5) return;
  const int curseMin = static_cast<int>(hero->curse_damage_min);
  const int curseMax = static_cast<int>(hero->curse_damage_max);
  if (!IsSummonSkill(skill)) {
    minimum = curseMin;
    maximum = curseMax;
    return;
  }
  const assets::SKILL_ATTRIBUTE* record = SkillRecord(skill);
  const double d = IsMasterKind(record) ? GetMasterSkillValues().GetLearnedSkillValue(skill) : OwnDamage(record);
  // The skill counts in full at the lower end and by half at the upper: a curse range of 40 to 60
  // with d 20 becomes 60 to 70.
  minimum = static_cast<int>(curseMin + d);
  maximum = static_cast<int>(curseMax + d * 0.5);
}

bool CCharacterManager::IsAltAnimationClass(int classCode) {
  switch (GetBaseClass(classCode)) {
    case 2: case 5: case 7: case 8: case 9: case 12: case 14:
      return true;
    default:
      return false;
  }
}

int CCharacterManager::GetClassStepIndex(int classCode) {
  const int base = GetBaseClass(classCode);
  // Base 15 has to leave early, because 41 + 15 would be 56, one past the end of the name table.
  if (base == 15) return 0;
  // The flags are cumulative, so the highest is tested first: code 0x31 carries 0x10 and 0x20 and
  // gives 26 + 1 = 27. A class without a first evolution ignores 0x10 and keeps its base step.
  if ((classCode & 0x40) != 0) return 41 + base;
  if ((classCode & 0x20) != 0) return 26 + base;
  if ((classCode & 0x10) != 0 && kFirstEvolutionStep[base] >= 0) return kFirstEvolutionStep[base];
  return base;
}

int CCharacterManager::GetClassNameTextId(int classCode) { return kClassNameText[GetClassStepIndex(classCode)]; }

std::string CCharacterManager::GetClassName(int classCode) {
  return text::GetGlobalText(GetClassNameTextId(classCode));
}

int CCharacterManager::GetClassTableIndex(int classCode) {
  int level = 0;
  if (IsThreeStageClass(classCode)) {
    // 0x20 alone already counts as level 2, so these classes skip level 1: code 0x23 gives 3 + 15
    // * 2 = 33 and 0x63 gives 3 + 15 * 3 = 48.
    level = ((classCode & 0x20) != 0 ? 2 : 0) + ((classCode & 0x40) != 0 ? 1 : 0);
  } else {
    level = HasEvolutionFlag10(classCode) + HasEvolutionFlag20(classCode) + HasEvolutionFlag40(classCode);
  }
  return GetBaseClass(classCode) + 15 * level;
}

int CCharacterManager::GetEvolutionStage(int classCode) {
  if ((classCode & 0x40) != 0) return 4;
  if ((classCode & 0x20) != 0) return 3;
  if ((classCode & 0x10) != 0) return 2;
  return 1;
}

int CCharacterManager::GetRangedWeaponTypeOfItem(const assets::ITEM& item) {
  return RangedKind(CGMItemMng::GetInstance().GetItemKind(item.Type));
}

int CCharacterManager::GetRangedWeaponTypeOfCharacter(const CHARACTER& character) {
  const int type = character.Weapon[0].Type;
  // Weapon types are model ids here, unlike the item types in the hero's slots. Ids outside the
  // item models have no item kind to look up, and the rest lose the MODEL_ITEM offset first.
  if (type < MODEL_ITEM || type >= MODEL_ITEM + kItemTypes) return 0;
  return RangedKind(CGMItemMng::GetInstance().GetItemKind(type - MODEL_ITEM));
}

int CCharacterManager::GetHeroRangedWeaponType() {
  const int type = HeroSlotType(0);
  if (type < 0) return 0;
  return RangedKind(CGMItemMng::GetInstance().GetItemKind(type));
}

int CCharacterManager::GetHeroAmmunitionMatch() {
  const int first = HeroSlotType(0);
  const int second = HeroSlotType(1);
  if (first < 0 || second < 0) return 0;
  CGMItemMng& items = CGMItemMng::GetInstance();
  const int k1 = items.GetItemKind(first);
  const int k2 = items.GetItemKind(second);
  // Ammunition has to fit the weapon: a bow with kind 11 in the second slot gives 0, just like an
  // empty slot.
  if (k1 == 8 && (k2 == 10 || k2 == 75)) return 1;
  if (k1 == 9 && (k2 == 11 || k2 == 75)) return 2;
  return 0;
}

bool CCharacterManager::IsKind14Model(int model) {
  return CGMItemMng::GetInstance().GetItemKind(model - assets::MODEL_ITEM) == 14;
}

bool CCharacterManager::HasListedWings() {
  // An empty slot or a missing hero gives -1, which lies below all the ranges and so yields false.
  const int type = HeroSlotType(kWingSlot);
  for (const auto& range : kListedWings)
    if (type >= range[0] && type <= range[1]) return true;
  return false;
}

}  // namespace qx::world
