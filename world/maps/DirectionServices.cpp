/*
 * Keeps the one pointer that scripts reach the direction through, with a static plain object
 * standing in while it is null, so callers need no null check.
 */
#include "world/maps/DirectionServices.h"

namespace qx::world {

namespace {

IDirectionServices* g_directionServices = nullptr;

}  // namespace

// The pointer is borrowed and is not deleted here.
void SetDirectionServices(IDirectionServices* camera) { g_directionServices = camera; }
bool DirectionServicesRegistered() { return g_directionServices != nullptr; }

IDirectionServices& DirectionServices() {
  static IDirectionServices plain;
  return g_directionServices != nullptr ? *g_directionServices : plain;
}

}  // namespace qx::world
