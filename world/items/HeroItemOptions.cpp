/*
 * Answers what an item gives the hero: a requirement check gates the option sums and percentages,
 * and separate arithmetic handles durability loss. The option functions check the item against the
 * global hero record, while class and buffs come from the live hero object when there is one. An
 * unusable item or one with zero durability adds nothing. The durability functions depend only on
 * their arguments.
 */
#include "world/items/HeroItemOptions.h"

#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {

namespace {

bool ItemHasExcellentBits(const assets::ITEM& item) { return (item.ExcellentOption & 63) != 0; }

// Any tier outside 1..3 counts as 1, so index 0 of the value tables is not used.
int ClampExtraOptionTier(int tier) { return tier >= 1 && tier <= 3 ? tier : 1; }

}  // namespace

int HeroClassCode(const assets::CharacterAttribute& hero) {
  return Hero != nullptr ? Hero->Class : hero.class_code;
}

bool HeroHasBuff(int id) { return Hero != nullptr && Hero->Object.Buffs.HasBuff(id); }

bool CheckItemRequirements(const assets::ITEM* item) {
  if (assets::CharacterAttr == nullptr) return false;
  return CheckItemRequirements(*assets::CharacterAttr, item);
}

bool CheckItemRequirements(const assets::CharacterAttribute& hero, const assets::ITEM* item) {
  if (item == nullptr) return false;
  const ITEM_ATTRIBUTE& attr = CGMItemMng::GetInstance().GetItemAttribute(item->Type);
  const int classCode = HeroClassCode(hero);
  const int c = CCharacterManager::GetBaseClass(classCode);
  const int perClass = attr.RequireClass[c];
  // An entry of 0 bars the class, except that base class 3 may also use what both class 0 and
  // class 1 can use.
  const bool usable = perClass != 0 || (c == 3 && attr.RequireClass[0] != 0 && attr.RequireClass[1] != 0);
  // A nonzero entry is also the lowest evolution stage allowed: 2 refuses a hero at stage 1.
  // Through the base class 3 exception the entry is 0, so it asks for no higher stage.
  if (perClass > CCharacterManager::GetEvolutionStage(classCode) || !usable) return false;

  // Base and added points are summed and then cut to 16 bits, so the totals compared below lie in
  // 0..65535.
  const uint16_t strength = static_cast<uint16_t>(hero.strength + hero.add_strength);
  const uint16_t dexterity = static_cast<uint16_t>(hero.dexterity + hero.add_dexterity);
  const uint16_t energy = static_cast<uint16_t>(hero.energy + hero.add_energy);
  const uint16_t vitality = static_cast<uint16_t>(hero.vitality + hero.add_vitality);
  const uint16_t charisma = static_cast<uint16_t>(hero.charisma + hero.add_charisma);

  int32_t strengthReduction = 0, dexterityReduction = 0;
  // The harmony option lowers requirements only once the item level has reached the harmony level;
  // otherwise both reductions stay 0.
  if (item->ItemLevel() >= item->HarmonyLevel) {
    const HarmonyOption harmony = GetJewelHarmonyInfo().GetItemOption(*item);
    if (harmony.valid) {
      strengthReduction = harmony.values[0];
      dexterityReduction = harmony.values[1];
    }
  }
  // The subtraction is signed, so a reduction larger than the requirement goes below zero and
  // passes instead of wrapping to a huge number.
  if (static_cast<int32_t>(item->RequireStrength) - strengthReduction > strength) return false;
  if (static_cast<int32_t>(item->RequireDexterity) - dexterityReduction > dexterity) return false;
  if (item->RequireEnergy > energy || item->RequireVitality > vitality || item->RequireCharisma > charisma ||
      item->RequireLevel > hero.level)
    return false;
  // This type has a further charisma requirement that grows with its part's level: level 2 asks
  // for 185 + 30 = 215.
  if (item->Type == 6661) {
    const int level = GetItemPartServices().GetHeroWeaponPart(*item).level;
    if (static_cast<uint16_t>(185 + 15 * level) > charisma) return false;
  }
  return usable;
}

