// A player character of the pool placed in the world for a window's test:
// alive, at (x, 1000) and its grid cell, with its key and name.
#pragma once

#include <cstdint>
#include <cstring>

#include "assets/ModelIdsBases.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::test {

inline world::CHARACTER* PlacePlayer(int index, const char* name, float x) {
  world::CHARACTER* c = world::GetCharacter(index);
  c->Initialize();
  c->Object.Initialize();
  c->Object.Live = 1;
  c->Object.Kind = 1;
  c->Object.Type = world::MODEL_PLAYER;
  c->Object.Position[0] = x;
  c->Object.Position[1] = 1000;
  c->PositionX = static_cast<int>(x / 100);
  c->PositionY = 10;
  c->Key = static_cast<uint16_t>(index);
  std::strncpy(c->Name, name, sizeof c->Name - 1);
  return c;
}

}  // namespace qx::test
