/*
 * Checks the pointers, then hands each object to the shared arena scenery functions under this
 * map's world number. The update also passes whether that world is the active one; monster visuals
 * are simply reported as handled.
 */
#include "world/maps/event/DuelArenaMap.h"

#include "world/maps/MapManager.h"
#include "world/maps/event/ArenaScenery.h"

namespace qx::world {

bool CGMDuelArena::SetupObject(OBJECT* object) {
  return object != nullptr && arena::SetupObject(kWorld, *object);
}

bool CGMDuelArena::UpdateObject(OBJECT* object) {
  return object != nullptr && arena::UpdateObject(kWorld, GetMapManager().WorldActive == kWorld, *object);
}

bool CGMDuelArena::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  return object != nullptr && model != nullptr && arena::RenderObjectVisual(kWorld, true, *object, *model);
}

bool CGMDuelArena::RenderMonsterVisual(CHARACTER*, OBJECT*, assets::BMD*) { return true; }

}  // namespace qx::world
