// What windows and the skill tooltip show of the hero's attack: the damage
// range of its hands, with the combined and ranged-weapon rules of each class.
#pragma once

#include "assets/CharacterAttribute.h"

namespace qx::world {

// Writes the damage range to show and answers true when the hands give a
// combined or a ranged-with-ammunition attack. Without a hero both are 0.
bool GetHeroDamageRange(const assets::CharacterAttribute* hero, int& minimum, int& maximum);

}  // namespace qx::world
