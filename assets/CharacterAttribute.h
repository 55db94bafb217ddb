// The hero's attribute record (level, stats), reached through one global pointer.
#pragma once

#include <cstdint>

#include "assets/InventoryItem.h"

namespace qx::assets {

struct CharacterAttribute {
  uint16_t Level = 0;
  // The speeds that set the play speed of the hero's attack and skill
  // animations; the keep-alive request reports both.
  int32_t AttackSpeed = 0;
  int32_t MagicSpeed = 0;
  // The equipped items by inventory position, then the appearance overrides.
  ITEM Equipment[kEquipmentSlots];
  // Cleared when the hero dies.
  uint32_t ActionState = 0;
  // Recomputations asked for since start-up (the derived values come with the
  // attribute tables).
  int RecalculateCount = 0;
  // Recomputes the hero's derived values from the equipment.
  void Recalculate() { ++RecalculateCount; }
  // Puts a zero-filled record into its start state.
  static void Init(CharacterAttribute& record);
};

// Null until the game objects are allocated at start-up.
extern CharacterAttribute* CharacterAttr;

}  // namespace qx::assets
