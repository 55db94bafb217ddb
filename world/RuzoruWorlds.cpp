#include "world/RuzoruWorlds.h"

#include "world/RuntimeSystems.h"

namespace qx::world {

bool IsRuzoruWorld(int world) {
  if (world == -1) world = GetMapManager().WorldActive;
  return (world >= 24 && world <= 29) || world == 36;
}

}  // namespace qx::world
