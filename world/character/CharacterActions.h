// Which action a character shows (stand, walk, attack, skill, die, hit,
// block), the sounds that go with it, the play speeds of the shared player
// model's actions, the animation step and the idle variations.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// Nothing for a missing model, an action the model lacks or the current action.
void SetObjectAction(OBJECT& object, int action, int keepPriorFrame);
// Advances the animation; false when it ended (or cannot run).
bool AnimateCharacterObject(CHARACTER& character, OBJECT& object);
// Distance per tick; updates the run-up counter where the rules say so.
float GetCharacterMoveSpeed(CHARACTER& character);
// A player walking in the safe zone outside the event castles and the temple.
bool IsSafeZoneWalker(const CHARACTER& character);

void SetCharacterStandAction(CHARACTER& character);
void SetCharacterWalkAction(CHARACTER& character);
void SetCharacterAttackAction(CHARACTER& character);
void SetCharacterSkillAction(CHARACTER& character);
void SetCharacterRangedSkillAction(CHARACTER& character);
void SetCharacterDieAction(CHARACTER& character);
void SetCharacterBlockAction(CHARACTER& character);
void SetCharacterDamageAction(CHARACTER& character, int damage);
// False when the monster's skill sat at positions 5..9 of its skill row.
bool SetMonsterSkillAction(CHARACTER& character, OBJECT& object);
// Play speeds of the player model's attack and skill actions from attack and magic speed.
void SetCharacterAttackSpeed(CHARACTER& character);
// The next action when an animation ended.
void PlayIdleVariation(CHARACTER& character, OBJECT& object);

// Run and walk actions of the flying mount (kind 5) by the hands that hold
// weapons: neither, both, right only, left only (it stands with the idle
// picker of StanceActions).
void SetRideRunAction(CHARACTER& character, OBJECT& object);
void SetRideWalkAction(CHARACTER& character, OBJECT& object);

// Plays sound id entry + 210 (+ 215 for SubType 9) of the object's model sound table.
void PlayModelSound(const OBJECT& object, int entry);

// Worlds with their own rules.
bool IsBloodCastleWorld(int world);
bool IsChaosCastleWorld(int world);
bool IsCursedTempleWorld(int world);
// World 7, the Ruzoru worlds and world 67.
bool IsWaterWorld(int world);
int CurrentWorld();

}  // namespace qx::world
