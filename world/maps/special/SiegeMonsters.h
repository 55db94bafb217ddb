// The siege world's monsters and NPCs (gates, statues, life stones,
// catapults, the crown and its switches, guards): their creation, attack
// effects, per-frame behaviour, glows and the effects when struck.
#pragma once

#include <cstdint>

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The per-frame behaviour of a siege character (the gate and life stone
// notes, the crown's height and switch, the statue's battle look, the lift
// gates rising for a player in front).
void UpdateSiegeCharacter(CHARACTER& character, OBJECT& object);
// A visible player stands near the object: mode 0 within the range west and
// less than 100 south of it, mode 1 straight in front (south) within the
// range, mode 2 within the range all round.
bool IsPlayerNearObject(const OBJECT& object, int mode, float range);
// The stone fragments of a struck statue, the waves and debris of a struck
// closed gate; nothing for other targets.
void SiegeStructureHitEffects(OBJECT& target);

// The bounds of the castle gate (850: true, its weapon bones stay unset) and
// the attacking catapult (1227); false for other models.
bool SetSiegeCharacterBounds(CHARACTER& character, int model);
// The stand action of the catapults, the castle gate (open while it carries
// buff 13) and the lift gates; false for other monsters.
bool SiegeMonsterStandAction(CHARACTER& character, OBJECT& object);

// The on/off state of the crown, its switches, the statue, the guard tower
// and the check floors.
uint8_t& SiegeSwitchByte(CHARACTER& character);

// The textured pass and two chrome shines (grey, then blue) over one mesh,
// or over the whole body for a negative mesh; the body light ends at 1.
void RenderSiegeChromePasses(OBJECT& object, assets::BMD& model, int mesh);
// The catapult with its stone, the barrier's water, the life stone by its
// build level, the breaking gate and statue; false for other models and
// outside the siege world.
bool RenderSiegeMonsterMesh(OBJECT& object, assets::BMD& model);

// The glows and ground rings of the guard tower, statue, life stone and check
// floors.
void AddSiegeMonsterLookHooks(WorldModuleHooks& hooks);
void AddSiegeMonsterHooks(WorldModuleHooks& hooks);

}  // namespace qx::world
