// The character pool the answer fuzz targets start from every few inputs:
// a fresh pool with the live hero in slot 0 (key 7, also the link's hero
// key), no dropped items and, when asked, three live neighbours in slots
// 1 to 3 (keys 301 to 303; the third a player, the others monsters).
#pragma once

#include <cstdint>

#include "net/LoginFlowState.h"
#include "world/CharacterPool.h"
#include "world/DroppedItems.h"

namespace qx::fuzz {

inline void FreshFuzzCharacterPool(bool withNeighbours) {
  world::CGMCharacter::Release();
  world::CGMCharacter::GetInstance();
  world::Hero = world::GetCharacter(0);
  world::Hero->Object.Live = 1;
  world::Hero->Key = 7;
  network::g_wHeroKey = 7;
  if (withNeighbours) {
    for (int i = 1; i < 4; ++i) {
      world::CHARACTER* c = world::GetCharacter(i);
      c->Object.Live = 1;
      c->Key = static_cast<uint16_t>(300 + i);
      c->Object.Kind = static_cast<uint8_t>(i == 3 ? 1 : 2);
    }
  }
  world::ClearDroppedItems();
}

}  // namespace qx::fuzz