void SumItemOption(uint32_t& total, int id, const assets::ITEM& item) {
  // Extra-option items with excellent bits contribute nothing for ids 94 and 96 here;
  // ApplyItemOptionPercent reads the table values of those codes for ids 95 and 97.
  if (GetItemTextHelpers().IsExtraOptionItem(item.Type) && ItemHasExcellentBits(item) && (id == 94 || id == 96)) return;
  if (item.Type == -1 || !CheckItemRequirements(&item)) return;
  // The stored count is capped at the array size, so the loop cannot run past Special and
  // SpecialValue.
  const int count = item.SpecialNum < assets::kItemSpecialOptions ? item.SpecialNum : assets::kItemSpecialOptions;
  for (int i = 0; i < count; ++i)
    if (item.Special[i] == id && item.Durability != 0) total += item.SpecialValue[i];
}

void ApplyItemOptionPercent(uint32_t& value, int id, const assets::ITEM& item, int percent) {
  if (GetItemTextHelpers().IsExtraOptionItem(item.Type) && ItemHasExcellentBits(item)) {
    if (id == 91) return;
    // The caller's percent is replaced by the item's tier value, looked up under codes 94 and 96
    // rather than under the ids asked for.
    if (id == 95) percent = GetExtraOptionValue(94, item.ExtraTier9496);
    if (id == 97) percent = GetExtraOptionValue(96, item.ExtraTier9496);
  }
  if (item.Type == -1 || !CheckItemRequirements(&item)) return;
  const int count = item.SpecialNum < assets::kItemSpecialOptions ? item.SpecialNum : assets::kItemSpecialOptions;
  // Matches compound, each working on the value already raised: 200 with 10 percent twice becomes
  // 220, then 242. Fractions are dropped at every step.
  for (int i = 0; i < count; ++i)
    if (item.Special[i] == id && item.Durability != 0)
      value += static_cast<uint32_t>(static_cast<uint16_t>(percent)) * value / 100u;
}

int32_t GetExtraOptionValue(int code, int tier) {
  static constexpr int32_t kV[4] = {0, 7, 8, 10};
  static constexpr int32_t kW[4] = {0, 3, 4, 5};
  const int t = ClampExtraOptionTier(tier);
  // Some codes scale the shared rows: code 86 at tier 3 gives 3 * 10 = 30, and code 97 at tier 2
  // gives 4 * 8 = 32.
  switch (code) {
    case 86: return 3 * kV[t];
    case 87: case 92: case 93: case 94: case 95: case 96: case 99: return kV[t];
    case 88: case 89: case 90: case 91: return kW[t];
    case 97: return 4 * kV[t];
    case 98: return t;
    default: return 0;
  }
}

int MaxDurabilityOf(int baseDurability, int levelWord, int excellent, int setByte) {
  int max = baseDurability;
  // The item level sits in bits 3..6 of the level word. The first four levels add 1 each and later
  // ones 2, so level 9 adds 4 + 10 = 14.
  const int levels = (levelWord >> 3) & 15;
  for (int i = 0; i < levels; ++i) max += i < 4 ? 1 : 2;
  // The byte is read as signed, so values from 128 up leave a zero or negative remainder and do
  // not match. A set match takes precedence over the excellent addition; the two do not stack.
  const int setKind = static_cast<int8_t>(setByte) % 4;
  if (setKind == 1 || setKind == 2)
    max += 20;
  else if ((excellent & 63) != 0)
    max += 15;
  return max;
}

float GetDurabilityPenalty(int durability, int baseDurability, int levelWord, int excellent, int setByte) {
  const int max = MaxDurabilityOf(baseDurability, levelWord, excellent, setByte);
  // Guards the division below; an item without maximum durability has no penalty.
  if (max == 0) return 0.0f;
  const float lost = 1.0f - static_cast<float>(durability) / static_cast<float>(max);
  // The limits are strict and tested from the highest down: 20 of 50 left means 0.6 lost and gives
  // 0.2, while exactly half lost gives 0. Durability above the maximum makes the loss negative,
  // which also gives 0.
  if (lost > 0.8f) return 0.5f;
  if (lost > 0.7f) return 0.3f;
  if (lost > 0.5f) return 0.2f;
  return 0.0f;
}

// The fraction of the deduction is dropped, in favour of the result: 1001 with 0.5 loses 500 and
// keeps 501.
uint32_t ReduceByPenalty(uint32_t x, float p) {
  const float product = static_cast<float>(x) * p;
  // The truncation goes through 64 bits so no product can overflow the conversion.
  return x - static_cast<uint16_t>(static_cast<int64_t>(product));
}

}  // namespace qx::world
