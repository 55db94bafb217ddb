// The registry's map of a world as its own class: null when the registry
// holds none, or a map of another class, for that world.
#pragma once

#include "world/maps/MapProcess.h"

namespace qx::world {

template <typename Map>
Map* FindEventMap(int world) {
  MapProcess* process = GetMapProcess();
  return process != nullptr ? dynamic_cast<Map*>(process->GetMap(world)) : nullptr;
}

}  // namespace qx::world
