// The hero as world entry leaves it: its record live in the pool under the
// key of the join result, so the answers of the world phase take it.
#pragma once

#include <cstdint>

#include "net/LoginFlowState.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::test {

inline void StandHeroInWorld(world::CHARACTER& hero, uint16_t key) {
  hero.Object.Live = 1;
  hero.Key = key;
  network::g_wHeroKey = key;
  world::Hero = &hero;
}

}  // namespace qx::test
