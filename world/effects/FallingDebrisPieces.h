// The pieces of broken armour, bodies, doors, statues, slime and ice that
// burst out of a point, bounce and fade; the door and statue spawners that
// make a set of them at once; the falling ice block and shard that break
// into ice where they land.
#pragma once

#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterFallingDebrisPieces();

// The broken ice by subtype (0 shard, 1 falling block, 2 falling shard),
// which the rock monsters' stones share.
void SetUpBrokenIce(OBJECT& effect, const EffectSpawnArgs& args);
bool StepBrokenIce(OBJECT& effect, int slot, EffectFrame& frame);

}  // namespace qx::world::effects
