#include "world/maps/WorldChangeServices.h"

namespace qx::world {

namespace {

IWorldChangeServices* g_worldChangeServices = nullptr;

}  // namespace

void SetWorldChangeServices(IWorldChangeServices* services) { g_worldChangeServices = services; }
bool WorldChangeServicesRegistered() { return g_worldChangeServices != nullptr; }

IWorldChangeServices& WorldChangeServices() {
  static IWorldChangeServices none;
  return g_worldChangeServices != nullptr ? *g_worldChangeServices : none;
}

}  // namespace qx::world
