// The per-frame pass over the characters: keeps the character-present bit
// of the terrain attribute grid in step with the living, walks the non-hero
// characters along their server paths, runs each character's update and,
// for those in view, their per-model visuals.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// Every live character of the pool, then the blur pool's ageing.
void MoveCharacters();
// The per-character body of MoveCharacters (no attribute marking), also run
// for a record outside the pool (the selection scene's preview).
void MoveCharacter(CHARACTER& character);
// Starts and follows a non-hero character's path; nothing for the hero.
void MoveCharacterAlongPath(CHARACTER& character, OBJECT& object);
// One frame forward along the facing, at the ground height.
void StepCharacterForward(CHARACTER& character);

}  // namespace qx::world
