// The hero control's part of the hero's summon casts: the skill target (the
// pointed character or the ground under the mouse), the player the hero may
// attack, the record of the cast, the skill's range and the area-skill
// request. Registered with the summon system at start-up.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::game {

bool HeroSummonCastStep(int skill, world::CHARACTER& hero, world::OBJECT& object, int& x, int& y);
void RegisterHeroSummonCast();

}  // namespace qx::game
