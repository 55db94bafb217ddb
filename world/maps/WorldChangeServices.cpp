/*
 * Keeps the one registered receiver of a world change's side steps and holds the bodies of the
 * steps that work without one. Callers reach it through WorldChangeServices(), which falls back to
 * a plain base-class object, so they need no null test.
 */
#include "world/maps/WorldChangeServices.h"

#include "platform/HeapReturn.h"
#include "world/maps/DirectionServices.h"
#include "world/maps/EventDirections.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::world {

namespace {

IWorldChangeServices* g_worldChangeServices = nullptr;

}  // namespace

void IWorldChangeServices::ResetDirection() {
  DirectionServices().DeleteActors();
  ResetCinematicDirection();
  // A world load also puts the hero's fall back.
  DirectionServices().HeroSecondStep();
}

void IWorldChangeServices::ResetReravorState() {
  CReravorDirection& direction = GetReravorDirection();
  direction.StateKind = direction.BattleStage = direction.TowerStage = 0;
  Reravor3rdMap::ResetState();
}

void IWorldChangeServices::ReturnFreedHeap() { client::platform::ReturnFreedHeap(); }

// Only the pointer is stored, so the object must outlive its registration; passing null ends it.
void SetWorldChangeServices(IWorldChangeServices* services) { g_worldChangeServices = services; }
bool WorldChangeServicesRegistered() { return g_worldChangeServices != nullptr; }

IWorldChangeServices& WorldChangeServices() {
  static IWorldChangeServices none;
  return g_worldChangeServices != nullptr ? *g_worldChangeServices : none;
}

}  // namespace qx::world
