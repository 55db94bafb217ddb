/*
 * Holds one pointer to the registered window service, which it does not own, and hands out a
 * shared do-nothing instance while that is null, so callers need no null test.
 */
#include "net/requests/NpcWindowServices.h"

namespace qx::network {

namespace {

INpcWindowServices& NullNpcWindowServices() {
  static INpcWindowServices services;
  return services;
}

INpcWindowServices* g_npcWindowServices = nullptr;

}  // namespace

INpcWindowServices& NpcWindowServices() {
  return g_npcWindowServices != nullptr ? *g_npcWindowServices : NullNpcWindowServices();
}

void SetNpcWindowServices(INpcWindowServices* services) { g_npcWindowServices = services; }

bool NpcWindowServicesRegistered() { return g_npcWindowServices != nullptr; }

}  // namespace qx::network
