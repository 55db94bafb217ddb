// The hero's attribute record (level, stats), reached through one global pointer.
#pragma once

#include <cstdint>

namespace qx::assets {

struct CharacterAttribute {
  uint16_t Level = 0;
  // Puts a zero-filled record into its start state.
  static void Init(CharacterAttribute& record);
};

// Null until the game objects are allocated at start-up.
extern CharacterAttribute* CharacterAttr;

}  // namespace qx::assets
