// The drawn effects of a character on the player body: the glow of its class
// step, the effects of some skill actions (the party links, the auras of the
// hero's selected skill), the standing effects of its buffs, the periodic
// helper effect and the glow of a complete armour set of high level.
#pragma once

#include "world/character/CharacterRecords.h"

namespace qx::world {

// The player body's effects of this frame; fullSet is the frame's armour-set
// test, whose level is FullSetLevel.
void RenderPlayerEffects(CHARACTER& character, OBJECT& object, assets::BMD& model, bool fullSet);

// An interval timer {interval ms, last time} on the world clock: true when
// the interval has passed since the last time, which restarts it; the first
// call only arms it.
bool IsTimerElapsed(double timer[2]);

}  // namespace qx::world
