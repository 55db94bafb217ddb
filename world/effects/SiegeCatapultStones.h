// The castle siege's catapult stones: the high arc, the arrival report of a
// stone the hero fired, the hits on castle objects, the landing's crater in
// the terrain, its shock wave, knock-backs and shake; the rock fragment an
// impact throws up; and the coffin and gate chunks that fly off, bounce and
// roll.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// What the stones ask of the siege world and the network; each hook left
// empty does nothing (and a hit test finds nothing).
struct SiegeStoneHooks {
  // The castle objects of the block under the stone: the first within the
  // radius (and, without the impact flag, the height window) takes damage.
  std::function<bool(OBJECT& stone, float radius, float heightWindow, bool impact)> hitObjects;
  // The hero, or the players, within the radius are put into the action.
  std::function<void(const float position[3], float radius, int action)> knockHero;
  std::function<void(const float position[3], float radius, int action)> knockPlayers;
  // The arrival report of a stone the hero fired (its two values).
  std::function<void(uint8_t first, uint8_t second)> sendReport;
};
SiegeStoneHooks& GetSiegeStoneHooks();

// Registers their set-ups and per-frame steps with the effect pool.
void RegisterSiegeCatapultStones();

}  // namespace qx::world::effects
