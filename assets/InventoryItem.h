// The inventory item record as the hero's equipment holds it.
#pragma once

#include <cstdint>

namespace qx::assets {

struct ITEM {
  int16_t Type = -1;  // group × 512 + index; -1 empty
  uint16_t Level = 0;  // item level in bits 3..6
  uint8_t ExcellentOption = 0;
  uint8_t AncientOption = 0;
  uint8_t TwoHand = 0;  // copied from the item table
  uint8_t Kind = 0;     // 8 and 9 the ranged weapon kinds
  uint8_t Durability = 0;
};

// Equipped positions 0..18; the appearance override of position n lies at n + 22.
inline constexpr int kEquipmentSlots = 41;
inline constexpr int kAppearanceOverrideOffset = 22;

}  // namespace qx::assets
