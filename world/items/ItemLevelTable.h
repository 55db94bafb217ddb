// The values of one item type at each level +0 to +15: damage, magic power
// (of books and scepters apart), defence, magic defence and the stat and
// level requirements, with whether the hero meets each row's requirements.
#pragma once

#include <array>

#include "assets/CharacterAttribute.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {

inline constexpr int kLevelTableRows = 16, kLevelTableFields = 17;

// Fields of a row.
enum LevelTableField : int {
  kLevelField = 0,
  kLevelRequirementsMet = 1,
  kLevelDamageMin = 2,
  kLevelDamageMax = 3,
  kLevelMagicPower = 4,
  kLevelBookMagicPower = 5,
  kLevelScepterMagicPower = 6,
  kLevelDefence = 7,
  kLevelMagicDefence = 8,
  kLevelStrength = 9,
  kLevelAgility = 10,
  kLevelEnergy = 11,
  kLevelCommand = 14,
  kLevelVitality = 15,
  kLevelRequiredLevel = 16,
};

using ItemLevelRows = std::array<std::array<int, kLevelTableFields>, kLevelTableRows>;

// B + 3 × min(L, 9), plus 4..9 for levels 10..15; 0 for a base of 0.
int ItemLevelStep(int base, int level);

class ItemLevelTable {
 public:
  // Fills the rows for the type from its record and the hero's stats,
  // unless that type was the last one computed (ComputeItemLevelTable).
  void Compute(int itemType, const ITEM_ATTRIBUTE& attribute, const assets::CharacterAttribute* hero);
  const ItemLevelRows& Rows() const { return rows_; }
  int Type() const { return type_; }

 private:
  int type_ = -1;
  ItemLevelRows rows_{};
};

}  // namespace qx::world
