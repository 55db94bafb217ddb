// The siege world made current with a fresh siege state for the lifetime of
// a test, and put back afterwards.
#pragma once

#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::test {

class SiegeWorldScope {
 public:
  SiegeWorldScope() {
    world::ResetSiegeState();
    world::GetMapManager().WorldActive = 30;
  }
  ~SiegeWorldScope() {
    world::ResetSiegeState();
    world::GetMapManager().WorldActive = -1;
  }
  SiegeWorldScope(const SiegeWorldScope&) = delete;
  SiegeWorldScope& operator=(const SiegeWorldScope&) = delete;
};

}  // namespace qx::test
