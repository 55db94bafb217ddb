/*
 * Fills sixteen rows of derived values for one item type, by applying level formulas to the base
 * values of its attribute record. Compute keeps the last type and returns at once when asked for
 * it again. Within a row the requirements are written first, because the final flag compares them
 * with the hero's stats.
 */
#include "world/items/ItemLevelTable.h"

#include <algorithm>

namespace qx::world {

namespace {

bool IsLevelTableBook(int type) { return type >= 2581 && type <= 2589; }
bool IsLevelTableScepter(int type) { return (type >= 1032 && type <= 1039) || type == 1041 || type == 1042; }

// A requirement of 0 stays 0 without the flat 20, so it hinders nobody. Item level 50 at +5 with
// requirement 40 and 3 percent gives 20 + 65 * 40 * 3 / 100 = 98.
int StatRequirement(int itemLevel, int level, int requirement, int percent) {
  return requirement != 0 ? 20 + (itemLevel + 3 * level) * requirement * percent / 100 : 0;
}

}  // namespace

// For example, base 20 at level 11 gives 20 + 27 + 5 = 52.
int ItemLevelStep(int base, int level) {
  if (base == 0) return 0;
  const int high = level >= 10 ? level - 6 : 0;
  return base + 3 * std::min(level, 9) + high;
}

void ItemLevelTable::Compute(int itemType, const ITEM_ATTRIBUTE& a, const assets::CharacterAttribute* hero) {
  if (itemType == type_) return;
  type_ = itemType;
  // Energy is written only when the item requires some, so without this reset the previous type's
  // value would remain.
  rows_ = {};
  const int I = a.Level;
  const bool shield = itemType >= 3072 && itemType <= 3583;
  const bool book = IsLevelTableBook(itemType), scepter = IsLevelTableScepter(itemType);
  for (int L = 0; L < kLevelTableRows; ++L) {
    std::array<int, kLevelTableFields>& r = rows_[static_cast<size_t>(L)];
    r[kLevelField] = L;
    r[kLevelDamageMin] = ItemLevelStep(a.DamageMin, L);
    r[kLevelDamageMax] = ItemLevelStep(a.DamageMax, L);
    r[kLevelMagicDefence] = ItemLevelStep(a.MagicDefense, L);
    r[kLevelDefence] = shield ? a.Defense + L : ItemLevelStep(a.Defense, L);
    // An item without magic power has none at any level: the per-level
    // bonus belongs to the items that have some.
    const int magic = a.MagicPower == 0 ? 0 : ItemLevelStep(a.MagicPower, L) / 2 + (scepter ? 0 : 2 * L);
    // Power 30 at level 10 makes 61 / 2 + 20 = 50, or 30 for a scepter, which gets no level bonus.
    // The lines below clear one field, so the value ends up in a single column.
    r[book ? kLevelBookMagicPower : kLevelMagicPower] = magic;
    r[kLevelScepterMagicPower] = magic;
    if (scepter) r[kLevelMagicPower] = 0;
    else r[kLevelScepterMagicPower] = 0;
    r[kLevelStrength] = StatRequirement(I, L, a.RequireStrength, 3);
    r[kLevelAgility] = StatRequirement(I, L, a.RequireDexterity, 3);
    r[kLevelVitality] = StatRequirement(I, L, a.RequireVitality, 3);
    r[kLevelCommand] = StatRequirement(I, L, a.RequireCharisma, 3);
    const int R = a.RequireEnergy;
    if (R != 0) {
      if (book)
        r[kLevelEnergy] = 20 + (I + L) * R * 3 / 100;
      else if (itemType >= 7680 && itemType <= 8191 && a.RequireLevel != 0)
        r[kLevelEnergy] = 20 + R * a.RequireLevel * 4 / 100;
      else
        r[kLevelEnergy] = 20 + (I + 3 * L) * R * 4 / 100;
    }
    r[kLevelRequiredLevel] = a.RequireLevel;
    // Without a hero no row counts as met.
    bool met = hero != nullptr;
    if (hero != nullptr) {
      met = static_cast<int>(hero->strength + hero->add_strength) >= r[kLevelStrength] &&
            static_cast<int>(hero->dexterity + hero->add_dexterity) >= r[kLevelAgility] &&
            static_cast<int>(hero->energy + hero->add_energy) >= r[kLevelEnergy] &&
            static_cast<int>(hero->vitality + hero->add_vitality) >= r[kLevelVitality] &&
            static_cast<int>(hero->charisma + hero->add_charisma) >= r[kLevelCommand] &&
            hero->level >= r[kLevelRequiredLevel];
    }
    r[kLevelRequirementsMet] = met ? 1 : 0;
  }
}

}  // namespace qx::world
