// The effects of a monster's attack, keyed to the marks its attack timer
// passes: the map modules' hooks first, then the cases by monster type and
// the beams of the two beam skills toward the target.
#pragma once

namespace qx::world {

class CHARACTER;

// Points kept by the drawing of monster 77 (slots 0 and 2 are read here),
// world space.
inline constexpr int kMonster77BoneSlots = 3;
extern float Monster77Bones[kMonster77BoneSlots][3];

// Runs on every frame of an attack in progress (AttackTimer at least 1).
void UpdateMonsterAttackEffects(CHARACTER& character);

}  // namespace qx::world
