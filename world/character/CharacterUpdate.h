// The per-frame update of one character: its model in step with its object,
// the spin, slide, decay, death, deletion and attack timers, the animation
// and what follows the end of an action, the attack moment and the map and
// companion hooks. Timers count ticks of 40 ms scaled by the tick factor, so
// each mark is met once at any frame rate.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {

// Ticks from the start of an attack to its attack moment (15, or 2 by the
// class rule); written every frame of an attack.
extern int AttackTime;

// The update of a live character (pool or standalone record).
void UpdateCharacter(CHARACTER& character, OBJECT& object);
// Advances the animation and applies the end-of-action rule.
void UpdateCharacterAnimation(CHARACTER& character, OBJECT& object, assets::BMD& model);
// The end-of-action rule of the player model.
void ApplyPlayerActionEnd(CHARACTER& character, OBJECT& object);
// Fade, sink, removal and death visuals while DieTimer is positive.
void UpdateDyingCharacter(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Spin, slide toward the target cell and the bounce of model 406.
void UpdateCharacterSlideAndSpin(CHARACTER& character, OBJECT& object);

// The attack time of a character before the skill's own rule: 15, or the
// class rule for the hero and for players.
int ClassAttackTimeOf(const CHARACTER& character);
// One of the bow actions of the player model.
bool IsPlayerBowAction(int action);
// Forgets the arrow line's last time, the Razoz Udezov standing cell and the
// pinned NPCs' remembered texts (tests, world change).
void ResetCharacterUpdateState();

}  // namespace qx::world
