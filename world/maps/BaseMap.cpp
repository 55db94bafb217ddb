/*
 * Keeps a map's world list free of duplicates, so the key world stays first.
 */
#include "world/maps/BaseMap.h"

#include <algorithm>

namespace qx::world {

void BaseMap::AddWorld(int32_t world) {
  if (!Serves(world)) worlds_.push_back(world);
}

bool BaseMap::Serves(int world) const { return std::find(worlds_.begin(), worlds_.end(), world) != worlds_.end(); }

}  // namespace qx::world
