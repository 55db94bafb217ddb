// The four pickers that choose a player's idle, walk, run and cast action
// from the items in its hands and its base class.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// Each sets the chosen action (the old frame kept as the prior one) when the
// object's model has it; an action already current is left alone.
void SetCharacterIdleAction(CHARACTER& character, OBJECT& object);
void SetCharacterWalkStepAction(CHARACTER& character, OBJECT& object);
void SetCharacterRunAction(CHARACTER& character, OBJECT& object);
void SetCharacterCastAction(CHARACTER& character, OBJECT& object);

// The action each picker chooses, without setting it.
int IdleActionFor(const CHARACTER& character);
int WalkStepActionFor(const CHARACTER& character);
int RunActionFor(const CHARACTER& character);
int CastActionFor(const CHARACTER& character);
// Skill 76's action: the cast row of the Monk's hands (262..265) for every
// caster, chosen by which hands hold an item.
int Skill76ActionFor(const CHARACTER& character);

}  // namespace qx::world
