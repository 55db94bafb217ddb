// The sound of a monster's current action (built-in table, then the world
// modules and the current map) and the hero's step sound for the ground.
#pragma once

namespace qx::world {

class OBJECT;

// Plays the sound of the object's current action; true when a sound rule handled the object.
bool PlayMonsterSound(OBJECT& object);
// The built-in sound table; true when it handled the object.
bool PlayBuiltInMonsterSound(OBJECT& object);
// Plays the hero's step sound for the ground under the hero.
void PlayHeroStepSound();

}  // namespace qx::world
