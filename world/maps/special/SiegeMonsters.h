// The siege world's monsters and NPCs (gates, statues, life stones,
// catapults, the crown and its switches, guards): their creation, attack
// effects, per-frame behaviour, glows and the effects when struck.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The per-frame behaviour of a siege character (the gate and life stone
// notes, the crown's height, the statue's battle look).
void UpdateSiegeCharacter(CHARACTER& character, OBJECT& object);
// The stone fragments of a struck statue, the waves and debris of a struck
// closed gate; nothing for other targets.
void SiegeStructureHitEffects(OBJECT& target);

void AddSiegeMonsterHooks(WorldModuleHooks& hooks);

}  // namespace qx::world
