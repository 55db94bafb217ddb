#include "world/maps/WorldChangeServices.h"

namespace qx::world {

namespace {

IWorldChangeServices* g_services = nullptr;

}  // namespace

void SetWorldChangeServices(IWorldChangeServices* services) { g_services = services; }

IWorldChangeServices& WorldChangeServices() {
  static IWorldChangeServices none;
  return g_services != nullptr ? *g_services : none;
}

}  // namespace qx::world
