// The siege battle seen from afar: flying catapult stones and arrow volleys
// that fill the rows around the hero while a battle runs.
#pragma once

#include <cstdint>

namespace qx::world {

// One logic tick's distant effects around the hero, from its world x and its
// grid row: stones on every 20th frame, volleys on every 60th and single
// arrows on every 10th, each only in the rows where the fighting is.
void SpawnSiegeDistantBattle(float heroX, int heroRow, uint32_t frameCounter);

}  // namespace qx::world
