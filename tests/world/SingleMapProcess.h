// A map registry holding one probe map that serves the given worlds.
#pragma once

#include <initializer_list>
#include <memory>

#include "world/maps/MapProcess.h"

namespace qx::world::testing {

inline std::shared_ptr<MapProcess> SingleMapProcess(const std::shared_ptr<BaseMap>& map,
                                                    std::initializer_list<int> worlds) {
  for (int world : worlds) map->AddWorld(world);
  auto process = std::make_shared<MapProcess>();
  process->Register(map);
  return process;
}

}  // namespace qx::world::testing
