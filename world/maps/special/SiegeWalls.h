// The castle walls the catapult stones break: which map objects can be
// damaged, the damage they gather, the stone that stops in a wall, and the
// wall's fall once it is destroyed.
#pragma once

#include <cstdint>

#include "world/character/CharacterRecords.h"

namespace qx::world {

inline constexpr uint8_t kWallIntact = 0;
inline constexpr uint8_t kWallDestroyed = 99;

// A static map object's breakable byte, damage value and damage state.
inline uint8_t& WallBreakable(OBJECT& object) { return object.OnceFlag; }
inline float& WallDamage(OBJECT& object) { return object.PhaseOffset; }
inline uint8_t& WallDamageState(OBJECT& object) { return object.EffectState; }

// A stone at the objects of its block: the first live, wholly shown,
// breakable object within the range (2D; without impact also within the
// height range) is struck. An impact adds 0.3 damage; a stone in flight adds
// 1 to an intact object and stops there (landed, life 15). Five or more
// damage destroy the object. False when no object was struck.
bool CatapultHitObjects(OBJECT& stone, float range, float heightRange, bool impact);

// In a battle: an intact wall shows; a destroyed one still wholly shown
// throws its own chunk (the effect of its type), plays its fall and hides
// its mesh 0 from then on.
void UpdateSiegeWall(OBJECT& wall);

}  // namespace qx::world
