/*
 * Keeps one pointer that falls back to a do-nothing reader, so callers need no null check.
 */
#include "graphics/WorldReadServices.h"

namespace qx::client::graphics {

namespace {

IWorldReadServices g_nullWorldReadServices;
// Only the address is kept, so a registered object must outlive its registration.
IWorldReadServices* g_worldReadServices = &g_nullWorldReadServices;

}  // namespace

void SetWorldReadServices(IWorldReadServices* services) {
  g_worldReadServices = services != nullptr ? services : &g_nullWorldReadServices;
}

IWorldReadServices& WorldReadServices() { return *g_worldReadServices; }

bool WorldReadServicesRegistered() { return g_worldReadServices != &g_nullWorldReadServices; }

}  // namespace qx::client::graphics
